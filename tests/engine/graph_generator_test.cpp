// The generators written against cells and neighbours: hand-worked draws on small grids,
// and on every grid at hand a spanning tree with its path from the entrance to the exit.
#include <gtest/gtest.h>

#include "GeneratedMaze.h"
#include "GraphGenerators.h"
#include "GrownOnGrid.h"
#include "MazeSettings.h"
#include "GridMazeExpectations.h"
#include "SquareCells.h"
#include "TinyRingGrid.h"

using namespace pelorin;

namespace {

// A plus of five square cells: the top cell (the entrance) and three more around the
// middle one, so every walk gets stuck in a leaf.
CellGrid Plus() {
    static const std::uint8_t kept[] = {0, 1, 0, 1, 1, 1, 0, 1, 0};
    return BuildSquareGrid({3, 3, 10, 10, 0, 0}, kept);
}

}  // namespace

TEST(GraphGenerators, TwoByTwoByHand) {
    // Cells 0 1 / 2 3; neighbours east, west, south, north. From state 0 the draws of
    // NextInt(2) are 0, 0, 1, 0.
    const CellGrid g = BuildSquareGrid({2, 2, 10, 10, 0, 0});
    const Passages walk = {{0, 1}, {1, 3}, {2, 3}};
    for (const AlgorithmCode code : {algBacktracking, algHunt}) {
        // 0 carves east to 1; at 1, west (reached) is drawn again, south carves to 3; at 3
        // west carves to 2. Never stuck: 4 draws.
        const Grown m = Grow(g, {code}, 0);
        EXPECT_EQ(Joined(g, m.open), walk);
        EXPECT_EQ(m.path, (std::vector<std::int32_t>{0, 1, 3}));
        EXPECT_EQ(m.state, 870078620u);
    }
    // Prim's: picks of NextInt(4) until a cell touching the reached ones, then NextInt of
    // its reached neighbours: 1 joins 0, then 3 joins 1, then 2 joins 0 (22 draws).
    const Grown prim = Grow(g, {algPrim}, 0);
    EXPECT_EQ(Joined(g, prim.open), (Passages{{0, 1}, {0, 2}, {1, 3}}));
    EXPECT_EQ(prim.path, (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(prim.state, 3625686706u);
    // Maze number 2: 2 joins 0 first, then 1 joins 0, then 3 joins 2 (7 draws).
    const Grown prim2 = Grow(g, {algPrim}, 2);
    EXPECT_EQ(prim2.path, (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(prim2.state, 21043877u);
}

TEST(GraphGenerators, BacktrackingStepsBackWithoutADrawWhereHuntingDraws) {
    // Maze number 0 on the plus: the middle cell is reached first, then the leaves east,
    // west and south. Backtracking returns to the middle from each leaf without a draw (6
    // draws in all); hunting draws NextInt(5) until a reached cell (43 draws).
    const CellGrid g = Plus();
    const Grown back = Grow(g, {algBacktracking}, 0);
    const Grown hunt = Grow(g, {algHunt}, 0);
    EXPECT_EQ(back.open, hunt.open);
    EXPECT_EQ(back.path, (std::vector<std::int32_t>{0, 2, 4}));
    EXPECT_EQ(back.state, 2884733762u);
    EXPECT_EQ(hunt.state, 2150952983u);
}

TEST(GraphGenerators, EveryGridGetsASpanningTreeAndItsPath) {
    const std::uint8_t ringKept[] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    // A mask with a notch, a hole and a cell that hangs below the rest.
    const std::uint8_t notchedKept[] = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0};
    const auto mask = [](CellGrid g) {
        g.shape = ShapeKind::Mask;
        return g;
    };
    const struct {
        const char* name;
        CellGrid grid;
    } grids[] = {
        {"one cell", BuildSquareGrid({1, 1, 10, 10, 0, 0})},
        {"one column", BuildSquareGrid({1, 5, 10, 10, 0, 0})},
        {"one row", BuildSquareGrid({6, 1, 10, 10, 0, 0})},
        {"odd", BuildSquareGrid({7, 5, 10, 10, 0, 0})},
        {"large", BuildSquareGrid({100, 100, 10, 10, 0, 0})},
        {"square ring", mask(BuildSquareGrid({3, 3, 10, 10, 0, 0}, ringKept))},
        {"notched mask", mask(BuildSquareGrid({5, 4, 10, 10, 0, 0}, notchedKept))},
        {"rings", TinyRingGrid()},
    };
    for (const auto& [name, g] : grids)
        for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
            if (!Contains(algorithm.shapes, g.shape)) continue;
            const AlgorithmCode code = algorithm.code;
            SCOPED_TRACE(testing::Message() << name << ", " << algorithm.name);
            const Grown m = Grow(g, {code, 50}, 123456789);
            ASSERT_NO_FATAL_FAILURE(ExpectSpanningTreeWithPath(g, m.open, m.path));
            // The same number gives the same maze; another number, on a grid of more than
            // one tree, another maze among a few numbers.
            const Grown again = Grow(g, {code, 50}, 123456789);
            EXPECT_EQ(again.open, m.open);
            EXPECT_EQ(again.state, m.state);
            std::int32_t inner = 0;
            for (const GridWall& w : g.walls) inner += w.b >= 0;
            if (inner > g.CellCount() - 1 && g.CellCount() > 5) {
                bool another = false;
                for (std::uint32_t number = 1; number <= 4; ++number)
                    another |= Grow(g, {code, 50}, number).open != m.open;
                EXPECT_TRUE(another);
            }
        }
}

TEST(GraphGenerators, WilsonsWalksOnSquareCellsAsTheLinksAloneWould) {
    // On square cells Wilson's walks the framed lattice; read off the links alone it must
    // grow the very same tree from the same draws: on single cells, rows and columns,
    // rectangles, a mask with a hole every third cell and one with a cell hanging below
    // the rest (one neighbour), where the walks draw on three, two and one.
    const std::vector<std::uint8_t> holes = KeptAroundHoles(30, 22);
    const std::uint8_t notchedKept[] = {1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0};
    const CellGrid grids[] = {BuildSquareGrid({1, 1, 10, 10, 0, 0}),  BuildSquareGrid({2, 1, 10, 10, 0, 0}),
                              BuildSquareGrid({1, 7, 10, 10, 0, 0}),  BuildSquareGrid({3, 3, 10, 10, 0, 0}),
                              BuildSquareGrid({17, 5, 10, 10, 0, 0}), BuildSquareGrid({30, 22, 10, 10, 0, 0}, holes),
                              BuildSquareGrid({5, 4, 10, 10, 0, 0}, notchedKept)};
    for (const CellGrid& g : grids) {
        SCOPED_TRACE(testing::Message() << g.square.columns << " x " << g.square.rows << ", " << g.CellCount() << " cells");
        for (const std::uint32_t number : {0u, 1u, 2024u, 123456789u, 0xFFFFFFFFu})
            ExpectSameGrowth(g, WilsonOnGrid, WilsonOnCells, number);
    }
}

TEST(GraphGenerators, UnknownCodeLeavesOnlyTheOpenings) {
    const CellGrid g = TinyRingGrid();
    const Grown m = Grow(g, {200}, 99);
    EXPECT_TRUE(m.path.empty());
    EXPECT_EQ(m.state, 99u);
    std::vector<std::uint8_t> expected(g.walls.size(), 0);
    expected[std::size_t(g.entranceWall)] = 1;
    EXPECT_EQ(m.open, expected);
}
