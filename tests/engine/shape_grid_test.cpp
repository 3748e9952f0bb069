// The builders of the circle, the hexagon, the triangle and the mask: whole grids of the
// sizes each allows, their openings, and the mask's pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "CircleGrid.h"
#include "GridCache.h"
#include "MaskGrid.h"
#include "ShapeSettingsFor.h"

using namespace pelorin;
using namespace shape_test;

namespace {

double AngleOf(GridPoint from, GridPoint to) { return std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi; }

GridPoint Middle(const GridWall& w) { return {(w.from.x + w.to.x) / 2, (w.from.y + w.to.y) / 2}; }

std::int32_t Sum(const std::vector<std::int32_t>& v) {
    std::int32_t total = 0;
    for (const std::int32_t x : v) total += x;
    return total;
}

}  // namespace

TEST(ShapeGrids, EachBuilderMakesAWholeGridThatFillsItsPictureInsideTheBorders) {
    const struct {
        const char* name;
        MazeSettings settings;
        std::int32_t cells;
    } cases[] = {
        {"circle of 2 rings", Circle(2), 1 + 6 + 12},
        {"circle of 3 rings", Circle(3), 1 + 6 + 12 + 24},
        {"circle of 60 rings", Circle(60), Sum(RingCellCounts(60))},
        {"hexagon of side 2", Polygon(ShapeKind::Hexagon, 2), 7},
        {"hexagon of side 5", Polygon(ShapeKind::Hexagon, 5), 61},
        {"hexagon of side 60", Polygon(ShapeKind::Hexagon, 60), 3 * 60 * 59 + 1},
        {"hexagons 1 x 1", Polygon(ShapeKind::Hexagon, 1, 1), 1},
        {"hexagons 1 x 4", Polygon(ShapeKind::Hexagon, 1, 4), 4},
        {"hexagons 7 x 5", Polygon(ShapeKind::Hexagon, 7, 5), 35},
        {"hexagons 100 x 100", Polygon(ShapeKind::Hexagon, 100, 100), 10000},
        {"triangle of side 2", Polygon(ShapeKind::Triangle, 2), 4},
        {"triangle of side 5", Polygon(ShapeKind::Triangle, 5), 25},
        {"triangle of side 60", Polygon(ShapeKind::Triangle, 60), 3600},
        {"triangles 1 x 1", Polygon(ShapeKind::Triangle, 1, 1), 1},
        {"triangles 4 x 1", Polygon(ShapeKind::Triangle, 4, 1), 4},
        {"triangles 7 x 5", Polygon(ShapeKind::Triangle, 7, 5), 35},
        {"triangles 100 x 100", Polygon(ShapeKind::Triangle, 100, 100), 10000},
        {"mask with a hole", MaskWithHole(9, 9), 81 - 9},
        {"mask of one cell", Masked(1, 1, "#"), 1},
    };
    for (const auto& [name, settings, cells] : cases) {
        SCOPED_TRACE(name);
        const auto grid = BuildGrid(settings);
        const CellGrid& g = *grid;
        EXPECT_EQ(GridProblem(g), "");
        EXPECT_EQ(g.CellCount(), cells);
        // The size found without building the grid is the grid's.
        EXPECT_EQ(g.widthUnits, settings.PictureWidthUnits());
        EXPECT_EQ(g.heightUnits, settings.PictureHeightUnits());
        // The cells reach the borders on every side and never cross them; a picture size
        // is whole units, so the far side may fall short by less than one.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (const GridPoint& p : g.outline) {
            left = std::min(left, p.x);
            top = std::min(top, p.y);
            right = std::max(right, p.x);
            bottom = std::max(bottom, p.y);
        }
        EXPECT_NEAR(left, settings.PicLeft, 1e-9);
        EXPECT_NEAR(top, settings.PicTop, 1e-9);
        EXPECT_LE(right, g.widthUnits - settings.PicLeft + 1e-9);
        EXPECT_GT(right, g.widthUnits - settings.PicLeft - 1);
        EXPECT_LE(bottom, g.heightUnits - settings.PicTop + 1e-9);
        EXPECT_GT(bottom, g.heightUnits - settings.PicTop - 1);
        // Every centre lies in its own cell.
        for (std::int32_t c = 0; c < g.CellCount(); c += std::max(1, g.CellCount() / 50))
            EXPECT_EQ(g.CellAt(g.centre[std::size_t(c)]), c) << c;
    }
}

TEST(ShapeGrids, RingsDoubleOutwardsAndKeepTheirCellsNearSquare) {
    EXPECT_EQ(RingCellCounts(6), (std::vector<std::int32_t>{1, 6, 12, 24, 24, 24, 48}));
    const std::vector<std::int32_t> counts = RingCellCounts(60);
    for (std::size_t k = 1; k < counts.size(); ++k) {
        const std::int32_t ratio = counts[k] / counts[k - 1];
        EXPECT_TRUE(counts[k] % counts[k - 1] == 0 && (ratio == 1 || ratio == 2 || k == 1)) << k;
        // Along the middle of the ring a cell is between half and twice its depth wide.
        const double width = 2 * std::numbers::pi * (double(k) + 0.5) / counts[k];
        EXPECT_GT(width, 0.5) << k;
        EXPECT_LT(width, 2.0) << k;
    }
}

TEST(ShapeGrids, EntranceAndExitOpenWhereEachShapeHasThem) {
    // The circle: the outer ring's cell from 12 o'clock clockwise, opened outwards, to the
    // centre, which has no outer wall.
    for (const std::int32_t rings : {2, 7}) {
        const auto g = BuildGrid(Circle(rings));
        const std::int32_t outer = g->CellCount() - RingCellCounts(rings).back();
        EXPECT_EQ(g->entrance, outer);
        const GridArc* arc = g->ArcOf(g->walls[std::size_t(g->entranceWall)]);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->startDegrees, -90);
        EXPECT_GT(arc->sweepDegrees, 0);
        EXPECT_EQ(arc->radius, (rings + 1) * Circle(rings).WI);
        EXPECT_EQ(g->exit, 0);
        EXPECT_EQ(g->exitWall, -1);
    }
    // Hexagons: the leftmost column's top cell through its north-west side, the rightmost
    // column's bottom cell through its south-east side.
    for (const MazeSettings& s : {Polygon(ShapeKind::Hexagon, 3), Polygon(ShapeKind::Hexagon, 4, 3),
                                  Polygon(ShapeKind::Hexagon, 1, 2)}) {
        const auto g = BuildGrid(s);
        SCOPED_TRACE(g->CellCount());
        const GridPoint in = g->centre[std::size_t(g->entrance)], out = g->centre[std::size_t(g->exit)];
        for (const GridPoint& p : g->centre) {
            EXPECT_TRUE(in.x < p.x - 1e-9 || (in.x < p.x + 1e-9 && in.y <= p.y + 1e-9));
            EXPECT_TRUE(out.x > p.x + 1e-9 || (out.x > p.x - 1e-9 && out.y >= p.y - 1e-9));
        }
        EXPECT_NEAR(AngleOf(in, Middle(g->walls[std::size_t(g->entranceWall)])), -150, 1e-6);
        EXPECT_NEAR(AngleOf(out, Middle(g->walls[std::size_t(g->exitWall)])), 30, 1e-6);
    }
    // Triangles: the first cell of the top row through its left side, the last cell of the
    // bottom row through its right side (facing up or down as the cell points).
    for (const MazeSettings& s : {Polygon(ShapeKind::Triangle, 3), Polygon(ShapeKind::Triangle, 4, 3),
                                  Polygon(ShapeKind::Triangle, 1, 1)}) {
        const auto g = BuildGrid(s);
        SCOPED_TRACE(g->CellCount());
        EXPECT_EQ(g->entrance, 0);
        EXPECT_EQ(g->exit, g->CellCount() - 1);
        const GridPoint in = g->centre[std::size_t(g->entrance)], out = g->centre[std::size_t(g->exit)];
        EXPECT_NEAR(std::abs(AngleOf(in, Middle(g->walls[std::size_t(g->entranceWall)]))), 150, 1e-6);
        EXPECT_NEAR(std::abs(AngleOf(out, Middle(g->walls[std::size_t(g->exitWall)]))), 30, 1e-6);
    }
}

TEST(MaskGrid, KeepsTheLargestPieceJoinedAcrossSides) {
    const struct {
        const char* name;
        std::int32_t columns, rows;
        const char* kept;
        const char* largest;
    } cases[] = {
        // Corners touching do not join; the larger piece wins.
        {"diagonal", 4, 3, "#... .##. .##.", ".... .##. .##."},
        // Of two equal pieces the first row by row.
        {"tie", 5, 1, "##.##", "##..."},
        {"nothing kept", 2, 2, ".. ..", ".. .."},
        {"a ring around a hole", 3, 3, "### #.# ###", "### #.# ###"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LargestPiece(c.columns, c.rows, MaskOf(c.columns, c.rows, c.kept)->kept),
                  MaskOf(c.columns, c.rows, c.largest)->kept);
    }
}

TEST(MaskGrid, OpensTheTopRowsLeftmostAndTheBottomRowsRightmostKeptCell) {
    // The island at the top right is dropped, so the top row that is kept is the second.
    const MazeSettings s = Masked(6, 4,
                                  ".....#"
                                  ".###.."
                                  "##.##."
                                  ".##..#");
    const auto g = BuildGrid(s);
    EXPECT_EQ(GridProblem(*g), "");
    EXPECT_EQ(g->CellCount(), 9);  // the two islands gone
    EXPECT_EQ(g->cellColumn[std::size_t(g->entrance)], 1);
    EXPECT_EQ(g->cellRow[std::size_t(g->entrance)], 1);
    EXPECT_EQ(g->cellColumn[std::size_t(g->exit)], 2);
    EXPECT_EQ(g->cellRow[std::size_t(g->exit)], 3);
    // On its left and on its right: both vertical walls at the cell's sides.
    const GridWall& in = g->walls[std::size_t(g->entranceWall)];
    const GridWall& out = g->walls[std::size_t(g->exitWall)];
    EXPECT_EQ(in.from.x, s.PicLeft + 1 * s.WI);
    EXPECT_EQ(in.to.x, in.from.x);
    EXPECT_EQ(out.from.x, s.PicLeft + 3 * s.WI);
    EXPECT_EQ(out.to.x, out.from.x);
}

TEST(MaskGrid, RefusesAMaskThatLeavesNoCellAndReadsOtherSizesAtTheNearestPosition) {
    EXPECT_THROW(BuildGrid(Masked(3, 2, "... ...")), std::invalid_argument);
    MazeSettings none = Masked(3, 2, "... ...");
    none.Shape.Mask = nullptr;
    EXPECT_THROW(BuildGrid(none), std::invalid_argument);
    // A 2 x 2 mask over 4 x 3 cells.
    EXPECT_EQ(MaskFlagsFor(*MaskOf(2, 2, "#. .#"), 4, 3), MaskOf(4, 3, "##.. ..## ..##")->kept);
}
