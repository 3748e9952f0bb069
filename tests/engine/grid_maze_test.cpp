// The generated maze on its grid: the rectangle's open walls and path read from its own
// generators, the conversions between them, and a shape built by hand grown and drawn end
// to end through the grid's layers.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "GeneratedMaze.h"
#include "GridCache.h"
#include "GridPaths.h"
#include "RecordingCanvas.h"
#include "TinyRingGrid.h"
#include "WallGridConversion.h"
#include "letters.h"
#include "render.h"

using namespace pelorin;
using Lines = std::vector<std::string>;

namespace {

MazeSettings Sized(std::int32_t w, std::int32_t h, AlgorithmCode code) {
    MazeSettings s = DefaultSettings();
    s.W = w;
    s.H = h;
    s.Algorithm = code;
    return s;
}

}  // namespace

TEST(GeneratedMazeGrid, RectangleOpenWallsAndPathAreItsWallGridAndSolution) {
    const struct { std::int32_t w, h; } sizes[] = {{1, 1}, {1, 4}, {5, 3}, {24, 18}};
    for (const auto size : sizes)
        for (const AlgorithmCode code : {algBacktracking, algPrim, algHunt}) {
            SCOPED_TRACE(testing::Message() << size.w << "x" << size.h << ", algorithm " << int(code));
            const GeneratedMaze m = Generate(Sized(size.w, size.h, code), {}, 4);
            const CellGrid& g = *m.Grid;
            ASSERT_EQ(m.Open.size(), g.walls.size());
            // Each flag of the wall grid is its wall's; the outer walls are closed but for
            // the entrance and the exit.
            for (std::int32_t c = 0; c < g.CellCount(); ++c) {
                const WallCell flags =
                    m.Walls[std::size_t(g.cellRow[std::size_t(c)])][std::size_t(g.cellColumn[std::size_t(c)])];
                for (const GridLink& l : g.Links(c)) {
                    if (l.direction == 0) {
                        EXPECT_EQ(m.Open[std::size_t(l.wall)], flags.Right);
                    }
                    if (l.direction == 2) {
                        EXPECT_EQ(m.Open[std::size_t(l.wall)], flags.Down);
                    }
                }
            }
            for (std::size_t w = 0; w < g.walls.size(); ++w) {
                if (g.walls[w].b < 0) {
                    EXPECT_EQ(m.Open[w], std::int32_t(w) == g.entranceWall || std::int32_t(w) == g.exitWall);
                }
            }
            ASSERT_EQ(m.PathCells.size(), m.Solution.size());
            for (std::size_t k = 0; k < m.PathCells.size(); ++k) {
                const TSolutionStep& step = m.Solution[m.Solution.size() - 1 - k];
                EXPECT_EQ(m.PathCells[k], step.Y * size.w + step.X);
            }
            EXPECT_EQ(m.SolutionLength, std::int32_t(m.PathCells.size()));
            // And back: the wall grid and solution list again.
            AAWallExists walls;
            WallsFromOpen(g, m.Open, walls);
            SolutionList solution;
            SolutionFromPath(g, m.PathCells, solution);
            for (std::int32_t r = 0; r < size.h; ++r)
                for (std::int32_t c = 0; c < size.w; ++c) {
                    EXPECT_EQ(walls[std::size_t(r)][std::size_t(c)].Down, m.Walls[std::size_t(r)][std::size_t(c)].Down);
                    EXPECT_EQ(walls[std::size_t(r)][std::size_t(c)].Right,
                              m.Walls[std::size_t(r)][std::size_t(c)].Right);
                }
            ASSERT_EQ(solution.size(), m.Solution.size());
            for (std::size_t k = 0; k < solution.size(); ++k) {
                EXPECT_EQ(solution[k].X, m.Solution[k].X);
                EXPECT_EQ(solution[k].Y, m.Solution[k].Y);
                EXPECT_EQ(solution[k].FromX, m.Solution[k].FromX);
                EXPECT_EQ(solution[k].FromY, m.Solution[k].FromY);
                EXPECT_EQ(solution[k].Dist, m.Solution[k].Dist);
            }
        }
}

TEST(GeneratedMazeGrid, UnknownAlgorithmOnTheRectangleOpensOnlyEntranceAndExit) {
    const GeneratedMaze m = Generate(Sized(3, 2, 200), {}, 1);
    EXPECT_TRUE(m.PathCells.empty());
    std::int32_t open = 0;
    for (const std::uint8_t o : m.Open) open += o;
    EXPECT_EQ(open, 2);
    EXPECT_EQ(m.NextState, 1u);
}

TEST(GeneratedMazeGrid, TheGridIsKeptWhileItsSettingsStay) {
    RandomSource rng;
    GeneratedMaze m;
    MazeSettings s = Sized(10, 10, algHunt);
    GenerateInto(m, s, {}, 1, rng);
    const CellGrid* first = m.Grid.get();
    s.PicPenWidth = 1;
    GenerateInto(m, s, {}, 2, rng);
    EXPECT_EQ(m.Grid.get(), first);
    s.W = 11;
    GenerateInto(m, s, {}, 2, rng);
    EXPECT_EQ(m.Grid->CellCount(), 110);
}

namespace {

// A maze on the hand-made ring grid, as a paint pass grows it.
GeneratedMaze RingMaze(AlgorithmCode code, std::int32_t number, const DisplayOptions& display) {
    RandomSource rng;
    GeneratedMaze m;
    GenerateIntoGrid(m, std::make_shared<CellGrid>(TinyRingGrid()), {code}, display, number, rng);
    return m;
}

std::size_t CountPrefix(const Lines& lines, const std::string& prefix) {
    std::size_t n = 0;
    for (const std::string& l : lines) n += l.starts_with(prefix);
    return n;
}

}  // namespace

TEST(GridShape, GrowsWithoutTheRectanglesFieldsAndDrawsTwoLettersPerCellInCellOrder) {
    DisplayOptions plain;
    const GeneratedMaze m = RingMaze(algHunt, 5, plain);
    EXPECT_FALSE(m.IsRectangle());
    EXPECT_EQ(m.W, 0);
    EXPECT_TRUE(m.Walls.empty());
    EXPECT_TRUE(m.Solution.empty());
    EXPECT_EQ(m.PathCells.front(), 1);
    EXPECT_EQ(m.PathCells.back(), 0);
    EXPECT_EQ(m.SolutionLength, std::int32_t(m.PathCells.size()));

    DisplayOptions letters;
    letters.ShowLetters = letters.ShowMsg = letters.Hilight = true;
    letters.Message = "HI";
    const GeneratedMaze lettered = RingMaze(algHunt, 5, letters);
    EXPECT_EQ(lettered.Open, m.Open);
    ASSERT_EQ(lettered.Letters.size(), 4u);
    // The filler's draws, then two per cell: the letters of a copy of the source, cell by
    // cell, and the message along the path.
    RandomSource copy;
    copy.SetState(m.NextState);
    const std::string fitted = FitMessage("HI", m.SolutionLength, copy);
    EXPECT_EQ(lettered.FittedMessage, fitted);
    std::vector<std::int32_t> position(4, 0);
    for (std::size_t k = 0; k < m.PathCells.size(); ++k) position[std::size_t(m.PathCells[k])] = std::int32_t(k + 1);
    for (std::size_t c = 0; c < 4; ++c) {
        const char random = RandomLetter(copy);
        EXPECT_EQ(lettered.Letters[c].ch, position[c] ? fitted[std::size_t(position[c] - 1)] : random) << c;
    }
    EXPECT_EQ(lettered.NextState, copy.State());
}

TEST(GridShape, WallsAreDrawnExactlyWhereTheGraphHasThemClosed) {
    for (std::int32_t number = 1; number <= 6; ++number) {
        const GeneratedMaze m = RingMaze(algBacktracking, number, {});
        const CellGrid& g = *m.Grid;
        MazeSettings s = DefaultSettings();
        RecordingCanvas rec;
        DrawGridWalls({s, m, 0, 0}, rec, 1);
        Lines expected = {"pen_width 3", "pen_color black", "brush_color white"};
        for (std::size_t w = 0; w < g.walls.size(); ++w) {
            if (m.Open[w]) continue;
            const GridWall& wall = g.walls[w];
            if (const GridArc* arc = g.ArcOf(wall)) {
                expected.push_back("arc 50 50 " + std::to_string(int(arc->radius)) + " " +
                                   std::to_string(int(arc->startDegrees)) + " 120");
            } else {
                expected.push_back("move_to " + std::to_string(std::lround(wall.from.x)) + " " +
                                   std::to_string(std::lround(wall.from.y)));
                expected.push_back("line_to " + std::to_string(std::lround(wall.to.x)) + " " +
                                   std::to_string(std::lround(wall.to.y)));
            }
        }
        EXPECT_EQ(rec.Lines(), expected) << number;
        // A tree of four cells opens three of the six inner walls; of the three outer arcs
        // the entrance is open: five walls stay.
        EXPECT_EQ(CountPrefix(rec.Lines(), "arc ") + CountPrefix(rec.Lines(), "move_to "), 5u);
    }
}

TEST(GridShape, SolutionLineEntersFromOutsideFollowsTheRingAndEndsInTheCentre) {
    // Maze numbers whose path goes straight in (1 -> 0) and round the ring first.
    bool straight = false, round = false;
    for (std::int32_t number = 1; number <= 40 && !(straight && round); ++number) {
        const GeneratedMaze m = RingMaze(algPrim, number, {});
        MazeSettings s = DefaultSettings();
        RecordingCanvas rec;
        DrawGridSolution({s, m, 10, -20}, rec, 2);
        const Lines lines = rec.Lines();
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], "pen_width 6");
        EXPECT_EQ(lines[1], "pen_color gray");
        // Outside the entrance: as far beyond its arc's middle (radius 20 at -30 degrees)
        // as cell 1's centre (radius 15) lies within it, at scale 2, then panned.
        EXPECT_EQ(lines[2], "move_to 153 55");  // 2 x (50 + 25 cos 30), 2 x (50 - 25 sin 30), panned
        EXPECT_EQ(lines[3], "line_to 136 65");  // cell 1's centre, 2 x (50 + 15 cos 30), 2 x 42.5
        // The path ends at the centre, which has no way out.
        EXPECT_EQ(lines.back(), "line_to 110 80");
        if (m.PathCells.size() == 2) {
            straight = true;
            EXPECT_EQ(lines.size(), 5u);
        } else {
            round = true;
            ASSERT_EQ(m.PathCells.size(), 3u);
            ASSERT_EQ(lines.size(), 6u);
            // Along the ring, radius 15 at scale 2, from cell 1's angle to the next cell's:
            // clockwise to cell 2, the other way to cell 3.
            const CanvasOp& arc = rec.ops[4];
            ASSERT_EQ(arc.kind, CanvasOp::Kind::Arc) << lines[4];
            EXPECT_EQ((std::vector<std::int32_t>{arc.v[0], arc.v[1], arc.v[2]}),
                      (std::vector<std::int32_t>{110, 80, 30}));
            EXPECT_NEAR(arc.degrees[0], -30, 1e-9);
            EXPECT_NEAR(arc.degrees[1], m.PathCells[1] == 2 ? 120 : -120, 1e-9);
        }
    }
    EXPECT_TRUE(straight);
    EXPECT_TRUE(round);
}

TEST(GridShape, LettersAreCentredWithTheirHeightFromTheInscribedSize) {
    DisplayOptions display;
    display.ShowLetters = true;
    const GeneratedMaze m = RingMaze(algHunt, 3, display);
    MazeSettings s = DefaultSettings();
    RecordingCanvas rec;
    DrawGridLetters({s, m, 0, 0}, rec, 3);
    const Lines lines = rec.Lines();
    ASSERT_EQ(lines.size(), 4u * 6u);
    // The centre cell: 20 units across, 60 pixels at scale 3, so a font of 20 pixels
    // (12 wide on the recording surface), centred on (150, 150).
    EXPECT_EQ(lines[2], "font_height -20");
    EXPECT_EQ(lines[5], std::string("text_out 144 140 ") + m.Letters[0].ch);
    // A ring cell: 10 units, 30 pixels, a font of 10.
    EXPECT_EQ(lines[8], "font_height -10");
}

TEST(GridShape, DrawLayersTakesTheGridsLayersForOtherShapesOnly) {
    DisplayOptions display;
    display.ShowSolution = true;
    display.IsTraditional = false;  // the box style is the rectangle's
    const GeneratedMaze m = RingMaze(algHunt, 3, display);
    MazeSettings s = DefaultSettings();
    RecordingCanvas layers, walls;
    DrawLayers({s, m, 0, 0}, display, layers, 1);
    DrawGridWalls({s, m, 0, 0}, walls, 1);
    DrawGridSolution({s, m, 0, 0}, walls, 1);
    EXPECT_EQ(layers.Lines(), walls.Lines());
}

TEST(CanvasArc, StraightPiecesStayWithinHalfAPixelAndEndAtTheArcsEnd) {
    EXPECT_EQ(ArcPieces(0, 90), 1);
    EXPECT_EQ(ArcPieces(1, 180), 2);
    EXPECT_EQ(ArcPieces(2000000000, 360), 4096);
    for (const std::int32_t radius : {3, 40, 1000}) {
        RecordingCanvas inner;  // records the pieces the default arc draws
        struct Plain : TCanvas {
            explicit Plain(RecordingCanvas& r) : rec(r) {}
            RecordingCanvas& rec;
            void SetPenWidth(std::int32_t) override {}
            std::int32_t PenWidth() const override { return 1; }
            void SetPenColor(Color) override {}
            void SetBrushColor(Color) override {}
            void SetBrushStyle(BrushStyle) override {}
            void SetFontName(const std::string&) override {}
            void SetFontHeight(std::int32_t) override {}
            void SetFontBold(bool) override {}
            void SetFontColor(Color) override {}
            void MoveTo(std::int32_t x, std::int32_t y) override { rec.MoveTo(x, y); }
            void LineTo(std::int32_t x, std::int32_t y) override { rec.LineTo(x, y); }
            void Polyline(std::span<const CanvasPoint>) override {}
            void Rectangle(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {}
            void TextOut(std::int32_t, std::int32_t, std::string_view) override {}
            std::int32_t TextWidth(std::string_view) override { return 0; }
            std::int32_t TextHeight(std::string_view) override { return 0; }
        } plain(inner);
        plain.Arc(100, 200, radius, -90, 135);
        ASSERT_EQ(std::int32_t(inner.ops.size()), 1 + ArcPieces(radius, 135));
        EXPECT_EQ(inner.Lines().front(), "move_to 100 " + std::to_string(200 - radius));
        const CanvasPoint end = ArcPoint(100, 200, radius, 45);
        EXPECT_EQ(inner.Lines().back(), "line_to " + std::to_string(end.x) + " " + std::to_string(end.y));
        for (std::size_t i = 1; i < inner.ops.size(); ++i) {
            // The middle of each piece lies within half a pixel (and rounding) of the arc.
            const double mx = (inner.ops[i - 1].v[0] + inner.ops[i].v[0]) / 2.0 - 100;
            const double my = (inner.ops[i - 1].v[1] + inner.ops[i].v[1]) / 2.0 - 200;
            EXPECT_NEAR(std::hypot(mx, my), radius, 1.25) << radius << " piece " << i;
        }
    }
}
