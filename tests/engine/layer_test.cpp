// The drawing layers against a recording surface: the exact operations, in order.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "PelorinState.h"
#include "RecordingCanvas.h"

using namespace pelorin;
using Lines = std::vector<std::string>;

namespace {

// A state with default settings and the given grid, every passage closed.
PelorinState Fixture(std::int32_t w, std::int32_t h, RandomSource& rng) {
    PelorinState st(rng);
    st.FormCreateWithMaze(1);
    st.Settings.W = w;
    st.Settings.H = h;
    st.ResizeGrids();
    return st;
}

Lines Tail(const Lines& all, std::size_t from) { return Lines(all.begin() + long(from), all.end()); }

}  // namespace

TEST(DrawTraditional, OneCellShowsTopAndBottomOnly) {
    RandomSource rng;
    PelorinState st = Fixture(1, 1, rng);
    RecordingCanvas rec;
    DrawTraditional(st.Layers(), rec, 1);
    EXPECT_EQ(rec.Lines(), (Lines{"pen_width 3", "pen_color black", "brush_color white", "move_to 23 59",
                                  "line_to 23 59", "line_to 59 59", "move_to 59 23", "line_to 59 23",
                                  "line_to 23 23"}));
}

TEST(DrawTraditional, WallsAtScaleTwoWithOddCellAndNegativeOffset) {
    RandomSource rng;
    PelorinState st = Fixture(3, 2, rng);
    st.Settings.WI = 35;
    st.View.OffsetX = -5;
    st.View.OffsetY = 7;
    // The 3 by 2 maze of maze number 1: rights open in row 0 and row 1 except the last
    // column, the down passage open only below (2, 0).
    st.Pass.Walls = {{{0, 1}, {0, 1}, {1, 0}}, {{0, 1}, {0, 1}, {0, 0}}};
    RecordingCanvas rec;
    DrawTraditional(st.Layers(), rec, 2);
    EXPECT_EQ(rec.Lines(), (Lines{"pen_width 6", "pen_color black", "brush_color white",
                                  "move_to 41 125", "line_to 41 197", "line_to 251 197",
                                  "move_to 251 125", "line_to 251 53", "line_to 41 53",
                                  "move_to 41 125", "line_to 111 125",     // below (0, 0)
                                  "move_to 111 125", "line_to 181 125"}));  // below (1, 0)
}

TEST(DrawTraditional, ClosedCellsDrawBelowAndRightButNeverOnTheOutline) {
    RandomSource rng;
    PelorinState st = Fixture(2, 2, rng);  // every passage closed
    RecordingCanvas rec;
    DrawTraditional(st.Layers(), rec, 1);
    EXPECT_EQ(Tail(rec.Lines(), 9), (Lines{"move_to 23 59", "line_to 59 59",    // (0,0) below
                                           "move_to 59 23", "line_to 59 59",    // (0,0) right
                                           "move_to 59 59", "line_to 95 59",    // (1,0) below
                                           "move_to 59 59", "line_to 59 95"})); // (0,1) right
}

TEST(DrawTraditional, ScaleZeroCollapsesOntoTheOffsetPoint) {
    RandomSource rng;
    PelorinState st = Fixture(2, 1, rng);
    st.View.OffsetX = -4;
    st.View.OffsetY = 9;
    RecordingCanvas rec;
    DrawTraditional(st.Layers(), rec, 0);
    const Lines lines = rec.Lines();
    EXPECT_EQ(lines[0], "pen_width 0");
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_TRUE(lines[i].ends_with(" -4 9")) << lines[i];
}

TEST(DrawTraditional, CoordinatesWrapAroundInsteadOfOverflowing) {
    RandomSource rng;
    PelorinState st = Fixture(100, 100, rng);
    st.Settings.WI = st.Settings.HI = 100;
    st.View.OffsetX = INT_MAX;
    st.View.OffsetY = INT_MIN;
    RecordingCanvas rec;
    DrawTraditional(st.Layers(), rec, 100);
    // X0 = 100*23 + INT_MAX wraps to INT_MIN + 2299.
    EXPECT_EQ(rec.Lines()[3], "move_to " + std::to_string(INT_MIN + 2299) + " " + std::to_string(INT_MIN + 2300 + 10000));
}

TEST(DrawBoxes, OneCellHasItsEntranceAndExitCut) {
    RandomSource rng;
    PelorinState st = Fixture(1, 1, rng);
    RecordingCanvas rec;
    DrawBoxes(st.Layers(), rec, 1);
    EXPECT_EQ(rec.Lines(), (Lines{"pen_width 3", "pen_color black", "brush_color white",
                                  "polyline 23,23 23,59 59,59 59,23 23,23",
                                  "pen_color white", "brush_color white",
                                  // entrance: right opening of the cell left of (0, 0)
                                  "rectangle 20 35 26 47", "pen_color black", "move_to 20 35", "line_to 26 35",
                                  "move_to 20 47", "line_to 26 47", "pen_color white",
                                  // exit
                                  "rectangle 56 35 62 47", "pen_color black", "move_to 56 35", "line_to 62 35",
                                  "move_to 56 47", "line_to 62 47", "pen_color white"}));
}

TEST(DrawBoxes, BottomOpeningSitsLeftOfCentreForOddThirdsAndTailsMayBeEmpty) {
    RandomSource rng;
    PelorinState st = Fixture(1, 2, rng);
    st.Settings.WI = 38;  // A = 12, far end 24, not 25
    st.Settings.PicTail = 0;
    st.Pass.Walls[0][0].Down = 1;
    st.Pass.Walls[1][0].Down = 1;  // the last row's flags are never looked at
    RecordingCanvas rec;
    DrawBoxes(st.Layers(), rec, 1);
    const Lines lines = rec.Lines();
    ASSERT_GE(lines.size(), 15u);
    EXPECT_EQ(Lines(lines.begin() + 7, lines.begin() + 14),
              (Lines{"rectangle 35 56 47 62", "pen_color black", "move_to 35 59", "line_to 35 59",
                     "move_to 47 59", "line_to 47 59", "pen_color white"}));
    EXPECT_EQ(lines[14], "rectangle 20 35 26 47");  // the entrance follows directly
}

TEST(DrawBoxes, OpeningRectangleReadsThePenWidthBackFromTheSurface) {
    RandomSource rng;
    PelorinState st = Fixture(1, 1, rng);
    st.Settings.PicPenWidth = 0;
    RecordingCanvas rec;
    DrawBoxes(st.Layers(), rec, 3);  // pen 0 at any scale
    EXPECT_EQ(rec.Lines()[6], "rectangle 69 105 69 141");
}

TEST(DrawSolution, EmptyPathLeavesTheSurfaceUntouched) {
    RandomSource rng;
    PelorinState st = Fixture(2, 2, rng);
    RecordingCanvas rec;
    DrawSolution(st.Layers(), rec, 1);
    EXPECT_TRUE(rec.ops.empty());
}

TEST(DrawSolution, RunsFromOutsideTheEntranceThroughEveryCentreToOutsideTheExit) {
    RandomSource rng;
    PelorinState st = Fixture(2, 2, rng);
    st.Settings.WI = 35;  // centre 17 units right of the left side
    st.Pass.Solution = {{1, 1, 0, 1, 2}, {0, 1, 0, 0, 1}, {0, 0, -1, -1, 0}};
    RecordingCanvas rec;
    DrawSolution(st.Layers(), rec, 1);
    EXPECT_EQ(rec.Lines(), (Lines{"pen_width 3", "pen_color gray", "move_to 5 41", "line_to 40 41",
                                  "line_to 40 77", "line_to 75 77", "line_to 110 77"}));
}

// What one surface draws between the layers comes after the walls and the solution line and
// before the letters, once a pass, whichever layers are shown; the layers stay as they were.
TEST(DrawLayers, UnderLettersComesBetweenTheSolutionAndTheLetters) {
    for (const bool letters : {true, false}) {
        SCOPED_TRACE(letters ? "letters shown" : "letters hidden");
        RandomSource rng;
        PelorinState st = Fixture(6, 5, rng);
        st.Display.ShowSolution = true;
        st.Display.ShowLetters = letters;

        RecordingCanvas plain;
        st.DrawMaze(plain, 2);
        const auto next = rng.State();
        st.Display.ShowLetters = false;
        RecordingCanvas below;
        st.DrawMaze(below, 2);
        st.Display.ShowLetters = letters;

        RecordingCanvas rec;
        std::vector<std::size_t> calls;
        st.DrawMaze(rec, 2, [&](const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
            EXPECT_EQ(&canvas, &rec);
            EXPECT_EQ(scale, 2);
            EXPECT_EQ(&in.maze, &st.Pass);
            calls.push_back(rec.ops.size());
        });
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], below.ops.size());  // the walls and the solution line, and nothing else yet
        EXPECT_EQ(rec.Lines(), plain.Lines());
        EXPECT_GT(rec.ops.size(), letters ? below.ops.size() + 30 : 0);
        EXPECT_EQ(rng.State(), next);
    }
}
