// Where the picture lies in a client area, the fitted view and zooming about a point.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>

#include "ViewGeometry.h"

using namespace pelorin;

namespace {

// A picture of 50 x 40 drawing units: 4 x 3 cells of 10, borders of 5.
MazeSettings Small() {
    // The borders count on both sides: 4 x 10 + 2 x 5 = 50 across, 3 x 10 + 2 x 5 = 40 down. The
    // expected values of the in-view and the fitted cases rest on these two sizes, so changing a
    // setting here means working them out again.
    MazeSettings s = DefaultSettings();
    s.W = 4, s.H = 3, s.WI = 10, s.HI = 10, s.PicLeft = 5, s.PicTop = 5;
    return s;
}

// The offset is the client pixel of the picture's top left corner, so at zoom z the picture covers
// OffsetX to OffsetX + 50z - 1 across and OffsetY to OffsetY + 40z - 1 down.
struct InView {
    ViewState view;
    std::int32_t width, height;
    bool inView;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failing case would be shown as raw bytes.
void PrintTo(const InView& c, std::ostream* os) {
    *os << "zoom " << c.view.Zoom << " at " << c.view.OffsetX << "," << c.view.OffsetY << " in " << c.width << "x"
        << c.height;
}

class PictureInViewTest : public ::testing::TestWithParam<InView> {};

TEST_P(PictureInViewTest, OnePixelInsideIsInView) {
    const InView& c = GetParam();
    EXPECT_EQ(PictureInView(Small(), c.view, c.width, c.height), c.inView);
}

// The cases come in pairs around each edge. In 100 pixels an offset of 99 leaves the picture's
// first column on the last pixel, 100 leaves none; -49 leaves its last column on pixel 0, -50
// none. At zoom 100 the picture is 5000 wide, so INT_MAX plus its width exceeds 32 bits and must
// still count as outside.
INSTANTIATE_TEST_SUITE_P(Edges, PictureInViewTest,
                         ::testing::Values(InView{{1, 0, 0}, 100, 100, true},
                                           InView{{1, 99, 0}, 100, 100, true},
                                           InView{{1, 100, 0}, 100, 100, false},
                                           InView{{1, -49, 0}, 100, 100, true},
                                           InView{{1, -50, 0}, 100, 100, false},
                                           InView{{1, 0, 99}, 100, 100, true},
                                           InView{{1, 0, 100}, 100, 100, false},
                                           InView{{1, 0, -39}, 100, 100, true},
                                           InView{{1, 0, -40}, 100, 100, false},
                                           InView{{2, -99, -79}, 100, 100, true},
                                           InView{{2, -100, 0}, 100, 100, false},
                                           InView{{1, -49, 150}, 100, 100, false},  // across, but below
                                           InView{{100, INT_MIN, 0}, 100, 100, false},
                                           InView{{100, INT_MAX, INT_MAX}, 100, 100, false},
                                           InView{{100, -4000, -3000}, 100, 100, true},
                                           InView{{1, 0, 0}, 0, 100, false}));

struct Fit {
    std::int32_t width, height;
    ViewState fitted;
};
void PrintTo(const Fit& c, std::ostream* os) { *os << c.width << "x" << c.height; }

class FittedViewTest : public ::testing::TestWithParam<Fit> {};

// The zoom is the smaller of width / 50 and height / 40, rounded down and held within 1 to 100;
// each offset is half of what the area leaves over.
TEST_P(FittedViewTest, LargestZoomCentred) {
    const Fit& c = GetParam();
    const ViewState v = FittedView(Small(), c.width, c.height);
    EXPECT_EQ(v.Zoom, c.fitted.Zoom);
    EXPECT_EQ(v.OffsetX, c.fitted.OffsetX);
    EXPECT_EQ(v.OffsetY, c.fitted.OffsetY);
}

// For 149 x 119 the zoom is 2, the picture 100 x 80, and the margins 49 and 39 halve to 24 and 19.
// An area smaller than the picture gives negative offsets, (30 - 50) / 2 = -10, so the picture
// stays centred and is cut on both sides.
INSTANTIATE_TEST_SUITE_P(Areas, FittedViewTest,
                         ::testing::Values(Fit{100, 80, {2, 0, 0}},         // exactly at 2
                                           Fit{149, 119, {2, 24, 19}},      // not yet 3; odd margins
                                           Fit{150, 400, {3, 0, 140}},      // the width decides
                                           Fit{51, 41, {1, 0, 0}},          // the odd pixel right, bottom
                                           Fit{30, 30, {1, -10, -5}},       // too small even at 1
                                           Fit{0, 0, {1, -25, -20}},        // no area at all
                                           Fit{10000, 9000, {100, 2500, 2500}}));  // at most 100

struct About {
    ViewState view;
    std::int32_t zoom, x, y;
    std::int32_t offsetX, offsetY;
};
void PrintTo(const About& c, std::ostream* os) {
    *os << "zoom " << c.view.Zoom << " to " << c.zoom << " about " << c.x << "," << c.y;
}

class ZoomedAboutTest : public ::testing::TestWithParam<About> {};

// The exact offsets, and the picture point under (x, y) within half a pixel of it.
TEST_P(ZoomedAboutTest, KeepsThePointUnderThePointer) {
    const About& c = GetParam();
    const ViewState v = ZoomedAbout(c.view, c.zoom, c.x, c.y);
    EXPECT_EQ(v.Zoom, c.zoom);
    EXPECT_EQ(v.OffsetX, c.offsetX);
    EXPECT_EQ(v.OffsetY, c.offsetY);
    // The last case is left out here: its offset wraps around 32 bits, so the distance to the
    // pointer no longer holds and only the exact offsets can be compared.
    if (std::abs(double(c.x) - c.view.OffsetX) < 1e6 && std::abs(double(c.y) - c.view.OffsetY) < 1e6) {
        const double u = (double(c.x) - c.view.OffsetX) / c.view.Zoom;  // in drawing units
        const double w = (double(c.y) - c.view.OffsetY) / c.view.Zoom;
        // The bound must include 0.5 itself: from zoom 2 to 1 about x = 3 the point lands at 1 +
        // 1.5 = 2.5, exactly half a pixel off.
        EXPECT_LE(std::abs(v.OffsetX + u * c.zoom - c.x), 0.5);
        EXPECT_LE(std::abs(v.OffsetY + w * c.zoom - c.y), 0.5);
    }
}

// The new offset is x - (x - offset) * new zoom / old zoom, and it is the scaled distance that
// gets rounded, not the offset: about 3 from zoom 2 to 1 the distance 1.5 becomes 2, giving 1.
// From 99 to 100 about 640 it is 40640 * 100 / 99 = 41050.5..., so 640 - 41051 = -40411. In the
// wrapping case 2 * INT_MAX = 2^32 - 2 comes out as -2.
INSTANTIATE_TEST_SUITE_P(Points, ZoomedAboutTest,
                         ::testing::Values(About{{1, 0, 0}, 2, 0, 0, 0, 0},
                                           About{{1, 0, 0}, 2, 10, 20, -10, -20},
                                           About{{3, 7, -5}, 2, 1, 1, 5, -3},
                                           About{{2, 0, 0}, 1, 3, -3, 1, -1},  // halves away from zero
                                           About{{2, 0, 0}, 3, 1, 1, -1, -1},
                                           About{{99, -40000, 1000}, 100, 640, 480, -40411, 1005},
                                           About{{100, -12345, -999}, 99, 0, 0, -12222, -989},
                                           // Far out: the offset wraps as drawing coordinates do.
                                           About{{1, INT_MAX, INT_MIN}, 2, 0, 0, -2, 0}));

}  // namespace
