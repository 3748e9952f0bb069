// Lines, polylines and rectangles of QtCanvas on a QImage: where they land, at any pen
// width and any int32 coordinate.
#include <gtest/gtest.h>

#include <climits>

#include "ImageProbe.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

struct SegmentCase {
    int penWidth;
    int firstBand, lastBand;  // pixels across the line covered, inclusive
    int capBefore, capAfter;  // how far the ends reach beyond the end points
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << "pen " << c.penWidth; }

class Segments : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(Segments, HorizontalAndVerticalCoverTheirBandWithSquareCaps) {
    const SegmentCase c = GetParam();
    for (const bool vertical : {false, true}) {
        const QImage img = Drawn(60, 60, [&](QtCanvas& cv) {
            cv.SetPenWidth(c.penWidth);
            cv.SetPenColor(Color::Black);
            if (vertical) {
                cv.MoveTo(30, 10);
                cv.LineTo(30, 40);
            } else {
                cv.MoveTo(10, 30);
                cv.LineTo(40, 30);
            }
        });
        const QRect band = vertical
                               ? QRect(QPoint(30 + c.firstBand, 10 - c.capBefore), QPoint(30 + c.lastBand, 40 + c.capAfter))
                               : QRect(QPoint(10 - c.capBefore, 30 + c.firstBand), QPoint(40 + c.capAfter, 30 + c.lastBand));
        EXPECT_EQ(Ink(img), band) << "pen " << c.penWidth << (vertical ? " vertical" : "");
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x) ASSERT_EQ(Px(img, x, y), kBlack);
    }
}

INSTANTIATE_TEST_SUITE_P(PenWidths, Segments,
                         ::testing::Values(SegmentCase{0, 0, 0, 0, 0},  // thinnest pen still draws
                                           SegmentCase{1, 0, 0, 0, 0}, SegmentCase{3, -1, 1, 1, 1},
                                           SegmentCase{4, -2, 1, 2, 1}),
                         [](const auto& info) { return "Pen" + std::to_string(info.param.penWidth); });

TEST(QtCanvasLines, ZeroLengthSegmentsDrawNothingAndMoveToDrawsNothing) {
    const QImage img = Drawn(40, 40, [](QtCanvas& cv) {
        cv.SetPenWidth(5);
        cv.MoveTo(20, 20);
        cv.LineTo(20, 20);
        const CanvasPoint dot[] = {{10, 10}, {10, 10}};
        cv.Polyline(dot);
        cv.MoveTo(5, 5);
    });
    EXPECT_TRUE(Ink(img).isNull());
}

TEST(QtCanvasLines, LineToContinuesFromTheCurrentPointAndPolylineLeavesItAlone) {
    const QImage img = Drawn(50, 50, [](QtCanvas& cv) {
        cv.SetPenWidth(1);
        cv.MoveTo(5, 5);
        const CanvasPoint square[] = {{20, 20}, {20, 30}, {30, 30}, {30, 20}, {20, 20}};
        cv.Polyline(square);
        cv.LineTo(5, 40);  // from (5, 5), not from the polyline's end
    });
    EXPECT_EQ(Px(img, 5, 20), kBlack);
    EXPECT_EQ(Px(img, 25, 30), kBlack);
    EXPECT_EQ(Px(img, 25, 25), kWhite);
    EXPECT_EQ(Px(img, 12, 12), kWhite);
}

TEST(QtCanvasLines, FarOffCoordinatesAreCutToTheImageWithoutOverflow) {
    const QImage img = Drawn(64, 48, [](QtCanvas& cv) {
        cv.SetPenWidth(3);
        cv.SetPenColor(Color::Black);
        cv.MoveTo(INT32_MIN, 10);
        cv.LineTo(INT32_MAX, 10);  // crosses the whole image
        cv.MoveTo(INT32_MAX, INT32_MAX);
        cv.LineTo(INT32_MAX, INT32_MIN);  // wholly outside, right of it
        cv.MoveTo(INT32_MIN, INT32_MIN);
        cv.LineTo(INT32_MAX, INT32_MIN);  // wholly outside, above
        cv.SetPenWidth(INT32_MAX);        // a pen wider than anything, far away
        cv.MoveTo(INT32_MIN, INT32_MIN);
        cv.LineTo(INT32_MIN, INT32_MIN + 5);
        cv.SetPenWidth(0);
        cv.SetPenColor(Color::Red);
        cv.MoveTo(INT32_MIN, INT32_MIN);
        cv.LineTo(INT32_MAX, INT32_MAX);  // slanted through the image
        cv.SetFontName("Courier New");
        cv.SetFontHeight(INT32_MIN);
        cv.TextOut(INT32_MAX, INT32_MAX, "x");
        cv.TextOut(INT32_MIN, INT32_MIN, "x");
    });
    for (int x = 0; x < 64; ++x) {
        if (x >= 7 && x <= 13) continue;  // where the red diagonal crosses
        ASSERT_EQ(Px(img, x, 9), kBlack) << x;
        ASSERT_EQ(Px(img, x, 11), kBlack) << x;
    }
    EXPECT_EQ(Ink(img, kWhite).top(), 0);  // the red diagonal starts at the top-left corner
    EXPECT_EQ(Px(img, 30, 30), kRed);
    EXPECT_EQ(Px(img, 40, 20), kWhite);
}

TEST(QtCanvasLines, ThePenOfAHugeWidthStillCoversOnlyItsBand) {
    const QImage img = Drawn(40, 40, [](QtCanvas& cv) {
        cv.SetPenWidth(INT32_MAX);
        cv.MoveTo(INT32_MIN, INT32_MIN);
        cv.LineTo(INT32_MIN + 1, INT32_MIN);  // band reaches about INT32_MIN + 2^30: far above
    });
    EXPECT_TRUE(Ink(img).isNull());
}

TEST(QtCanvasRectangle, OutlineWithThePenAndInsideWithTheBrush) {
    const QImage img = Drawn(60, 60, [](QtCanvas& cv) {
        cv.SetPenWidth(3);
        cv.SetPenColor(Color::Black);
        cv.SetBrushColor(Color::Red);
        cv.Rectangle(10, 10, 40, 30);
    }, QColor(128, 128, 128));
    EXPECT_EQ(Ink(img, kGray), QRect(QPoint(9, 9), QPoint(41, 31)));
    EXPECT_EQ(Px(img, 9, 20), kBlack);
    EXPECT_EQ(Px(img, 11, 20), kBlack);
    EXPECT_EQ(Px(img, 12, 20), kRed);
    EXPECT_EQ(Px(img, 38, 28), kRed);
    EXPECT_EQ(Px(img, 39, 28), kBlack);
}

TEST(QtCanvasRectangle, PenAndBrushOfOneColourCoverTheSamePixelsAsOutlineAndFill) {
    for (const int pen : {0, 1, 3, 6}) {
        const auto draw = [pen](Color brush) {
            return Drawn(60, 60, [&](QtCanvas& cv) {
                cv.SetPenWidth(pen);
                cv.SetPenColor(Color::White);
                cv.SetBrushColor(brush);
                cv.Rectangle(12, 15, 40, 33);
                cv.Rectangle(30, 5, 30, 50);  // zero width: its two vertical edges
            }, Qt::black);
        };
        QImage mixed = draw(Color::Red);
        for (int y = 0; y < mixed.height(); ++y)
            for (int x = 0; x < mixed.width(); ++x)
                if (Px(mixed, x, y) == kRed) mixed.setPixel(x, y, qRgb(255, 255, 255));
        EXPECT_EQ(draw(Color::White), mixed) << "pen " << pen;
    }
}

TEST(QtCanvasBrush, SettingTheColourMakesAClearBrushSolid) {
    const auto inside = [](bool setColourAfterClear) {
        const QImage img = Drawn(40, 40, [&](QtCanvas& cv) {
            cv.SetPenColor(Color::Black);
            cv.SetBrushColor(Color::Red);
            cv.SetBrushStyle(BrushStyle::Clear);
            if (setColourAfterClear) cv.SetBrushColor(Color::Gray);
            cv.Rectangle(5, 5, 35, 35);
        });
        return Px(img, 20, 20);
    };
    EXPECT_EQ(inside(false), kWhite);
    EXPECT_EQ(inside(true), kGray);
}

}  // namespace

namespace {

TEST(QtCanvasLines, RedrawingASegmentAfterAnotherColourPaintsItAgain) {
    const QImage img = Drawn(40, 40, [](QtCanvas& cv) {
        cv.SetPenWidth(3);
        for (const Color c : {Color::Black, Color::White, Color::Black, Color::Red, Color::Red}) {
            cv.SetPenColor(c);
            cv.MoveTo(5, 20);
            cv.LineTo(35, 20);
            cv.SetBrushColor(c);
            cv.Rectangle(10, 5, 20, 10);
            if (c == Color::Black) {  // text in between, drawn over by the next colour
                cv.SetFontName("Courier New");
                cv.SetFontHeight(-20);
                cv.SetFontColor(Color::Black);
                cv.TextOut(8, 12, "M");
            }
        }
    });
    EXPECT_EQ(Px(img, 20, 20), kRed);
    EXPECT_EQ(Px(img, 15, 7), kRed);
}

// A figure just off the image still shows the part of its pen's band that reaches in:
// the same square drawn on a larger image and cut to the same place.
TEST(QtCanvasLines, APolylineJustOffTheImageShowsThePenReachingIn) {
    const struct { const char* side; int dx, dy; } cases[] = {
        {"left", -45, 10}, {"top", 10, -45}, {"right", 65, 10}, {"bottom", 10, 65}};
    for (const auto& c : cases) {
        const auto square = [](int x, int y) {
            return [x, y](QtCanvas& cv) {
                cv.SetPenWidth(20);
                cv.SetPenColor(Color::Black);
                const CanvasPoint points[5] = {{x, y}, {x, y + 40}, {x + 40, y + 40}, {x + 40, y}, {x, y}};
                cv.Polyline(points);
            };
        };
        const QImage cut = Drawn(60, 60, square(c.dx, c.dy));
        const QImage whole = Drawn(180, 180, square(c.dx + 60, c.dy + 60)).copy(60, 60, 60, 60);
        ASSERT_FALSE(Ink(whole).isNull()) << c.side;
        EXPECT_EQ(cut, whole) << c.side;
    }
}

}  // namespace
