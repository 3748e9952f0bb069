// Mazes of every shape: grown by every algorithm on a table of sizes, and their walls drawn
// as the cell graph has them, cells regular and ring walls true arcs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "CircleGrid.h"
#include "GeneratedMaze.h"
#include "MessageGrowth.h"
#include "ShapeTable.h"
#include "RecordingCanvas.h"
#include "WallGridConversion.h"
#include "ShapeSettingsFor.h"
#include "GridMazeExpectations.h"
#include "render.h"

using namespace pelorin;
using namespace shape_test;

namespace {

struct ShapeCase {
    const char* name;
    MazeSettings settings;
};

// The smallest size each shape allows, an odd one and the largest.
std::vector<ShapeCase> ShapeSizes() {
    return {
        {"circle 2", Circle(2)},
        {"circle 7", Circle(7)},
        {"circle 60", Circle(60)},
        {"hexagon 2", Polygon(ShapeKind::Hexagon, 2)},
        {"hexagon 5", Polygon(ShapeKind::Hexagon, 5)},
        {"hexagon 60", Polygon(ShapeKind::Hexagon, 60)},
        {"hexagons 1 x 1", Polygon(ShapeKind::Hexagon, 1, 1)},
        {"hexagons 7 x 5", Polygon(ShapeKind::Hexagon, 7, 5)},
        {"hexagons 100 x 100", Polygon(ShapeKind::Hexagon, 100, 100)},
        {"triangle 2", Polygon(ShapeKind::Triangle, 2)},
        {"triangle 5", Polygon(ShapeKind::Triangle, 5)},
        {"triangle 60", Polygon(ShapeKind::Triangle, 60)},
        {"triangles 1 x 1", Polygon(ShapeKind::Triangle, 1, 1)},
        {"triangles 7 x 5", Polygon(ShapeKind::Triangle, 7, 5)},
        {"triangles 100 x 100", Polygon(ShapeKind::Triangle, 100, 100)},
        {"mask of one cell", Masked(1, 1, "#")},
        {"mask 7 x 5", MaskWithHole(7, 5)},
        {"mask 100 x 100", MaskWithHole(100, 100)},
    };
}

}  // namespace

TEST(ShapeMazes, EveryShapeAndAlgorithmGrowsASpanningTreeWithItsPathLettersAndMessage) {
    DisplayOptions display;
    display.ShowLetters = display.ShowMsg = display.Hilight = true;
    display.Message = "HI";
    for (const auto& [name, base] : ShapeSizes())
        for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
            if (!Contains(algorithm.shapes, base.Shape.Kind)) continue;
            SCOPED_TRACE(testing::Message() << name << ", " << algorithm.name);
            MazeSettings s = base;
            s.Algorithm = algorithm.code;
            const GeneratedMaze m = Generate(s, display, 20260520);
            const CellGrid& g = *m.Grid;
            ASSERT_EQ(g.shape, s.Shape.Kind);
            ASSERT_NO_FATAL_FAILURE(ExpectSpanningTreeWithPath(g, m.Open, m.PathCells));
            EXPECT_EQ(m.SolutionLength, std::int32_t(m.PathCells.size()));
            // One letter per cell; the fitted message lies along the path.
            ASSERT_EQ(m.Letters.size(), std::size_t(g.CellCount()));
            ASSERT_EQ(m.FittedMessage.size(), m.PathCells.size());
            if (m.PathCells.size() >= 2) {
                EXPECT_NE(m.FittedMessage.find("HI"), std::string::npos);
            }
            for (std::size_t k = 0; k < m.PathCells.size(); ++k)
                EXPECT_EQ(m.Letters[std::size_t(m.PathCells[k])].ch, m.FittedMessage[k]) << k;
            // The same number, the same maze; another number, another maze.
            const GeneratedMaze again = Generate(s, display, 20260520);
            EXPECT_EQ(again.Open, m.Open);
            EXPECT_EQ(again.NextState, m.NextState);
            if (g.CellCount() > 4) {
                EXPECT_NE(Generate(s, display, 20260521).Open, m.Open);
            }
        }
}

TEST(ShapeGeometry, WallsAreDrawnExactlyWhereTheGraphHasThemClosed) {
    const std::int32_t scale = 3, ox = 7, oy = -5;
    for (const auto& [name, s] : {ShapeCase{"circle", Circle(4)}, ShapeCase{"hexagon", Polygon(ShapeKind::Hexagon, 3)},
                                  ShapeCase{"triangles", Polygon(ShapeKind::Triangle, 5, 4)},
                                  ShapeCase{"mask", MaskWithHole(6, 6)}}) {
        SCOPED_TRACE(name);
        const GeneratedMaze m = Generate(s, {}, 99);
        const CellGrid& g = *m.Grid;
        RecordingCanvas rec;
        DrawGridWalls({s, m, ox, oy}, rec, scale);
        const auto px = [&](double units, std::int32_t offset) { return std::int32_t(std::lround(scale * units)) + offset; };
        std::size_t at = 0;
        while (at < rec.ops.size() && rec.ops[at].kind != CanvasOp::Kind::MoveTo && rec.ops[at].kind != CanvasOp::Kind::Arc) ++at;
        for (std::size_t w = 0; w < g.walls.size(); ++w) {
            if (m.Open[w]) continue;
            const GridWall& wall = g.walls[w];
            ASSERT_LT(at, rec.ops.size());
            if (const GridArc* arc = g.ArcOf(wall)) {
                const CanvasOp& op = rec.ops[at++];
                ASSERT_EQ(op.kind, CanvasOp::Kind::Arc) << w;
                EXPECT_EQ(op.v[0], px(arc->centre.x, ox));
                EXPECT_EQ(op.v[1], px(arc->centre.y, oy));
                EXPECT_EQ(op.v[2], px(arc->radius, 0));
                EXPECT_EQ(op.degrees[0], arc->startDegrees);
                EXPECT_EQ(op.degrees[1], arc->sweepDegrees);
            } else {
                const CanvasOp& move = rec.ops[at++];
                const CanvasOp& line = rec.ops[at++];
                ASSERT_EQ(move.kind, CanvasOp::Kind::MoveTo) << w;
                ASSERT_EQ(line.kind, CanvasOp::Kind::LineTo) << w;
                EXPECT_EQ(move.v[0], px(wall.from.x, ox));
                EXPECT_EQ(move.v[1], px(wall.from.y, oy));
                EXPECT_EQ(line.v[0], px(wall.to.x, ox));
                EXPECT_EQ(line.v[1], px(wall.to.y, oy));
            }
        }
        EXPECT_EQ(at, rec.ops.size());
    }
}

namespace {

// The lengths and directions (degrees, 0 east, clockwise) of the drawn segments.
struct Segment {
    double length, degrees;
};
std::vector<Segment> DrawnSegments(const RecordingCanvas& rec) {
    std::vector<Segment> out;
    for (std::size_t i = 0; i + 1 < rec.ops.size(); ++i)
        if (rec.ops[i].kind == CanvasOp::Kind::MoveTo && rec.ops[i + 1].kind == CanvasOp::Kind::LineTo) {
            const double dx = rec.ops[i + 1].v[0] - rec.ops[i].v[0], dy = rec.ops[i + 1].v[1] - rec.ops[i].v[1];
            out.push_back({std::hypot(dx, dy), std::atan2(dy, dx) * 180 / std::numbers::pi});
        }
    return out;
}

// Every corner of every cell: its sides' lengths and the turn between them.
void ExpectRegularCells(const CellGrid& g, std::size_t corners, double side) {
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        const auto outline = g.Outline(c);
        ASSERT_EQ(outline.size(), corners) << c;
        for (std::size_t k = 0; k < corners; ++k) {
            const GridPoint p = outline[k], q = outline[(k + 1) % corners], r = outline[(k + 2) % corners];
            EXPECT_NEAR(std::hypot(q.x - p.x, q.y - p.y), side, 1e-9) << c;
            // The turn between two sides is the outside angle: 60 degrees for hexagons
            // (120 inside), 120 for triangles (60 inside).
            const double a = std::atan2(q.y - p.y, q.x - p.x), b = std::atan2(r.y - q.y, r.x - q.x);
            double turn = std::abs(std::remainder(b - a, 2 * std::numbers::pi)) * 180 / std::numbers::pi;
            EXPECT_NEAR(turn, 360.0 / double(corners), 1e-9) << c;
        }
    }
}

}  // namespace

TEST(ShapeGeometry, HexagonsAreRegularAndTrianglesEquilateralAsDrawn) {
    const std::int32_t scale = 10;
    for (const MazeSettings& base :
         {Polygon(ShapeKind::Hexagon, 4), Polygon(ShapeKind::Hexagon, 5, 4), Polygon(ShapeKind::Triangle, 4),
          Polygon(ShapeKind::Triangle, 5, 4)}) {
        MazeSettings s = base;
        s.WI = 60;
        const bool hexagon = s.Shape.Kind == ShapeKind::Hexagon;
        SCOPED_TRACE(hexagon ? "hexagons" : "triangles");
        const double side = hexagon ? s.WI / std::numbers::sqrt3 : s.WI;
        const GeneratedMaze m = Generate(s, {}, 5);
        ExpectRegularCells(*m.Grid, hexagon ? 6 : 3, side);
        RecordingCanvas rec;
        DrawGridWalls({s, m, 0, 0}, rec, scale);
        const std::vector<Segment> drawn = DrawnSegments(rec);
        ASSERT_FALSE(drawn.empty());
        // Each wall as drawn is one side (its ends rounded to whole pixels) in one of the
        // six directions of a side.
        for (const Segment& seg : drawn) {
            EXPECT_NEAR(seg.length, side * scale, 1.5);
            EXPECT_NEAR(std::remainder(seg.degrees, 60.0), 0.0, 0.3) << seg.degrees;
        }
    }
}

TEST(ShapeGeometry, RingWallsAreArcsOfTheRingsRadiiAndSidesPointAtTheCentre) {
    MazeSettings s = Circle(6);
    s.WI = 20;
    const std::int32_t scale = 4;
    const GeneratedMaze m = Generate(s, {}, 11);
    const std::vector<std::int32_t> counts = RingCellCounts(6);
    RecordingCanvas rec;
    DrawGridWalls({s, m, 0, 0}, rec, scale);
    const double cx = scale * m.Grid->ringCentre.x, cy = scale * m.Grid->ringCentre.y;
    std::size_t arcs = 0;
    for (std::size_t i = 0; i < rec.ops.size(); ++i) {
        const CanvasOp& op = rec.ops[i];
        if (op.kind == CanvasOp::Kind::Arc) {
            ++arcs;
            EXPECT_EQ(op.v[0], cx);
            EXPECT_EQ(op.v[1], cy);
            // The radius is a ring's edge: k cell widths; the sweep one cell of the ring
            // outside that edge (or, for the outer edge, inside it).
            ASSERT_EQ(op.v[2] % (scale * s.WI), 0);
            const std::int32_t k = op.v[2] / (scale * s.WI);
            ASSERT_TRUE(k >= 1 && k <= 7) << k;
            EXPECT_DOUBLE_EQ(op.degrees[1], 360.0 / counts[std::size_t(std::min(k, 6))]);
        } else if (op.kind == CanvasOp::Kind::MoveTo) {
            const CanvasOp& to = rec.ops[i + 1];
            const double r0 = std::hypot(op.v[0] - cx, op.v[1] - cy), r1 = std::hypot(to.v[0] - cx, to.v[1] - cy);
            EXPECT_NEAR(r1 - r0, scale * s.WI, 1.5);
            // On a line through the centre: the cross product of the two radii is near 0.
            const double cross = (op.v[0] - cx) * (to.v[1] - cy) - (op.v[1] - cy) * (to.v[0] - cx);
            EXPECT_LT(std::abs(cross) / (r0 * r1), 0.01);
        }
    }
    EXPECT_GT(arcs, 0u);
}

TEST(MaskBoxes, AMaskKeepingEveryCellDrawsTheRectanglesBoxesAndAHoleDrawsNone) {
    MazeSettings s = Masked(5, 4, std::string(20, '#'));
    s.PicTail = 2;
    for (const std::uint32_t number : {1u, 2u, 3u}) {
        GeneratedMaze mask = Generate(s, {}, std::int32_t(number));
        // The rectangle's box style on the same passages, as its wall grid.
        GeneratedMaze rectangle;
        rectangle.W = s.W;
        rectangle.H = s.H;
        WallsFromOpen(*mask.Grid, mask.Open, rectangle.Walls);
        RecordingCanvas own, boxes;
        DrawBoxes({s, rectangle, 4, 9}, own, 2);
        DrawGridBoxes({s, mask, 4, 9}, boxes, 2);
        EXPECT_EQ(boxes.Lines(), own.Lines()) << number;
    }
    // A hole: a box per kept cell, an opening (a white rectangle) per passage, the
    // entrance and the exit.
    const MazeSettings holed = MaskWithHole(6, 6);
    const GeneratedMaze m = Generate(holed, {}, 7);
    RecordingCanvas rec;
    DisplayOptions box;
    box.IsTraditional = false;
    DrawLayers({holed, m, 0, 0}, box, rec, 1);
    std::size_t squares = 0, openings = 0;
    for (const CanvasOp& op : rec.ops) {
        squares += op.kind == CanvasOp::Kind::Polyline;
        openings += op.kind == CanvasOp::Kind::Rectangle;
    }
    EXPECT_EQ(squares, std::size_t(m.Grid->CellCount()));
    EXPECT_EQ(openings, std::size_t(m.Grid->CellCount() - 1 + 2));
    // Hexagons have no boxes: the box style draws their walls.
    const MazeSettings hex = Polygon(ShapeKind::Hexagon, 3);
    const GeneratedMaze h = Generate(hex, {}, 7);
    RecordingCanvas layers, walls;
    DrawLayers({hex, h, 0, 0}, box, layers, 1);
    DrawGridWalls({hex, h, 0, 0}, walls, 1);
    EXPECT_EQ(layers.Lines(), walls.Lines());
}

TEST(ShapeMazes, OnlyShapesOfColumnsAndRowsGrowForALongerPath) {
    const DisplayOptions display;
    RandomSource rng;
    for (const MazeSettings& s : {Circle(2), Polygon(ShapeKind::Triangle, 3), Polygon(ShapeKind::Hexagon, 2, 2)}) {
        MazeSettings grown = s;
        GeneratedMaze maze = Generate(s, display, 8);
        const bool fits = GrowUntilPathFits(maze, grown, display, 8, 40, rng);
        SCOPED_TRACE(ShapeOf(s.Shape.Kind).name);
        if (UsesColumnsAndRows(s.Shape)) {
            EXPECT_TRUE(fits);
            EXPECT_GT(grown.W, s.W);
            EXPECT_GE(maze.SolutionLength, 40);
        } else {
            EXPECT_FALSE(fits);
            EXPECT_EQ(grown, s);
            EXPECT_EQ(LargestGrownSize(s), s);
        }
    }
}
