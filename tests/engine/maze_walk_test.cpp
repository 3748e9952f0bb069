#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GenMaze.h"
#include "MazeWalk.h"

using namespace pelorin;

namespace {

// A maze drawn with "+--+" walls: a blank between two cells of a row is an open passage to
// the right, a blank under a cell an open passage down. Only the inner walls are read.
AAWallExists Draw(const std::vector<std::string>& picture) {
    const std::size_t h = (picture.size() - 1) / 2;
    const std::size_t w = (picture[0].size() - 1) / 3;
    AAWallExists walls(h, std::vector<WallCell>(w));
    for (std::size_t y = 0; y < h; ++y)
        for (std::size_t x = 0; x < w; ++x) {
            if (x + 1 < w) walls[y][x].Right = picture[2 * y + 1].at(3 * x + 3) == ' ';
            if (y + 1 < h) walls[y][x].Down = picture[2 * y + 2].at(3 * x + 1) == ' ';
        }
    return walls;
}

// Open sides, entrance and exit included:  2 3 2 2
//                                          2 3 1 1
//                                          1 2 3 2
// Junctions (1,0), (1,1), (2,2); dead ends (3,1), (2,1), (0,2); the way out runs
// (0,0) (1,0) (1,1) (1,2) (2,2) (3,2).
const AAWallExists kMaze = Draw({
    "+--+--+--+--+",
    "            |",
    "+--+  +--+  +",
    "|     |  |  |",
    "+  +  +  +--+",
    "|  |         ",
    "+--+--+--+--+",
});

std::string Cells(const std::vector<WalkCell>& cells) {
    std::ostringstream out;
    for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? " " : "") << cells[i].X << ',' << cells[i].Y;
    return out.str();
}

std::string LeftBehind(const MazeWalk& walk) {
    std::vector<WalkCell> cells;
    for (std::int32_t y = 0; y < walk.Height(); ++y)
        for (std::int32_t x = 0; x < walk.Width(); ++x)
            if (walk.WasLeftBehind({x, y})) cells.push_back({x, y});
    return Cells(cells);
}

struct Action {
    char kind;  // 's' step, 'r' run (Ctrl), 'c' click, 'b' a step back, 'j' back to the last junction
    Direction direction;
    WalkCell target;
    std::int32_t result;  // Step and MoveTo: 1 for true; Run: the steps taken
    const char* trail;
    std::int64_t moves;
    const char* leftBehind;
    bool solved = false;
};

Action S(Direction d, int result, const char* trail, std::int64_t moves, const char* left, bool solved = false) {
    return {'s', d, {}, result, trail, moves, left, solved};
}
Action R(Direction d, int result, const char* trail, std::int64_t moves, const char* left, bool solved = false) {
    return {'r', d, {}, result, trail, moves, left, solved};
}
Action C(std::int32_t x, std::int32_t y, int result, const char* trail, std::int64_t moves, const char* left,
         bool solved = false) {
    return {'c', NoDirection, {x, y}, result, trail, moves, left, solved};
}
Action B(int result, const char* trail, std::int64_t moves, const char* left, bool solved = false) {
    return {'b', NoDirection, {}, result, trail, moves, left, solved};
}
Action J(int result, const char* trail, std::int64_t moves, const char* left, bool solved = false) {
    return {'j', NoDirection, {}, result, trail, moves, left, solved};
}

struct Script {
    const char* name;
    std::vector<Action> actions;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

}  // namespace

TEST(MazeWalk, StartsInTheTopLeftCell) {
    const MazeWalk walk(4, 3);
    EXPECT_EQ(walk.Width(), 4);
    EXPECT_EQ(walk.Height(), 3);
    EXPECT_EQ(walk.Marker(), (WalkCell{0, 0}));
    EXPECT_EQ(Cells(walk.Trail()), "0,0");
    EXPECT_EQ(walk.Moves(), 0);
    EXPECT_FALSE(walk.HasMoved());
    EXPECT_FALSE(walk.Solved());
    EXPECT_TRUE(walk.IsOnTrail({0, 0}));
    EXPECT_FALSE(walk.IsOnTrail({1, 0}));
    EXPECT_EQ(LeftBehind(walk), "");

    std::string sides;
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 4; ++x) sides += char('0' + walk.OpenSides(kMaze, {x, y}));
    EXPECT_EQ(sides, "232223111232");
    EXPECT_EQ(walk.OpenSides(kMaze, {-1, 0}), 0);
    EXPECT_EQ(walk.OpenSides(kMaze, {4, 2}), 0);
}

// The sides one by one, clockwise from north, with the entrance and the exit told apart
// from the passages; the count agrees with them for every cell.
TEST(MazeWalk, NamesEachOpenSide) {
    const MazeWalk walk(4, 3);
    const auto sides = [&](WalkCell cell) {
        std::string text;
        for (const OpenSide& side : walk.OpenSidesOf(kMaze, cell)) {
            text += "EWSN"[side.direction];
            if (side.kind != OpenSide::Passage) text += side.kind == OpenSide::Entrance ? "(in)" : "(out)";
            text += ' ';
        }
        return text;
    };
    EXPECT_EQ(sides({0, 0}), "E W(in) ");
    EXPECT_EQ(sides({1, 1}), "N S W ");
    EXPECT_EQ(sides({3, 1}), "N ");
    EXPECT_EQ(sides({3, 2}), "E(out) W ");
    EXPECT_EQ(sides({4, 2}), "");
    EXPECT_EQ(sides({0, -1}), "");
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(std::int32_t(walk.OpenSidesOf(kMaze, {x, y}).size()), walk.OpenSides(kMaze, {x, y}));
    const AAWallExists other(3, std::vector<WallCell>(3, WallCell{1, 1}));
    EXPECT_TRUE(walk.OpenSidesOf(other, {0, 0}).empty());
    // One cell: the entrance and the exit are its two sides.
    EXPECT_EQ(MazeWalk().OpenSidesOf(AAWallExists(1, std::vector<WallCell>(1)), {0, 0}),
              (std::vector<OpenSide>{{East, OpenSide::Exit}, {West, OpenSide::Entrance}}));
}

class MazeWalkScripts : public ::testing::TestWithParam<Script> {};

TEST_P(MazeWalkScripts, FollowTheDrawnMaze) {
    MazeWalk walk(4, 3);
    int line = 0;
    for (const Action& a : GetParam().actions) {
        ++line;
        SCOPED_TRACE(testing::Message() << "action " << line);
        std::int32_t result = 0;
        switch (a.kind) {
            case 's': result = walk.Step(kMaze, a.direction) ? 1 : 0; break;
            case 'r': result = walk.Run(kMaze, a.direction); break;
            case 'b': result = walk.StepBack(kMaze) ? 1 : 0; break;
            case 'j': result = walk.BackToJunction(kMaze); break;
            default: result = walk.MoveTo(kMaze, a.target) ? 1 : 0; break;
        }
        EXPECT_EQ(result, a.result);
        EXPECT_EQ(Cells(walk.Trail()), a.trail);
        EXPECT_EQ(walk.Marker(), walk.Trail().back());
        EXPECT_EQ(walk.Moves(), a.moves);
        EXPECT_EQ(walk.HasMoved(), a.moves > 0);
        EXPECT_EQ(LeftBehind(walk), a.leftBehind);
        EXPECT_EQ(walk.Solved(), a.solved);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, MazeWalkScripts,
    ::testing::Values(
        Script{"Steps",
               {
                   S(West, 0, "0,0", 0, ""),  // out through the entrance
                   S(North, 0, "0,0", 0, ""),
                   S(South, 0, "0,0", 0, ""),
                   S(East, 1, "0,0 1,0", 1, ""),
                   S(North, 0, "0,0 1,0", 1, ""),
                   S(East, 1, "0,0 1,0 2,0", 2, ""),
                   S(South, 0, "0,0 1,0 2,0", 2, ""),
                   S(West, 1, "0,0 1,0", 3, "2,0"),
                   S(South, 1, "0,0 1,0 1,1", 4, "2,0"),
                   S(East, 0, "0,0 1,0 1,1", 4, "2,0"),
                   S(West, 1, "0,0 1,0 1,1 0,1", 5, "2,0"),
                   S(South, 1, "0,0 1,0 1,1 0,1 0,2", 6, "2,0"),
                   S(East, 0, "0,0 1,0 1,1 0,1 0,2", 6, "2,0"),
                   S(South, 0, "0,0 1,0 1,1 0,1 0,2", 6, "2,0"),
                   S(West, 0, "0,0 1,0 1,1 0,1 0,2", 6, "2,0"),
                   S(North, 1, "0,0 1,0 1,1 0,1", 7, "2,0 0,2"),
                   S(East, 1, "0,0 1,0 1,1", 8, "2,0 0,1 0,2"),
                   S(South, 1, "0,0 1,0 1,1 1,2", 9, "2,0 0,1 0,2"),
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2", 10, "2,0 0,1 0,2"),
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 0,1 0,2"),
                   S(South, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 0,1 0,2"),
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 0,1 0,2", true),  // the exit
                   S(West, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 0,1 0,2", true),
                   S(East, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 0,1 0,2", true),
                   B(0, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 0,1 0,2", true),  // nothing goes back out
                   J(0, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 0,1 0,2", true),
               }},
        Script{"Back",
               {
                   B(0, "0,0", 0, ""),  // nothing to go back to
                   J(0, "0,0", 0, ""),
                   S(East, 1, "0,0 1,0", 1, ""),
                   S(East, 1, "0,0 1,0 2,0", 2, ""),
                   S(East, 1, "0,0 1,0 2,0 3,0", 3, ""),
                   S(South, 1, "0,0 1,0 2,0 3,0 3,1", 4, ""),
                   B(1, "0,0 1,0 2,0 3,0", 5, "3,1"),
                   J(2, "0,0 1,0", 7, "2,0 3,0 3,1"),  // round the bend to the junction
                   S(South, 1, "0,0 1,0 1,1", 8, "2,0 3,0 3,1"),
                   S(South, 1, "0,0 1,0 1,1 1,2", 9, "2,0 3,0 3,1"),
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2", 10, "2,0 3,0 3,1"),
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 3,0 3,1"),
                   J(1, "0,0 1,0 1,1 1,2 2,2", 12, "2,0 3,0 3,1 3,2"),
                   J(2, "0,0 1,0 1,1", 14, "2,0 3,0 3,1 1,2 2,2 3,2"),       // from a junction to the one before
                   J(1, "0,0 1,0", 15, "2,0 3,0 1,1 3,1 1,2 2,2 3,2"),       // junctions side by side
                   J(1, "0,0", 16, "1,0 2,0 3,0 1,1 3,1 1,2 2,2 3,2"),      // none left: the start cell
                   J(0, "0,0", 16, "1,0 2,0 3,0 1,1 3,1 1,2 2,2 3,2"),
               }},
        Script{"Runs",
               {
                   R(East, 1, "0,0 1,0", 1, ""),                           // to a junction
                   R(East, 3, "0,0 1,0 2,0 3,0 3,1", 4, ""),               // round a bend to a dead end
                   R(East, 0, "0,0 1,0 2,0 3,0 3,1", 4, ""),               // into the border
                   R(North, 3, "0,0 1,0", 7, "2,0 3,0 3,1"),               // back to the junction
                   R(West, 1, "0,0", 8, "1,0 2,0 3,0 3,1"),                // the corridor leads to the entrance
                   R(East, 1, "0,0 1,0", 9, "2,0 3,0 3,1"),
                   R(South, 1, "0,0 1,0 1,1", 10, "2,0 3,0 3,1"),
                   R(East, 0, "0,0 1,0 1,1", 10, "2,0 3,0 3,1"),           // into a wall
                   R(West, 2, "0,0 1,0 1,1 0,1 0,2", 12, "2,0 3,0 3,1"),
                   R(North, 2, "0,0 1,0 1,1", 14, "2,0 3,0 0,1 3,1 0,2"),
                   R(South, 2, "0,0 1,0 1,1 1,2 2,2", 16, "2,0 3,0 0,1 3,1 0,2"),
                   R(North, 1, "0,0 1,0 1,1 1,2 2,2 2,1", 17, "2,0 3,0 0,1 3,1 0,2"),
                   R(South, 1, "0,0 1,0 1,1 1,2 2,2", 18, "2,0 3,0 0,1 2,1 3,1 0,2"),
                   R(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 19, "2,0 3,0 0,1 2,1 3,1 0,2"),  // stops before the exit
                   R(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 20, "2,0 3,0 0,1 2,1 3,1 0,2", true),
                   R(West, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 20, "2,0 3,0 0,1 2,1 3,1 0,2", true),
               }},
        Script{"Clicks",
               {
                   C(0, 0, 0, "0,0", 0, ""),   // the marker's own cell
                   C(1, 1, 0, "0,0", 0, ""),   // not in line
                   C(-1, 0, 0, "0,0", 0, ""),  // outside, past the entrance
                   C(3, 0, 1, "0,0 1,0 2,0 3,0", 3, ""),
                   C(3, 2, 0, "0,0 1,0 2,0 3,0", 3, ""),  // a wall under (3,1)
                   C(3, 1, 1, "0,0 1,0 2,0 3,0 3,1", 4, ""),
                   C(4, 1, 0, "0,0 1,0 2,0 3,0 3,1", 4, ""),  // outside
                   C(0, 1, 0, "0,0 1,0 2,0 3,0 3,1", 4, ""),  // a wall right next to the marker
                   C(3, 0, 1, "0,0 1,0 2,0 3,0", 5, "3,1"),
                   C(1, 0, 1, "0,0 1,0", 7, "2,0 3,0 3,1"),
                   C(1, 2, 1, "0,0 1,0 1,1 1,2", 9, "2,0 3,0 3,1"),
                   C(3, 2, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 3,0 3,1"),
                   C(4, 2, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 3,0 3,1"),  // a click never leaves by the exit
                   C(0, 2, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 11, "2,0 3,0 3,1"),  // a wall at the far end
                   S(East, 1, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 3,0 3,1", true),
                   C(1, 2, 0, "0,0 1,0 1,1 1,2 2,2 3,2", 12, "2,0 3,0 3,1", true),
               }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazeWalk, ResetStartsAfreshAndGridsOfAnotherSizeMoveNothing) {
    MazeWalk walk(4, 3);
    EXPECT_EQ(walk.Run(kMaze, East), 1);
    EXPECT_EQ(walk.Run(kMaze, East), 3);
    EXPECT_EQ(walk.Run(kMaze, North), 3);
    EXPECT_TRUE(walk.MoveTo(kMaze, {1, 2}));
    EXPECT_EQ(walk.Run(kMaze, East), 1);
    EXPECT_TRUE(walk.Step(kMaze, East));
    EXPECT_TRUE(walk.Step(kMaze, East));
    ASSERT_TRUE(walk.Solved());
    ASSERT_EQ(walk.Moves(), 12);

    const AAWallExists row = Draw({"+--+--+--+", "          ", "+--+--+--+"});
    walk.Reset(3, 1);
    EXPECT_EQ(walk.Width(), 3);
    EXPECT_EQ(walk.Height(), 1);
    EXPECT_EQ(Cells(walk.Trail()), "0,0");
    EXPECT_EQ(walk.Moves(), 0);
    EXPECT_FALSE(walk.HasMoved());
    EXPECT_FALSE(walk.Solved());
    EXPECT_EQ(LeftBehind(walk), "");

    AAWallExists ragged = row;
    ragged.push_back(std::vector<WallCell>(3, WallCell{1, 1}));
    const AAWallExists shortRow{std::vector<WallCell>(2, WallCell{1, 1})};
    for (const AAWallExists* other : {&kMaze, static_cast<const AAWallExists*>(&ragged), &shortRow}) {
        EXPECT_FALSE(walk.Step(*other, East));
        EXPECT_EQ(walk.Run(*other, East), 0);
        EXPECT_FALSE(walk.MoveTo(*other, {1, 0}));
        EXPECT_EQ(walk.OpenSides(*other, {0, 0}), 0);
    }
    EXPECT_EQ(walk.Moves(), 0);

    EXPECT_EQ(walk.Run(row, East), 2);  // stops in the bottom-right cell
    EXPECT_FALSE(walk.Solved());
    EXPECT_TRUE(walk.Step(row, East));
    EXPECT_TRUE(walk.Solved());
    EXPECT_EQ(walk.Moves(), 3);

    for (const auto& [w, h] : {std::pair{0, 3}, std::pair{3, 0}, std::pair{-1, 1}}) {
        EXPECT_THROW(walk.Reset(w, h), std::invalid_argument);
        EXPECT_THROW(MazeWalk(w, h), std::invalid_argument);
    }
    EXPECT_TRUE(walk.Solved());  // a refused reset changes nothing
    EXPECT_EQ(walk.Width(), 3);

    // One cell: the entrance and the exit are its two sides.
    MazeWalk one;
    const AAWallExists cell(1, std::vector<WallCell>(1));
    EXPECT_EQ(one.OpenSides(cell, {0, 0}), 2);
    EXPECT_FALSE(one.Step(cell, West));
    EXPECT_EQ(one.Run(cell, East), 1);
    EXPECT_TRUE(one.Solved());
    EXPECT_EQ(one.Moves(), 1);
    EXPECT_EQ(one.Marker(), (WalkCell{0, 0}));
}

TEST(MazeWalk, TrailLetters) {
    const std::vector<char> letters{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l'};
    MazeWalk walk(4, 3);
    EXPECT_EQ(TrailLetters(walk, letters), "a");
    ASSERT_TRUE(walk.Step(kMaze, East));
    ASSERT_TRUE(walk.MoveTo(kMaze, {1, 2}));
    ASSERT_EQ(walk.Run(kMaze, East), 1);
    EXPECT_EQ(TrailLetters(walk, letters), "abfjk");
    ASSERT_TRUE(walk.Step(kMaze, West));
    EXPECT_EQ(TrailLetters(walk, letters), "abfj");
    EXPECT_THROW(TrailLetters(walk, std::vector<char>(11, 'x')), std::invalid_argument);
    EXPECT_THROW(TrailLetters(walk, std::vector<char>(13, 'x')), std::invalid_argument);
}

TEST(MazeWalk, HeadingIsTheDirectionOfTheLastStep) {
    MazeWalk walk(4, 3);
    EXPECT_EQ(walk.Heading(), NoDirection);
    EXPECT_FALSE(walk.Step(kMaze, West));
    EXPECT_EQ(walk.Heading(), NoDirection);  // a refused step is no step
    EXPECT_EQ(walk.Run(kMaze, East), 1);
    EXPECT_EQ(walk.Heading(), East);
    EXPECT_EQ(walk.Run(kMaze, East), 3);  // round the bend
    EXPECT_EQ(walk.Heading(), South);
    EXPECT_TRUE(walk.StepBack(kMaze));
    EXPECT_EQ(walk.Heading(), North);
    EXPECT_TRUE(walk.MoveTo(kMaze, {1, 0}));
    EXPECT_EQ(walk.Heading(), West);
    EXPECT_TRUE(walk.MoveTo(kMaze, {1, 2}));
    EXPECT_EQ(walk.Heading(), South);
    EXPECT_TRUE(walk.MoveTo(kMaze, {3, 2}));
    EXPECT_TRUE(walk.Step(kMaze, East));  // the exit
    EXPECT_TRUE(walk.Solved());
    EXPECT_EQ(walk.Heading(), East);
    walk.Reset(4, 3);
    EXPECT_EQ(walk.Heading(), NoDirection);
}

TEST(MazeWalk, WayOutPointsAlongThePathToTheExit) {
    MazeWalk walk(4, 3);
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(East));
    ASSERT_EQ(walk.Run(kMaze, East), 1);
    ASSERT_EQ(walk.Run(kMaze, East), 3);  // off the way, in the dead end (3,1)
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(North));
    ASSERT_TRUE(walk.StepBack(kMaze));
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(West));
    ASSERT_TRUE(walk.MoveTo(kMaze, {1, 0}));
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(South));
    ASSERT_TRUE(walk.MoveTo(kMaze, {1, 2}));
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(East));
    ASSERT_TRUE(walk.MoveTo(kMaze, {3, 2}));
    EXPECT_EQ(walk.WayOut(kMaze), std::optional<Direction>(East));  // out through the exit
    EXPECT_EQ(walk.Moves(), 11);                                    // asking moves nothing
    ASSERT_TRUE(walk.Step(kMaze, East));
    EXPECT_EQ(walk.WayOut(kMaze), std::nullopt);  // solved

    MazeWalk other(4, 3);
    EXPECT_EQ(other.WayOut(AAWallExists(3, std::vector<WallCell>(3))), std::nullopt);  // a grid of another size
    EXPECT_EQ(other.WayOut(AAWallExists(3, std::vector<WallCell>(4))), std::nullopt);  // walled in
    MazeWalk one;
    EXPECT_EQ(one.WayOut(AAWallExists(1, std::vector<WallCell>(1))), std::optional<Direction>(East));
}

namespace {

// The maze as a tree hung from (0, 0), worked out with a breadth-first search.
struct Tree {
    std::int32_t w, h;
    const AAWallExists& walls;
    std::vector<std::int32_t> parent;  // cell index, -1 at the root

    Tree(std::int32_t w_, std::int32_t h_, const AAWallExists& walls_)
        : w(w_), h(h_), walls(walls_), parent(std::size_t(w_ * h_), -2) {
        std::vector<std::int32_t> queue{0};
        parent[0] = -1;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const WalkCell c{queue[i] % w, queue[i] / w};
            for (Direction d : {East, West, South, North})
                if (Open(c, d)) {
                    const std::int32_t n = (c.Y + kDirectionDy[d]) * w + c.X + kDirectionDx[d];
                    if (parent[std::size_t(n)] == -2) {
                        parent[std::size_t(n)] = queue[i];
                        queue.push_back(n);
                    }
                }
        }
    }

    bool In(WalkCell c) const { return c.X >= 0 && c.X < w && c.Y >= 0 && c.Y < h; }
    bool Open(WalkCell c, Direction d) const {
        const auto x = std::size_t(c.X), y = std::size_t(c.Y);
        switch (d) {
            case East: return c.X < w - 1 && walls[y][x].Right;
            case West: return c.X > 0 && walls[y][x - 1].Right;
            case South: return c.Y < h - 1 && walls[y][x].Down;
            default: return c.Y > 0 && walls[y - 1][x].Down;
        }
    }
    int Sides(WalkCell c) const {
        int n = (c == WalkCell{0, 0}) + (c == WalkCell{w - 1, h - 1});
        for (Direction d : {East, West, South, North}) n += Open(c, d);
        return n;
    }
    std::vector<WalkCell> FromRoot(WalkCell c) const {
        std::vector<WalkCell> path;
        for (std::int32_t i = c.Y * w + c.X; i >= 0; i = parent[std::size_t(i)]) path.insert(path.begin(), {i % w, i / w});
        return path;
    }
    std::vector<WalkCell> Between(WalkCell a, WalkCell b) const {
        const auto pa = FromRoot(a), pb = FromRoot(b);
        std::size_t common = 0;
        while (common < pa.size() && common < pb.size() && pa[common] == pb[common]) ++common;
        std::vector<WalkCell> path(pa.rbegin(), pa.rend() - std::ptrdiff_t(common - 1));
        path.insert(path.end(), pb.begin() + std::ptrdiff_t(common), pb.end());
        return path;
    }
};

}  // namespace

// Random keys and clicks on grown mazes, every answer checked against the tree.
TEST(MazeWalk, LongRandomWalksKeepTheTreePath) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{1, 1}, {1, 6}, {5, 1}, {3, 3}, {8, 5}, {21, 14}};
    std::mt19937 pick(2024);
    for (AlgorithmCode code : {algBacktracking, algPrim, algHunt}) {
        for (const auto& [w, h] : sizes) {
            RandomSource rng;
            rng.SetState(std::uint32_t(w * 7919 + h * 104729 + code));
            AAWallExists walls(static_cast<std::size_t>(h), std::vector<WallCell>(static_cast<std::size_t>(w)));
            SolutionList solution;
            GenerateMaze(rng, walls, solution, code);
            const Tree tree(w, h, walls);
            SCOPED_TRACE(testing::Message() << int(code) << ' ' << w << 'x' << h);

            MazeWalk walk(w, h);
            std::vector<std::uint8_t> visited(std::size_t(w * h), 0);
            visited[0] = 1;
            std::int64_t moves = 0;
            int solves = 0;
            for (int i = 0; i < 3000; ++i) {
                SCOPED_TRACE(testing::Message() << "action " << i);
                const WalkCell from = walk.Marker();
                const Direction d = Direction(pick() % 4);
                const bool exits = from == WalkCell{w - 1, h - 1} && d == East;
                const WalkCell exit{w - 1, h - 1};
                if (from == exit) {
                    ASSERT_EQ(walk.WayOut(walls), std::optional<Direction>(East));
                } else {
                    const auto way = tree.Between(from, exit);
                    const Direction first = way[1].X > from.X   ? East
                                            : way[1].X < from.X ? West
                                            : way[1].Y > from.Y ? South
                                                                : North;
                    ASSERT_EQ(walk.WayOut(walls), std::optional<Direction>(first));
                }
                const unsigned kind = pick() % 10;
                if (kind < 5) {
                    const bool expected = exits || tree.Open(from, d);
                    ASSERT_EQ(walk.Step(walls, d), expected);
                    moves += expected;
                } else if (kind < 7) {
                    const std::int32_t steps = walk.Run(walls, d);
                    ASSERT_EQ(steps > 0, exits || tree.Open(from, d));
                    moves += steps;
                    if (steps > 0 && !exits) {
                        const WalkCell to = walk.Marker();
                        const auto path = tree.Between(from, to);
                        ASSERT_EQ(std::int32_t(path.size()) - 1, steps);
                        for (std::size_t k = 1; k + 1 < path.size(); ++k) {
                            ASSERT_EQ(tree.Sides(path[k]), 2);
                            ASSERT_FALSE(path[k] == (WalkCell{w - 1, h - 1}));
                        }
                        ASSERT_TRUE((tree.Sides(to) != 2 || to == WalkCell{0, 0} || to == WalkCell{w - 1, h - 1}));
                    }
                } else if (kind >= 8) {
                    // Back along the path from the root: one cell, or to the nearest junction.
                    const auto path = tree.FromRoot(from);
                    std::size_t at = path.size() - 1;
                    while (at > 0) {
                        --at;
                        if (kind == 8 || tree.Sides(path[at]) >= 3) break;
                    }
                    const std::int32_t steps = std::int32_t(path.size() - 1 - at);
                    ASSERT_EQ(kind == 8 ? std::int32_t(walk.StepBack(walls)) : walk.BackToJunction(walls), steps);
                    ASSERT_EQ(walk.Marker(), path[at]);
                    moves += steps;
                } else {
                    const WalkCell to{std::int32_t(pick() % unsigned(w + 2)) - 1, std::int32_t(pick() % unsigned(h + 2)) - 1};
                    bool expected = tree.In(to) && !(to == from) && (to.X == from.X || to.Y == from.Y);
                    std::int64_t distance = 0;
                    if (expected) {
                        const Direction dir = to.X > from.X ? East : to.X < from.X ? West : to.Y > from.Y ? South : North;
                        for (WalkCell c = from; expected && !(c == to); c = {c.X + kDirectionDx[dir], c.Y + kDirectionDy[dir]}) {
                            expected = tree.Open(c, dir);
                            ++distance;
                        }
                    }
                    ASSERT_EQ(walk.MoveTo(walls, to), expected);
                    if (expected) moves += distance;
                }

                ASSERT_EQ(walk.Moves(), moves);
                ASSERT_EQ(Cells(walk.Trail()), Cells(tree.FromRoot(walk.Marker())));
                for (const WalkCell& c : walk.Trail()) visited[std::size_t(c.Y * w + c.X)] = 1;
                for (std::int32_t y = 0; y < h; ++y)
                    for (std::int32_t x = 0; x < w; ++x) {
                        const bool on = walk.IsOnTrail({x, y});
                        ASSERT_EQ(walk.WasLeftBehind({x, y}), visited[std::size_t(y * w + x)] && !on) << x << ',' << y;
                    }
                ASSERT_EQ(walk.Solved(), exits && kind < 7);
                if (walk.Solved()) {
                    ASSERT_EQ(walk.Marker(), from);
                }
                if (walk.Solved()) {
                    ASSERT_FALSE(walk.Step(walls, West));
                    ASSERT_FALSE(walk.MoveTo(walls, {0, 0}));
                    ++solves;
                    walk.Reset(w, h);
                    visited.assign(visited.size(), 0);
                    visited[0] = 1;
                    moves = 0;
                }
            }
            if (w * h <= 15) {
                EXPECT_GT(solves, 0);
            }
        }
    }
}

TEST(MazeWalk, AroundALoopTheTrailIsCutBackAndTheWayOutIsTheShortest) {
    // Every cell of 3 x 2 on one loop, through (1,0) and (1,1), but for the wall between them.
    const AAWallExists loop = Draw({
        "+--+--+--+",
        "         |",
        "+  +--+  +",
        "|         ",
        "+--+--+--+",
    });
    MazeWalk walk(3, 2);
    for (const Direction d : {East, East, South, West, West}) ASSERT_TRUE(walk.Step(loop, d));
    EXPECT_EQ(walk.Trail().size(), 6u);
    // Closing the loop: back on the start cell, the trail is that cell alone.
    ASSERT_TRUE(walk.Step(loop, North));
    EXPECT_EQ(walk.Trail(), (std::vector<WalkCell>{{0, 0}}));
    EXPECT_TRUE(walk.WasLeftBehind({2, 1}));
    EXPECT_EQ(walk.Moves(), 6);
    // Both ways out take three steps; the search from the exit finds the one down first.
    EXPECT_EQ(walk.WayOut(loop), std::optional<Direction>(South));
    // Round the other way, and out.
    for (const Direction d : {South, East, East, North, West}) ASSERT_TRUE(walk.Step(loop, d));
    EXPECT_EQ(walk.Trail(), (std::vector<WalkCell>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}, {1, 0}}));
    ASSERT_TRUE(walk.Step(loop, West));
    ASSERT_TRUE(walk.Step(loop, South));
    EXPECT_EQ(walk.Trail(), (std::vector<WalkCell>{{0, 0}, {0, 1}}));
    EXPECT_EQ(walk.Run(loop, East), 2);
    EXPECT_TRUE(walk.Step(loop, East));
    EXPECT_TRUE(walk.Solved());
}
