#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "GenMaze.h"

using namespace pelorin;

namespace {

struct Grown {
    AAWallExists walls;
    SolutionList path;
    std::uint32_t stateAfter;
};

Grown Grow(std::int32_t w, std::int32_t h, std::uint32_t mazeNumber, AlgorithmCode code) {
    RandomSource rng;
    rng.SetState(mazeNumber);
    Grown g{AAWallExists(std::size_t(h), std::vector<WallCell>(std::size_t(w))), {}, 0};
    GenerateMaze(rng, g.walls, g.path, code);
    g.stateAfter = rng.State();
    return g;
}

// Flags as "Down,Right" per cell, cells separated by spaces, rows by '|'.
std::string Flags(const AAWallExists& walls) {
    std::ostringstream out;
    for (std::size_t y = 0; y < walls.size(); ++y) {
        if (y) out << '|';
        for (std::size_t x = 0; x < walls[y].size(); ++x)
            out << (x ? " " : "") << int(walls[y][x].Down) << ',' << int(walls[y][x].Right);
    }
    return out.str();
}

std::string Path(const SolutionList& path) {
    std::ostringstream out;
    for (const auto& s : path) out << '(' << s.X << ',' << s.Y << ',' << s.FromX << ',' << s.FromY << ',' << s.Dist << ')';
    return out.str();
}

const char* const kColumnPath = "(0,3,0,2,3)(0,2,0,1,2)(0,1,0,0,1)(0,0,-1,-1,0)";
const char* const kRowPath = "(3,0,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)";

}  // namespace

struct KnownMaze {
    const char* name;
    std::int32_t w, h;
    std::uint32_t maze;
    AlgorithmCode code;
    const char* flags;  // nullptr: not checked
    const char* path;
    std::uint32_t stateAfter;
};

void PrintTo(const KnownMaze& e, std::ostream* os) { *os << e.name; }

class GeneratorExamples : public ::testing::TestWithParam<KnownMaze> {};

TEST_P(GeneratorExamples, GiveTheKnownWallsPathAndSuccessor) {
    const KnownMaze& e = GetParam();
    const Grown g = Grow(e.w, e.h, e.maze, e.code);
    if (e.flags) {
        EXPECT_EQ(Flags(g.walls), e.flags);
    }
    EXPECT_EQ(Path(g.path), e.path);
    EXPECT_EQ(g.stateAfter, e.stateAfter);
}

INSTANTIATE_TEST_SUITE_P(
    KnownMazes, GeneratorExamples,
    ::testing::Values(
        KnownMaze{"OneCellBacktracking", 1, 1, 77, algBacktracking, "0,0", "(0,0,-1,-1,0)", 77},
        KnownMaze{"OneCellPrim", 1, 1, 77, algPrim, "0,0", "(0,0,-1,-1,0)", 77},
        KnownMaze{"OneCellHunt", 1, 1, 77, algHunt, "0,0", "(0,0,-1,-1,0)", 77},
        KnownMaze{"ColumnBacktracking", 1, 4, 1, algBacktracking, "1,0|1,0|1,0|0,0", kColumnPath, 3083712891u},
        KnownMaze{"ColumnHunt", 1, 4, 1, algHunt, "1,0|1,0|1,0|0,0", kColumnPath, 3083712891u},
        KnownMaze{"RowBacktracking", 4, 1, 1, algBacktracking, "0,1 0,1 0,1 0,0", kRowPath, 694906232u},
        KnownMaze{"RowHunt", 4, 1, 1, algHunt, "0,1 0,1 0,1 0,0", kRowPath, 694906232u},
        KnownMaze{"ThreeByTwoBacktracking", 3, 2, 1, algBacktracking, "0,1 0,1 1,0|0,1 0,1 0,0",
                      "(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 1598751577u},
        KnownMaze{"ThreeByTwoHunt", 3, 2, 1, algHunt, "0,1 0,1 1,0|0,1 0,1 0,0",
                      "(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 1598751577u},
        KnownMaze{"FourByThreeBacktracking", 4, 3, 4, algBacktracking,
                      "0,1 0,1 1,0 1,0|1,1 1,0 0,1 1,0|0,0 0,1 0,1 0,0",
                      "(3,2,3,1,5)(3,1,2,1,4)(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 4209104637u},
        KnownMaze{"FourByThreeHunt", 4, 3, 4, algHunt,
                      "0,1 0,1 1,1 0,0|1,1 1,0 0,1 1,0|0,0 0,1 0,1 0,0",
                      "(3,2,3,1,5)(3,1,2,1,4)(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 263358412u},
        KnownMaze{"PrimColumn", 1, 4, 1, algPrim, "1,0|1,0|1,0|0,0", kColumnPath, 2127203315u},
        KnownMaze{"PrimRow", 4, 1, 1, algPrim, "0,1 0,1 0,1 0,0", kRowPath, 3546253205u},
        KnownMaze{"PrimTwoByTwoMaze1", 2, 2, 1, algPrim, "1,1 0,0|0,1 0,0",
                      "(1,1,0,1,2)(0,1,0,0,1)(0,0,-1,-1,0)", 1317014376u},
        KnownMaze{"PrimTwoByTwoMaze2", 2, 2, 2, algPrim, "1,1 1,0|0,0 0,0",
                      "(1,1,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 2624824335u},
        KnownMaze{"PrimThreeByTwo", 3, 2, 1, algPrim, "1,1 1,1 1,0|0,0 0,0 0,0",
                      "(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 3553126059u},
        KnownMaze{"PrimFourByThree", 4, 3, 4, algPrim, "1,1 0,1 1,1 0,0|1,1 1,0 1,1 0,0|0,0 0,0 0,1 0,0",
                      "(3,2,2,2,5)(2,2,2,1,4)(2,1,2,0,3)(2,0,1,0,2)(1,0,0,0,1)(0,0,-1,-1,0)", 762536678u}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Generators, HundredByHundredFromMaze123456789) {
    const struct { AlgorithmCode code; std::size_t length; std::uint32_t state; } cases[] = {
        {algBacktracking, 2497, 2394312351u}, {algHunt, 575, 1983741548u}, {algPrim, 213, 3809497668u}};
    for (const auto& c : cases) {
        const Grown g = Grow(100, 100, 123456789u, c.code);
        EXPECT_EQ(g.path.size(), c.length) << int(c.code);
        EXPECT_EQ(g.stateAfter, c.state) << int(c.code);
        EXPECT_EQ(g.path.front().X, 99);
        EXPECT_EQ(g.path.front().Y, 99);
    }
}

TEST(Generators, UnknownCodeLeavesEverythingUntouched) {
    for (int code : {3, 7, 255}) {
        const Grown g = Grow(5, 4, 99, AlgorithmCode(code));
        EXPECT_EQ(Flags(g.walls), Flags(AAWallExists(4, std::vector<WallCell>(5))));
        EXPECT_TRUE(g.path.empty());
        EXPECT_EQ(g.stateAfter, 99u);
    }
}

TEST(Generators, RejectEmptyOrRaggedGrids) {
    RandomSource rng;
    SolutionList path;
    AAWallExists empty;
    EXPECT_THROW(GenerateMaze(rng, empty, path, algHunt), std::invalid_argument);
    AAWallExists noColumns(3);
    EXPECT_THROW(GenerateMaze(rng, noColumns, path, algPrim), std::invalid_argument);
    AAWallExists ragged{std::vector<WallCell>(3), std::vector<WallCell>(2)};
    EXPECT_THROW(GenerateMaze(rng, ragged, path, algBacktracking), std::invalid_argument);
    EXPECT_EQ(rng.State(), 0u);
    EXPECT_TRUE(path.empty());
}

TEST(Generators, OpenRoutinesIgnoreNegativeCells) {
    AAWallExists walls(2, std::vector<WallCell>(2));
    OpenRight(walls, -1, 0);
    OpenDown(walls, 0, -1);
    EXPECT_EQ(Flags(walls), "0,0 0,0|0,0 0,0");
}

// Every generation is a spanning tree whose path walks open passages from the exit cell
// back to the start, the distance falling by one per step.
TEST(Generators, PropertiesOverManyMazesAndSizes) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{1, 1}, {1, 7}, {9, 1}, {2, 2}, {5, 3},
                                                           {13, 17}, {40, 25}, {100, 100}};
    for (AlgorithmCode code : {algBacktracking, algPrim, algHunt}) {
        for (const auto& [w, h] : sizes) {
            const int mazes = w * h > 2000 ? 3 : 40;
            for (int m = 0; m < mazes; ++m) {
                const std::uint32_t number = std::uint32_t(m) * 2654435761u;
                const Grown g = Grow(w, h, number, code);
                SCOPED_TRACE(testing::Message() << int(code) << ' ' << w << 'x' << h << " #" << number);
                int open = 0;
                for (std::int32_t y = 0; y < h; ++y)
                    for (std::int32_t x = 0; x < w; ++x) {
                        const WallCell c = g.walls[std::size_t(y)][std::size_t(x)];
                        open += c.Down + c.Right;
                        ASSERT_FALSE(y == h - 1 && c.Down);
                        ASSERT_FALSE(x == w - 1 && c.Right);
                    }
                ASSERT_EQ(open, w * h - 1);
                ASSERT_FALSE(g.path.empty());
                ASSERT_EQ(g.path.front().X, w - 1);
                ASSERT_EQ(g.path.front().Y, h - 1);
                ASSERT_EQ(g.path.front().Dist, std::int32_t(g.path.size()) - 1);
                const TSolutionStep& start = g.path.back();
                ASSERT_TRUE(start.X == 0 && start.Y == 0 && start.FromX == -1 && start.FromY == -1 && start.Dist == 0);
                for (std::size_t i = 0; i + 1 < g.path.size(); ++i) {
                    const TSolutionStep& a = g.path[i];
                    const TSolutionStep& b = g.path[i + 1];
                    ASSERT_EQ(b.X, a.FromX);
                    ASSERT_EQ(b.Y, a.FromY);
                    ASSERT_EQ(b.Dist, a.Dist - 1);
                    const bool open_ = (a.Y == b.Y && std::abs(a.X - b.X) == 1)
                                           ? g.walls[std::size_t(a.Y)][std::size_t(std::min(a.X, b.X))].Right
                                       : (a.X == b.X && std::abs(a.Y - b.Y) == 1)
                                           ? g.walls[std::size_t(std::min(a.Y, b.Y))][std::size_t(a.X)].Down
                                           : false;
                    ASSERT_TRUE(open_) << "step " << i;
                }
            }
        }
    }
}
