#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "GridWalk.h"
#include "SquareCells.h"
#include "TinyRingGrid.h"

using namespace pelorin;

namespace {

// A 3 x 3 lattice without its middle: a ring of eight square cells, numbered
//   0 1 2
//   3 . 4
//   5 6 7
// entrance 0 (opened west), exit 7 (opened east). With every wall open it has one loop.
std::shared_ptr<const CellGrid> SquareRing() {
    const std::vector<std::uint8_t> kept = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    return std::make_shared<const CellGrid>(BuildSquareGrid({3, 3, 10, 10, 0, 0}, kept));
}

std::vector<std::uint8_t> AllOpen(const CellGrid& g) { return std::vector<std::uint8_t>(std::size_t(g.WallCount()), 1); }

// The tiny ring with the tree 1 - 2 - 3 - centre open: clockwise twice, then inwards.
std::vector<std::uint8_t> TinyRingTree() {
    std::vector<std::uint8_t> open(9, 0);
    for (int wall : {6, 3, 4, 2}) open[std::size_t(wall)] = 1;
    return open;
}

constexpr std::uint8_t kOut = 0, kIn = 1, kClockwise = 2, kCounter = 3;

}  // namespace

TEST(GridWalk, StepsAcrossOpenWallsOnlyAndIsSolvedOnReachingAnExitWithoutAWall) {
    GridWalk walk;
    walk.Reset(std::make_shared<const CellGrid>(TinyRingGrid()));
    const std::vector<std::uint8_t> open = TinyRingTree();
    EXPECT_EQ(walk.Marker(), 1);
    EXPECT_EQ(walk.OpenSidesOf(open, 1),
              (std::vector<GridSide>{{kClockwise, GridSide::Passage, 2}, {kOut, GridSide::Entrance, -1}}));
    // A closed wall, a side that is not there and the entrance all stop the marker.
    for (std::uint8_t blocked : {kIn, kCounter, kOut}) EXPECT_FALSE(walk.Step(open, blocked)) << int(blocked);
    EXPECT_FALSE(walk.HasMoved());
    ASSERT_TRUE(walk.Step(open, kClockwise));
    ASSERT_TRUE(walk.Step(open, kClockwise));
    // Back onto the trail: cut back, the cell left behind.
    ASSERT_TRUE(walk.Step(open, kCounter));
    EXPECT_EQ(walk.Trail(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(walk.WasLeftBehind(3));
    EXPECT_EQ(walk.WayOut(open), (GridSide{kClockwise, GridSide::Passage, 3}));
    ASSERT_TRUE(walk.Step(open, kClockwise));
    ASSERT_TRUE(walk.Step(open, kIn));
    EXPECT_TRUE(walk.Solved());
    EXPECT_EQ(walk.Marker(), 0);
    EXPECT_EQ(walk.Moves(), 5);
    EXPECT_EQ(walk.Heading(), kIn);
    EXPECT_FALSE(walk.Step(open, kOut));
    EXPECT_FALSE(walk.StepBack(open));
    EXPECT_FALSE(walk.WayOut(open));
}

TEST(GridWalk, RunFollowsTheCorridorIntoTheExit) {
    GridWalk walk;
    walk.Reset(std::make_shared<const CellGrid>(TinyRingGrid()));
    EXPECT_EQ(walk.Run(TinyRingTree(), kClockwise), 3);
    EXPECT_TRUE(walk.Solved());
    EXPECT_EQ(walk.Trail(), (std::vector<std::int32_t>{1, 2, 3, 0}));
}

TEST(GridWalk, AStepOntoTheTrailCutsItBackAroundALoop) {
    GridWalk walk;
    walk.Reset(SquareRing());
    const std::vector<std::uint8_t> open = AllOpen(*walk.Grid());
    for (std::uint8_t d : {SquareEast, SquareEast, SquareSouth, SquareSouth, SquareWest, SquareWest, SquareNorth})
        ASSERT_TRUE(walk.Step(open, d));
    EXPECT_EQ(walk.Trail(), (std::vector<std::int32_t>{0, 1, 2, 4, 7, 6, 5, 3}));
    ASSERT_TRUE(walk.Step(open, SquareNorth));
    EXPECT_EQ(walk.Trail(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(walk.Moves(), 8);
    for (std::int32_t c = 1; c < 8; ++c) EXPECT_TRUE(walk.WasLeftBehind(c)) << c;
    EXPECT_FALSE(walk.WasLeftBehind(0));
    EXPECT_FALSE(walk.Step(open, SquareWest));  // the entrance
}

TEST(GridWalk, RunStopsAtTheExitCellAndTheExitWallSolves) {
    GridWalk walk;
    walk.Reset(SquareRing());
    const std::vector<std::uint8_t> open = AllOpen(*walk.Grid());
    // The exit counts as an open side, so the exit cell ends the run like a junction.
    EXPECT_EQ(walk.Run(open, SquareEast), 4);
    EXPECT_EQ(walk.Marker(), 7);
    EXPECT_FALSE(walk.Solved());
    EXPECT_EQ(walk.WayOut(open), (GridSide{SquareEast, GridSide::Exit, -1}));
    EXPECT_FALSE(walk.Step(open, SquareSouth));
    ASSERT_TRUE(walk.Step(open, SquareEast));
    EXPECT_TRUE(walk.Solved());
    EXPECT_EQ(walk.Marker(), 7);
    EXPECT_EQ(walk.Moves(), 5);
}

TEST(GridWalk, ClicksBackAndJunctions) {
    GridWalk walk;
    walk.Reset(SquareRing());
    const std::vector<std::uint8_t> open = AllOpen(*walk.Grid());
    EXPECT_FALSE(walk.MoveTo(open, 2));  // not a neighbour
    EXPECT_FALSE(walk.MoveTo(open, 0));  // the marker's own cell
    EXPECT_FALSE(walk.MoveTo(open, 99));
    ASSERT_TRUE(walk.MoveTo(open, 3));
    ASSERT_TRUE(walk.MoveTo(open, 5));
    ASSERT_TRUE(walk.MoveTo(open, 6));
    // Back past the corridor cells to the start, the only junction (entrance counted).
    EXPECT_EQ(walk.BackToJunction(open), 3);
    EXPECT_EQ(walk.Marker(), 0);
    EXPECT_FALSE(walk.StepBack(open));
    EXPECT_EQ(walk.Moves(), 6);
}

TEST(GridWalk, FlagsOfAnotherMazeOrNoGridMoveNothing) {
    GridWalk walk;
    EXPECT_FALSE(walk.Step({}, SquareEast));
    EXPECT_EQ(walk.Marker(), -1);
    walk.Reset(SquareRing());
    const std::vector<std::uint8_t> wrong(std::size_t(walk.Grid()->WallCount()) - 1, 1);
    EXPECT_FALSE(walk.Step(wrong, SquareEast));
    EXPECT_EQ(walk.Run(wrong, SquareEast), 0);
    EXPECT_FALSE(walk.MoveTo(wrong, 1));
    EXPECT_FALSE(walk.WayOut(wrong));
    EXPECT_TRUE(walk.OpenSidesOf(wrong, 0).empty());
    EXPECT_FALSE(walk.HasMoved());
}

TEST(GridWalk, TrailLettersInCellOrder) {
    GridWalk walk;
    walk.Reset(SquareRing());
    const std::vector<std::uint8_t> open = AllOpen(*walk.Grid());
    walk.Run(open, SquareEast);
    EXPECT_EQ(TrailLetters(walk, {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'}), "abceh");
    EXPECT_THROW(TrailLetters(walk, {'a'}), std::invalid_argument);
}
