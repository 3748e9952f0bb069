// Whole paint passes on QtCanvas: recording between pass and surface changes nothing,
// and culling changes nothing of what is visible.
#include <gtest/gtest.h>

#include "ImageProbe.h"
#include "PelorinState.h"
#include "RecordingCanvas.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

struct Pass {
    bool box;
    std::int32_t zoom;
};
void PrintTo(const Pass& p, std::ostream* os) { *os << (p.box ? "box" : "traditional") << " zoom " << p.zoom; }

PelorinState& Configured(PelorinState& st, bool box) {
    st.FormCreateWithMaze(20240601);
    st.Display.IsTraditional = !box;
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = true;
    st.Display.Message = "PELORIN";
    return st;
}

class WholePass : public ::testing::TestWithParam<Pass> {
protected:
    void SetUp() override {
        Configured(st, GetParam().box);
        zoom = GetParam().zoom;
        w = st.Settings.PictureWidthUnits() * zoom;
        h = st.Settings.PictureHeightUnits() * zoom;
    }
    RandomSource rng;
    PelorinState st{rng};
    std::int32_t zoom = 1;
    int w = 0, h = 0;
};

TEST_P(WholePass, RecordedAndPlainPassesPaintTheSameImage) {
    const QImage plain = Drawn(w, h, [&](QtCanvas& cv) { st.DrawMaze(cv, zoom); });
    const QImage recorded = Drawn(w, h, [&](QtCanvas& cv) {
        RecordingCanvas rec(&cv);
        st.DrawMaze(rec, zoom);
        EXPECT_FALSE(rec.ops.empty());
    });
    EXPECT_EQ(plain, recorded);
}

TEST_P(WholePass, APannedViewIsACutOfTheWholePicture) {
    const QImage whole = Drawn(w, h, [&](QtCanvas& cv) { st.DrawMaze(cv, zoom); });
    const QRect window(w / 3, h / 4, w / 3, h / 3);
    st.View.OffsetX = -window.x();
    st.View.OffsetY = -window.y();
    const QImage panned = Drawn(window.width(), window.height(), [&](QtCanvas& cv) { st.DrawMaze(cv, zoom); });
    EXPECT_EQ(panned, whole.copy(window));
}

INSTANTIATE_TEST_SUITE_P(Styles, WholePass,
                         ::testing::Values(Pass{false, 1}, Pass{true, 1}, Pass{false, 3}, Pass{true, 2}),
                         [](const auto& info) {
                             return std::string(info.param.box ? "Box" : "Traditional") + "Zoom" +
                                    std::to_string(info.param.zoom);
                         });

TEST(QtCanvasPass, AScaleOfZeroAndAHugeOffsetDrawSafely) {
    RandomSource rng;
    PelorinState st(rng);
    Configured(st, true);
    for (const auto& [scale, offset] : {std::pair{0, 0}, std::pair{100, INT32_MIN}, std::pair{100, INT32_MAX}}) {
        st.View.OffsetX = st.View.OffsetY = offset;
        const QImage img = Drawn(64, 64, [&](QtCanvas& cv) { st.DrawMaze(cv, scale); });
        EXPECT_FALSE(st.Painting);
        EXPECT_EQ(img.size(), QSize(64, 64));
    }
}

// Letters are drawn with a clear brush, so they never cut the solution line beneath them:
// every pixel of the line as drawn without letters is still gray or covered by ink.
TEST(QtCanvasPass, LettersLeaveTheSolutionLineWhole) {
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(815);
    st.Display.ShowSolution = true;
    const int w = st.Settings.PictureWidthUnits(), h = st.Settings.PictureHeightUnits();
    const QImage line = Drawn(w, h, [&](QtCanvas& cv) { st.DrawMaze(cv, 1); });
    st.Display.ShowLetters = true;
    const QImage lettered = Drawn(w, h, [&](QtCanvas& cv) { st.DrawMaze(cv, 1); });
    int linePixels = 0, whitened = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (Px(line, x, y) == kGray) {
                ++linePixels;
                if (Px(lettered, x, y) == kWhite) ++whitened;
            }
    EXPECT_GT(linePixels, 1000);
    EXPECT_EQ(whitened, 0);
}

}  // namespace
