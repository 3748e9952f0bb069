// The program state: defaults, the caption, settings correction, the printer scale and
// the paint pass with its guards.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "FailingCanvas.h"
#include "RecordingCanvas.h"
#include "PelorinState.h"

using namespace pelorin;

TEST(PelorinState, FormCreateSetsTheDefaultsAndACaptionWithoutPieces) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreate();
    EXPECT_LE(std::uint32_t(st.MazeNumber), 86399999u);
    EXPECT_EQ(rng.SignedState(), st.MazeNumber);
    EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #" + std::to_string(st.MazeNumber));
    EXPECT_EQ(st.BaseCaption, "Pelorin Generator");
    EXPECT_EQ(std::vector<std::int32_t>({st.View.Zoom, st.Settings.W, st.Settings.H, st.Settings.WI, st.Settings.HI, st.Settings.PicLeft, st.Settings.PicTop, st.Settings.PicTail,
                                         st.Settings.PicPenWidth, st.View.OffsetX, st.View.OffsetY}),
              std::vector<std::int32_t>({1, 24, 18, 36, 36, 23, 23, 3, 3, 0, 0}));
    EXPECT_EQ(st.Settings.Algorithm, algHunt);
    EXPECT_TRUE(st.Settings.AutoCorrect && st.Display.IsTraditional);
    EXPECT_FALSE(st.Display.ShowLetters || st.Display.ShowMsg || st.Display.Hilight || st.Display.ShowSolution || st.AlgorithmsListed ||
                 st.Painting);
    EXPECT_EQ(st.Pass.Walls.size(), 18u);
    EXPECT_EQ(st.Pass.Walls[0].size(), 24u);
    EXPECT_EQ(st.Pass.PathIndex.size(), 18u);
    EXPECT_EQ(st.Pass.PathIndex[17].size(), 24u);
}

TEST(PelorinState, CaptionPieces) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(815);
    st.Pass.SolutionLength = 87;
    const struct { std::int32_t maze, zoom; bool msg; const char* caption; } cases[] = {
        {815, 3, false, "Pelorin Generator - Maze #815 (Solution Length: 87) (Zoom: 3x)"},
        {815, 1, false, "Pelorin Generator - Maze #815 (Solution Length: 87)"},
        {-17, 2, false, "Pelorin Generator - Maze #-17 (Solution Length: 87) (Zoom: 2x)"},
        {-2147483647 - 1, 100, true, "Pelorin Generator - Maze #-2147483648 (Message: ab HI ) (Zoom: 100x)"},
    };
    st.Pass.FittedMessage = "ab HI ";
    for (const auto& c : cases) {
        st.MazeNumber = c.maze;
        st.View.Zoom = c.zoom;
        st.Display.ShowMsg = c.msg;
        st.UpdateCaption();
        EXPECT_EQ(st.Caption, c.caption);
    }
}

TEST(PelorinState, CorrectSettingsOnlyLowers) {
    const struct { bool traditional; std::int32_t wi, hi, pen, tail, wantPen, wantTail; } cases[] = {
        {true, 36, 36, 30, 10, 18, 6},
        {false, 36, 36, 30, 10, 6, 6},
        {false, 5, 36, 3, 3, 0, 0},
        {true, 10, 10, 20, 3, 5, 1},
        {true, 6, 6, 1, 0, 1, 0},
        {false, 6, 6, 1, 0, 1, 0},
        {true, 40, 8, 9, 9, 4, 1},  // the second dimension lowers further
        {false, 36, 30, 3, 10, 3, 5},  // the tail limit from a lower height
    };
    for (const auto& c : cases) {
        RandomSource rng;
        PelorinState st(rng);
        st.FormCreateWithMaze(0);
        st.Display.IsTraditional = c.traditional;
        st.Settings.WI = c.wi;
        st.Settings.HI = c.hi;
        st.Settings.PicPenWidth = c.pen;
        st.Settings.PicTail = c.tail;
        st.CorrectSettings();
        EXPECT_EQ(st.Settings.PicPenWidth, c.wantPen) << c.wi << "x" << c.hi;
        EXPECT_EQ(st.Settings.PicTail, c.wantTail) << c.wi << "x" << c.hi;
    }
}

TEST(PelorinState, PrinterScale) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(0);
    EXPECT_EQ(PrinterScale(st.Settings, 4800, 6360), 5);
    EXPECT_EQ(PrinterScale(st.Settings, 909, 6360), 0);
    EXPECT_EQ(PrinterScale(st.Settings, 9583, 13699), 10);
    st.Settings.W = 100;
    st.Settings.WI = 100;
    EXPECT_EQ(PrinterScale(st.Settings, 9999, 13699), 0);
}

TEST(PaintPass, SameNumberSamePictureAndSameSuccessor) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(123456789);
    st.Display.ShowLetters = st.Display.ShowSolution = true;
    RecordingCanvas first, second;
    st.DrawMaze(first, 2);
    const auto after = rng.State();
    st.DrawMaze(second, 2);
    EXPECT_EQ(first.Lines(), second.Lines());
    EXPECT_EQ(rng.State(), after);
    EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #123456789 (Solution Length: " + std::to_string(st.Pass.SolutionLength) + ")");
}

TEST(PaintPass, NumbersThePathAndReleasesIt) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(4);
    st.Settings.W = 4;
    st.Settings.H = 3;
    st.Settings.Algorithm = algPrim;
    st.ResizeGrids();
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);
    EXPECT_TRUE(st.Pass.Solution.empty());
    EXPECT_EQ(st.Pass.SolutionLength, 6);
    // (0,0) (1,0) (2,0) (2,1) (2,2) (3,2)
    const std::vector<std::vector<std::int32_t>> expected = {{1, 2, 3, 0}, {0, 0, 4, 0}, {0, 0, 5, 6}};
    EXPECT_EQ(st.Pass.PathIndex, expected);
    EXPECT_EQ(rng.State(), 762536678u);
    EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #4 (Solution Length: 6)");
}

TEST(PaintPass, LettersAndMessageChangeTheSuccessor) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(123456789);
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);
    const auto plain = rng.State();
    st.Display.ShowLetters = true;
    st.DrawMaze(rec, 1);
    const auto withLetters = rng.State();
    st.Display.Message = "HI";
    st.Display.ShowMsg = true;
    st.DrawMaze(rec, 1);
    const auto withMessage = rng.State();
    EXPECT_NE(plain, withLetters);
    EXPECT_NE(withLetters, withMessage);
    st.Display.Hilight = st.Display.ShowSolution = true;  // take no draws
    st.Display.IsTraditional = false;
    st.DrawMaze(rec, 1);
    EXPECT_EQ(rng.State(), withMessage);
}

TEST(PaintPass, TheMessageIsFittedWhenShownEvenWithTheLettersHidden) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(815);
    st.Display.Message = "HI";
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);
    const std::uint32_t afterGeneration = rng.State();
    const std::int32_t L = st.Pass.SolutionLength;
    ASSERT_GT(L, 4);

    st.Display.ShowMsg = true;  // letters stay hidden
    st.DrawMaze(rec, 1);
    ASSERT_EQ(st.Pass.FittedMessage.size(), std::size_t(L));
    EXPECT_NE(st.Pass.FittedMessage.find(" HI "), std::string::npos);
    EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #815 (Message: " + st.Pass.FittedMessage + ")");
    // The filler takes two draws for each of its L - 4 characters, and nothing else draws.
    RandomSource expected;
    expected.SetState(afterGeneration);
    for (std::int32_t i = 0; i < 2 * (L - 4); ++i) expected.NextFloat();
    EXPECT_EQ(rng.State(), expected.State());
}

namespace {

// Tries to start a nested pass the first time the pen is set.
class ReentrantCanvas : public RecordingCanvas {
public:
    explicit ReentrantCanvas(PelorinState& st) : st_(st) {}
    void SetPenWidth(std::int32_t w) override {
        if (!nested_) {
            nested_ = true;
            nestedOps_ = ops.size();
            st_.DrawMaze(*this, 1);
            nestedOps_ = ops.size() - nestedOps_;
        }
        RecordingCanvas::SetPenWidth(w);
    }
    std::size_t nestedOps_ = 0;

private:
    PelorinState& st_;
    bool nested_ = false;
};

}  // namespace

TEST(PaintPass, AFailingLayerStillReleasesThePathAndRebuildsTheCaption) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(77);
    FailingCanvas canvas(nullptr, [] { throw std::runtime_error("surface lost"); });
    EXPECT_THROW(st.DrawMaze(canvas, 1), std::runtime_error);
    EXPECT_FALSE(st.Painting);
    EXPECT_TRUE(st.Pass.Solution.empty());
    EXPECT_GT(st.Pass.SolutionLength, 0);
    EXPECT_EQ(st.Caption, "Pelorin Generator - Maze #77 (Solution Length: " + std::to_string(st.Pass.SolutionLength) + ")");
    RecordingCanvas ok;  // and the next pass runs normally
    st.DrawMaze(ok, 1);
    EXPECT_FALSE(ok.ops.empty());
}

TEST(PaintPass, ANestedCallDoesNothing) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(77);
    st.Display.ShowLetters = true;
    RecordingCanvas plain;
    st.DrawMaze(plain, 1);
    const auto successor = rng.State();

    ReentrantCanvas reentrant(st);
    st.DrawMaze(reentrant, 1);
    EXPECT_EQ(reentrant.nestedOps_, 0u);
    EXPECT_EQ(reentrant.Lines(), plain.Lines());
    EXPECT_EQ(rng.State(), successor);
    EXPECT_FALSE(st.Painting);
}

TEST(PaintPass, UnknownAlgorithmDrawsAnEmptyMaze) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(9);
    st.Settings.Algorithm = 200;
    st.Display.ShowSolution = st.Display.ShowLetters = true;
    RecordingCanvas rec;
    st.DrawMaze(rec, 1);
    EXPECT_EQ(st.Pass.SolutionLength, 0);
}
