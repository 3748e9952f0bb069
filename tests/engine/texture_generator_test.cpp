// The generators beside hunt, backtracking and Prim's: hand-worked draws on small grids,
// and the shapes each one takes. The draws below were worked out by hand from the source
// (state = state x 134775813 + 1; NextInt(n) = high 32 bits of n x state), not read off
// the code.
#include <gtest/gtest.h>

#include "GeneratedMaze.h"
#include "GraphGenerators.h"
#include "GrownOnGrid.h"
#include "MazeSettings.h"
#include "SquareCells.h"
#include "TinyRingGrid.h"

using namespace pelorin;

namespace {

CellGrid Masked(std::int32_t columns, std::int32_t rows, std::span<const std::uint8_t> kept) {
    CellGrid g = BuildSquareGrid({columns, rows, 10, 10, 0, 0}, kept);
    g.shape = ShapeKind::Mask;
    return g;
}

}  // namespace

TEST(TextureGenerators, ThreeByTwoByHand) {
    // Cells 0 1 2 / 3 4 5, neighbours east, west, south, north; from maze number 0 the
    // draws of NextInt(2) are 0 0 1 0 1 and of NextInt(3) 0 0 2 0 0 2 0 0 1 ...
    const CellGrid g = BuildSquareGrid({3, 2, 10, 10, 0, 0});
    const struct {
        const char* name;
        GrowthChoice growth;
        std::uint32_t number;
        Passages passages;
        std::vector<std::int32_t> path;
        int draws;
    } cases[] = {
        // Walk from 1: 2 1 4 5 4 1 2 1 0 (9 draws), erased to 1-0; from 2: 1 (1 draw); from
        // 3: 4 3 4 1 (4 draws), erased to 3-4-1; from 5: 4 (1 draw).
        {"wilson", {algWilson}, 0, {{0, 1}, {1, 2}, {1, 4}, {3, 4}, {4, 5}}, {0, 1, 4, 5}, 15},
        // The walk 0 1 2 5 4 5 2 1 2 1 0 1 0 1 4 5 4 1 0 3, one draw a step, carves 0-1,
        // 1-2, 2-5, 5-4 and, at its 19th step, 0-3 into the last cell.
        {"aldous-broder", {algAldousBroder}, 0, {{0, 1}, {0, 3}, {1, 2}, {2, 5}, {4, 5}}, {0, 1, 2, 5}, 19},
        // Walls 0-1 0-3 1-2 1-4 2-5 3-4 4-5; NextInt(7)=0 keeps 0-1, NextInt(6)=0 brings
        // 0-3, NextInt(5)=4 brings 4-5, NextInt(4)=0 brings 1-4, NextInt(3)=0 brings 2-5.
        {"kruskal", {algKruskal}, 0, {{0, 1}, {0, 3}, {1, 4}, {2, 5}, {4, 5}}, {0, 1, 4, 5}, 5},
        // Row 0: NextInt(2)=0 joins 0-1, =0 joins 1-2; the set's cells 0 1 2 all have a
        // cell below: NextInt(3)=2 opens 2 down, then 0 (NextInt(2)=0) opens, 1 (=0) opens.
        // Last row: 3 4 5 already one set.
        {"eller", {algEller}, 0, {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {2, 5}}, {0, 1, 2, 5}, 5},
        // Mix 0, always the newest: 0 carves east to 1 (NextInt(2)=0), 1 east to 2
        // (NextInt(2)=0), 2 south to 5, 5 west to 4, 4 west to 3 (NextInt(1) each).
        {"growing tree, mix 0", {algGrowingTree, 0}, 0, {{0, 1}, {1, 2}, {2, 5}, {3, 4}, {4, 5}}, {0, 1, 2, 5}, 5},
        // Mix 100: NextInt(list size) then NextInt(unreached): 16 draws.
        {"growing tree, mix 100", {algGrowingTree, 100}, 0, {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {2, 5}}, {0, 1, 2, 5}, 16},
        // Mix 50: NextInt(100) first each step; 0 < 50 picks at random, 20 < 50 too, ...
        {"growing tree, mix 50", {algGrowingTree, 50}, 0, {{0, 1}, {0, 3}, {2, 5}, {3, 4}, {4, 5}}, {0, 3, 4, 5}, 23},
        // Only cells 4 and 5 have both west and north: NextInt(2)=0, 0: both west.
        {"binary tree", {algBinaryTree}, 0, {{0, 1}, {0, 3}, {1, 2}, {3, 4}, {4, 5}}, {0, 3, 4, 5}, 2},
        // Maze number 1: 4's NextInt(2)=0 west, 5's =1 north.
        {"binary tree, 1", {algBinaryTree}, 1, {{0, 1}, {0, 3}, {1, 2}, {2, 5}, {3, 4}}, {0, 1, 2, 5}, 2},
        // Row 0 one corridor; row 1: after 3 NextInt(2)=0 ends the run, NextInt(1)=0 opens
        // 3 north; after 4 =1 opens east; 5 ends the row, NextInt(2)=0 opens 4 north.
        {"sidewinder", {algSidewinder}, 0, {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {4, 5}}, {0, 1, 4, 5}, 4},
        // 3 x 2 is wider than high: NextInt(2)=0 puts one column left, NextInt(2)=0 leaves
        // row 0 open; the 2 x 2 right part: NextInt(2)=1 splits between columns, NextInt(1)
        // after one, NextInt(2)=0 leaves row 0 open.
        {"division", {algDivision}, 0, {{0, 1}, {0, 3}, {1, 2}, {1, 4}, {2, 5}}, {0, 1, 2, 5}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grown m = Grow(g, c.growth, c.number);
        EXPECT_EQ(Joined(g, m.open), c.passages);
        EXPECT_EQ(m.path, c.path);
        EXPECT_EQ(m.state, After(c.number, c.draws));
    }
}

TEST(TextureGenerators, EllerOnMasksGoesDownEachSetAndJoinsWhatEnded) {
    // A square ring (cells 0 1 2 / 3 . 4 / 5 6 7), maze number 0: row 0 joins 0-1 and 1-2;
    // its set goes down at 2 (NextInt(2)=1) and at 0 (NextInt(2)=0). Cells 3 and 4 are
    // one set though apart: NextInt(2)=0 sends 3 down, 4 stays (NextInt(2)=1). The last
    // row joins 5-6-7 without draws: 6 draws.
    const std::uint8_t ring[] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    const CellGrid r = Masked(3, 3, ring);
    const Grown m = Grow(r, {algEller}, 0);
    EXPECT_EQ(Joined(r, m.open), (Passages{{0, 1}, {0, 3}, {1, 2}, {2, 4}, {3, 5}, {5, 6}, {6, 7}}));
    EXPECT_EQ(m.state, After(0, 6));
    // A T (cells 0 1 2 / . 3 .), maze number 1: NextInt(2)=0 joins 0-1, =1 leaves 2 apart;
    // {0, 1} goes down at 1 (NextInt(1)). The set {2} has no way down and ends: it is
    // joined through the first wall between the sets, 1-2, without a draw.
    const std::uint8_t tee[] = {1, 1, 1, 0, 1, 0};
    const CellGrid t = Masked(3, 2, tee);
    const Grown tm = Grow(t, {algEller}, 1);
    EXPECT_EQ(Joined(t, tm.open), (Passages{{0, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(tm.state, After(1, 3));
}

TEST(TextureGenerators, TheGrowingTreeWalksSquareCellsAsTheLinksAloneWould) {
    // On square cells the growing tree walks the lattice; read off the links alone it must
    // grow the very same tree from the same draws, for every way of picking, on the
    // rectangle, on masks with holes and on a single row or column.
    const std::vector<std::uint8_t> holes = KeptAroundHoles(13, 9);
    const CellGrid grids[] = {BuildSquareGrid({1, 1, 10, 10, 0, 0}), BuildSquareGrid({5, 1, 10, 10, 0, 0}),
                              BuildSquareGrid({1, 6, 10, 10, 0, 0}), BuildSquareGrid({24, 17, 10, 10, 0, 0}),
                              Masked(13, 9, holes)};
    for (const CellGrid& g : grids)
        for (const std::int32_t mix : {0, 1, 50, 99, 100}) {
            SCOPED_TRACE(testing::Message() << g.square.columns << " x " << g.square.rows << ", mix " << mix);
            for (const std::uint32_t number : {0u, 1u, 2024u, 0xFFFFFFFFu})
                ExpectSameGrowth(g, GrowingTreeOnGrid, GrowingTreeOnCells, number, mix);
        }
}

TEST(TextureGenerators, EllerKeepingTheRowsSetsAloneGrowsAsOverTheSetsOfAllCells) {
    // Keeping labels for the row at hand only, Eller's must join, send down and at the end
    // join what ended exactly as with the sets of all cells: on rectangles (a single row
    // or column, rows wider than the draws of a run), and on masks whose rows fall into
    // pieces one set spans, or where sets end without a way down.
    const std::vector<std::uint8_t> holes = KeptAroundHoles(13, 9);
    // Bars down every other column, joined by turns along the top and the bottom row.
    std::vector<std::uint8_t> winding(std::size_t(11 * 7), 0);
    for (std::size_t at = 0; at < winding.size(); ++at) {
        const std::size_t column = at % 11, row = at / 11;
        winding[at] = column % 2 == 0 || row == (column / 2 % 2 == 0 ? 0u : 6u);
    }
    // Teeth hanging from the top row; the top row's cells between them have nothing below.
    std::vector<std::uint8_t> comb(std::size_t(9 * 5), 0);
    for (std::size_t at = 0; at < comb.size(); ++at) comb[at] = at < 9 || at % 9 % 4 != 3;
    // A U: its arms are apart in every row above the two bottom ones.
    std::vector<std::uint8_t> u(std::size_t(12 * 10), 1);
    for (std::size_t row = 0; row < 8; ++row) u[row * 12 + 5] = u[row * 12 + 6] = 0;
    const CellGrid grids[] = {BuildSquareGrid({1, 1, 10, 10, 0, 0}),   BuildSquareGrid({7, 1, 10, 10, 0, 0}),
                              BuildSquareGrid({1, 6, 10, 10, 0, 0}),   BuildSquareGrid({24, 17, 10, 10, 0, 0}),
                              BuildSquareGrid({300, 3, 10, 10, 0, 0}), Masked(13, 9, holes),
                              Masked(11, 7, winding),                  Masked(9, 5, comb),
                              Masked(12, 10, u)};
    for (const CellGrid& g : grids) {
        SCOPED_TRACE(testing::Message() << g.square.columns << " x " << g.square.rows << ", " << g.CellCount() << " cells");
        for (const std::uint32_t number : {0u, 1u, 7u, 2024u, 0x80000000u, 0xFFFFFFFFu})
            ExpectSameGrowth(g, EllerOnGrid, EllerOnCellSets, number);
    }
}

TEST(TextureGenerators, ARefusalNamesTheShapesTheGeneratorWorksOn) {
    MazeSettings s = DefaultSettings();
    s.Shape.Kind = ShapeKind::Mask;
    s.Algorithm = algSidewinder;
    EXPECT_EQ(AlgorithmShapeProblem(s), "sidewinder works only on the rectangle");
    s.Shape.Kind = ShapeKind::Hexagon;
    s.Algorithm = algEller;
    EXPECT_EQ(AlgorithmShapeProblem(s), "eller works only on the rectangle and mask");
    s.Algorithm = 200;
    EXPECT_EQ(AlgorithmShapeProblem(s), "");
}

TEST(TextureGenerators, TheNamesOfASetOfAlgorithmsComeInTheTablesOrder) {
    EXPECT_EQ(AlgorithmNames(AlgorithmBit(algGrowingTree)), "growing-tree");
    EXPECT_EQ(AlgorithmNames(AlgorithmBit(algPrim) | AlgorithmBit(algHunt) | AlgorithmBit(algDivision)),
              "hunt, prim, division");
    EXPECT_EQ(AlgorithmNames(0), "");
    EXPECT_EQ(AlgorithmNames().find(std::string(AlgorithmTable()[0].name) + ", "), 0u);
}

TEST(TextureGenerators, EachTakesOnlyTheShapesOfItsRow) {
    const std::uint8_t ring[] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    const CellGrid mask = Masked(3, 3, ring);
    const CellGrid circle = TinyRingGrid();
    const struct {
        AlgorithmCode code;
        bool mask, circle;
    } cases[] = {
        {algWilson, true, true},       {algAldousBroder, true, true}, {algKruskal, true, true},
        {algGrowingTree, true, true},  {algEller, true, false},       {algBinaryTree, false, false},
        {algSidewinder, false, false}, {algDivision, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FindAlgorithm(c.code)->name);
        EXPECT_TRUE(Contains(FindAlgorithm(c.code)->shapes, ShapeKind::Rectangle));
        MazeSettings s = DefaultSettings();
        s.Algorithm = c.code;
        EXPECT_EQ(AlgorithmShapeProblem(s), "");
        s.Shape.Kind = ShapeKind::Circle;
        EXPECT_EQ(AlgorithmShapeProblem(s).empty(), c.circle);
        // A shape it does not take: no draws, only the openings.
        for (const auto& [grid, takes] : {std::pair{&mask, c.mask}, std::pair{&circle, c.circle}}) {
            const Grown m = Grow(*grid, {c.code}, 5);
            EXPECT_EQ(m.state != 5u, takes);
            EXPECT_EQ(Joined(*grid, m.open).empty(), !takes);
        }
    }
}
