// The cell graph: the rectangle's grid against the rectangle's own geometry, square cells
// with positions left out, the grid checker, the point lookup, the shortest path and the
// grid cache, the regular cells, the one way through a tree.
#include <gtest/gtest.h>

#include <cmath>

#include "CellGrid.h"
#include "GraphGenerators.h"
#include "GridCache.h"
#include "GridPaths.h"
#include "GrownOnGrid.h"
#include "MazeSettings.h"
#include "RectangleGrid.h"
#include "RegularCells.h"
#include "SquareCells.h"
#include "TinyRingGrid.h"

using namespace pelorin;

namespace {

MazeSettings Rectangle(std::int32_t w, std::int32_t h, std::int32_t wi, std::int32_t hi, std::int32_t left,
                       std::int32_t top) {
    MazeSettings s = DefaultSettings();
    s.W = w;
    s.H = h;
    s.WI = wi;
    s.HI = hi;
    s.PicLeft = left;
    s.PicTop = top;
    return s;
}

}  // namespace

TEST(RectangleGrid, MatchesTheRectanglesCellsWallsAndOpenings) {
    const MazeSettings cases[] = {Rectangle(1, 1, 36, 36, 23, 23), Rectangle(1, 4, 36, 36, 23, 23),
                                  Rectangle(4, 1, 36, 36, 23, 23), Rectangle(3, 2, 35, 20, 0, 7),
                                  Rectangle(24, 18, 1, 1, 100, 0)};
    for (const MazeSettings& s : cases) {
        SCOPED_TRACE(testing::Message() << s.W << "x" << s.H << " cells " << s.WI << "x" << s.HI);
        const CellGrid g = BuildRectangleGrid(s);
        EXPECT_EQ(GridProblem(g), "");
        ASSERT_EQ(g.CellCount(), s.W * s.H);
        EXPECT_EQ(g.WallCount(), (s.W - 1) * s.H + s.W * (s.H - 1) + 2 * (s.W + s.H));
        EXPECT_EQ(g.widthUnits, s.PictureWidthUnits());
        EXPECT_EQ(g.heightUnits, s.PictureHeightUnits());
        for (std::int32_t r = 0; r < s.H; ++r)
            for (std::int32_t c = 0; c < s.W; ++c) {
                const std::int32_t id = r * s.W + c;
                ASSERT_EQ(g.CellAtPosition(c, r), id);
                EXPECT_EQ(g.cellColumn[std::size_t(id)], c);
                EXPECT_EQ(g.cellRow[std::size_t(id)], r);
                // The solution line's centre: half a cell in whole units, left or up.
                EXPECT_EQ(g.centre[std::size_t(id)],
                          (GridPoint{double(s.PicLeft + c * s.WI + s.WI / 2), double(s.PicTop + r * s.HI + s.HI / 2)}));
                EXPECT_EQ(g.inscribed[std::size_t(id)], std::min(s.WI, s.HI));
                // Neighbours east, west, south, north, as the direction draws name them.
                std::vector<std::pair<std::int32_t, std::uint8_t>> expected;
                if (c + 1 < s.W) expected.push_back({id + 1, 0});
                if (c > 0) expected.push_back({id - 1, 1});
                if (r + 1 < s.H) expected.push_back({id + s.W, 2});
                if (r > 0) expected.push_back({id - s.W, 3});
                std::vector<std::pair<std::int32_t, std::uint8_t>> links;
                for (const GridLink& l : g.Links(id)) links.push_back({l.cell, l.direction});
                EXPECT_EQ(links, expected);
            }
        // The entrance is the left side of the top-left cell, the exit the right side of
        // the bottom-right cell.
        EXPECT_EQ(g.entrance, 0);
        EXPECT_EQ(g.exit, s.W * s.H - 1);
        const GridWall& in = g.walls[std::size_t(g.entranceWall)];
        EXPECT_EQ(in.from, (GridPoint{double(s.PicLeft), double(s.PicTop)}));
        EXPECT_EQ(in.to, (GridPoint{double(s.PicLeft), double(s.PicTop + s.HI)}));
        const GridWall& out = g.walls[std::size_t(g.exitWall)];
        const double right = s.PicLeft + s.W * s.WI, bottom = s.PicTop + s.H * s.HI;
        EXPECT_EQ(out.from, (GridPoint{right, bottom - s.HI}));
        EXPECT_EQ(out.to, (GridPoint{right, bottom}));
    }
}

TEST(SquareGrid, LeavesOutPositionsAndOpensTheTopLeftAndBottomRightKeptCells) {
    // A 3 x 3 ring around a hole, its top-left corner left out too.
    const std::uint8_t kept[] = {0, 1, 1, 1, 0, 1, 1, 1, 1};
    const CellGrid g = BuildSquareGrid({3, 3, 10, 10, 5, 5}, kept);
    EXPECT_EQ(GridProblem(g), "");
    ASSERT_EQ(g.CellCount(), 7);
    EXPECT_EQ(g.CellAtPosition(0, 0), -1);
    EXPECT_EQ(g.CellAtPosition(1, 1), -1);
    EXPECT_EQ(g.CellAtPosition(1, 0), 0);
    EXPECT_EQ(g.CellAtPosition(2, 2), 6);
    // The seven cells make one chain: 6 walls between cells; 4 x 7 sides in all, each
    // inner wall shared by two.
    std::int32_t inner = 0;
    for (const GridWall& w : g.walls) inner += w.b >= 0;
    EXPECT_EQ(inner, 6);
    EXPECT_EQ(g.WallCount(), 4 * 7 - inner);
    EXPECT_EQ(g.entrance, 0);
    EXPECT_EQ(g.walls[std::size_t(g.entranceWall)].from, (GridPoint{15, 5}));  // left of (1, 0)
    EXPECT_EQ(g.exit, 6);
    EXPECT_EQ(g.walls[std::size_t(g.exitWall)].from, (GridPoint{35, 25}));  // right of (2, 2)
}

TEST(GridProblem, NamesABrokenLinkAndAnUnreachableCell) {
    EXPECT_EQ(GridProblem(TinyRingGrid()), "");
    CellGrid oneWay = TinyRingGrid();
    oneWay.links[4].cell = 1;  // cell 1 "links" to itself across the wall to cell 2
    EXPECT_NE(GridProblem(oneWay), "");
    const std::uint8_t apart[] = {1, 0, 1};
    EXPECT_EQ(GridProblem(BuildSquareGrid({3, 1, 10, 10, 0, 0}, apart)),
              "some cells cannot be reached from the entrance");
}

TEST(CellAt, FindsTheCellOfAPointUpToEachBorder) {
    const CellGrid g = BuildRectangleGrid(Rectangle(3, 2, 10, 20, 5, 7));
    const struct {
        GridPoint p;
        std::int32_t cell;
    } cases[] = {{{5, 7}, 0},           {{4.999, 7}, -1}, {{5, 6.999}, -1}, {{15, 7}, 1},
                 {{34.999, 46.999}, 5}, {{35, 20}, -1},   {{20, 47}, -1},   {{14.999, 27}, 3}};
    for (const auto& c : cases) EXPECT_EQ(g.CellAt(c.p), c.cell) << c.p.x << "," << c.p.y;
    // Other grids by their outlines.
    const CellGrid ring = TinyRingGrid();
    EXPECT_EQ(ring.CellAt({50, 50}), 0);
    EXPECT_EQ(ring.CellAt({50 + 15 * std::cos(-0.5), 50 + 15 * std::sin(-0.5)}), 1);
    EXPECT_EQ(ring.CellAt({50, 65}), 2);
    EXPECT_EQ(ring.CellAt({36, 45}), 3);
    EXPECT_EQ(ring.CellAt({50, 75}), -1);
    EXPECT_EQ(ring.CellAt({0, 0}), -1);
}

TEST(ShortestPath, BreadthFirstFromTheExitKeepsTheFirstParentInNeighbourOrder) {
    const CellGrid g = BuildRectangleGrid(Rectangle(2, 2, 10, 10, 0, 0));
    std::vector<std::uint8_t> open(g.walls.size(), 1);
    // Both ways have two steps; from the exit (1, 1) west comes before north, so (0, 1) is
    // found first and the way runs through it.
    EXPECT_EQ(ShortestPath(g, open), (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(OpenDegree(g, open, 0), 2);  // the entrance opening does not count
    open[std::size_t(g.LinkBetween(2, 3)->wall)] = 0;
    EXPECT_EQ(ShortestPath(g, open), (std::vector<std::int32_t>{0, 1, 3}));
    open[std::size_t(g.LinkBetween(1, 3)->wall)] = 0;
    EXPECT_TRUE(ShortestPath(g, open).empty());
}

TEST(TreePath, TheOneWayThroughATreeOrNoneWhereItIsCut) {
    // Cells 0 1 / 2 3 joined 0-1, 1-3, 2-3: the way from the entrance 0 to the exit 3 runs
    // through 1, and the dead end 2 is not on it.
    const CellGrid g = BuildRectangleGrid(Rectangle(2, 2, 10, 10, 0, 0));
    std::vector<std::uint8_t> open(g.walls.size(), 0);
    for (const auto& [a, b] : {std::pair{0, 1}, {1, 3}, {2, 3}}) open[std::size_t(g.LinkBetween(a, b)->wall)] = 1;
    EXPECT_EQ(TreePath(g, open), (std::vector<std::int32_t>{0, 1, 3}));
    EXPECT_EQ(TreePath(g, open), ShortestPath(g, open));
    open[std::size_t(g.LinkBetween(1, 3)->wall)] = 0;
    EXPECT_TRUE(TreePath(g, open).empty());
    const CellGrid one = BuildRectangleGrid(Rectangle(1, 1, 10, 10, 0, 0));
    EXPECT_EQ(TreePath(one, std::vector<std::uint8_t>(one.walls.size(), 0)), (std::vector<std::int32_t>{0}));
}

TEST(TreePath, IsTheShortestWayThroughEveryTree) {
    // Through a grown tree the way found must be the one way, which the breadth-first
    // search and the generator find too, on rectangles, single rows and columns and a mask
    // with holes; and none once the tree is cut on it.
    const std::vector<std::uint8_t> holes = KeptAroundHoles(11, 8);
    const CellGrid grids[] = {BuildSquareGrid({1, 1, 10, 10, 0, 0}), BuildSquareGrid({6, 1, 10, 10, 0, 0}),
                              BuildSquareGrid({1, 5, 10, 10, 0, 0}), BuildSquareGrid({23, 19, 10, 10, 0, 0}),
                              BuildSquareGrid({11, 8, 10, 10, 0, 0}, holes)};
    for (const CellGrid& g : grids)
        for (const std::uint32_t number : {0u, 7u, 123456789u}) {
            SCOPED_TRACE(testing::Message() << g.square.columns << " x " << g.square.rows << ", " << number);
            RandomSource rng;
            rng.SetState(number);
            std::vector<std::uint8_t> open(std::size_t(g.WallCount()), 0);
            std::vector<std::int32_t> grown;
            KruskalOnGrid(g, rng, open, grown);
            const std::vector<std::int32_t> way = TreePath(g, open);
            EXPECT_EQ(way, ShortestPath(g, open));
            EXPECT_EQ(way, grown);
            if (way.size() < 2) continue;
            open[std::size_t(g.LinkBetween(way[way.size() / 2 - 1], way[way.size() / 2])->wall)] = 0;
            EXPECT_TRUE(TreePath(g, open).empty());
        }
}

TEST(GridFor, BuildsOncePerKeyAndKeepsTheLastFew) {
    MazeSettings s = Rectangle(7, 5, 30, 30, 20, 20);
    const auto first = GridFor(s);
    s.PicPenWidth += 1;  // not part of the grid
    s.Algorithm = algPrim;
    EXPECT_EQ(GridFor(s), first);
    s.PicTop += 1;
    const auto moved = GridFor(s);
    EXPECT_NE(moved, first);
    EXPECT_EQ(moved->centre[0].y, first->centre[0].y + 1);
    // Four grids are kept: the first stays through two more.
    for (std::int32_t w = 8; w <= 9; ++w) GridFor(Rectangle(w, 5, 30, 30, 20, 20));
    EXPECT_EQ(GridFor(Rectangle(7, 5, 30, 30, 20, 20)), first);
    s.Shape.Kind = ShapeKind::Mask;  // without its flags
    EXPECT_THROW(GridFor(s), std::invalid_argument);
}

TEST(CellGrid, TheRegularCellsAreThoseWithTheFirstCellOfFoursOffsets) {
    // A 4 x 3 rectangle: its inner cells 5 and 6 have four neighbours, each at the same
    // offsets in link order; every border cell has fewer.
    const CellGrid g = BuildSquareGrid({4, 3, 10, 10, 0, 0});
    const RegularCells regular(g);
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(regular.Has(c), c == 5 || c == 6);
        if (!regular.Has(c)) continue;
        for (std::int32_t k = 0; k < 4; ++k) EXPECT_EQ(regular.Across(c, k), g.Links(c)[std::size_t(k)].cell);
    }
    // A ring's cells: none of four, none regular.
    const CellGrid ring = TinyRingGrid();
    const RegularCells none(ring);
    for (std::int32_t c = 0; c < ring.CellCount(); ++c) EXPECT_FALSE(none.Has(c));
}
