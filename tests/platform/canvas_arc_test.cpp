// Arcs on every drawing surface: true arcs on an image, in an SVG document and in a PDF,
// each decoded and looked at, with the current point left at the arc's end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "BookCanvas.h"
#include "ImageProbe.h"
#include "SvgCanvas.h"
#include "SvgDecode.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

using Drawing = std::function<void(TCanvas&)>;

// A quarter circle from 12 to 3 o'clock about (100, 100), radius 60, then on from its
// end straight down: the line starts where the arc ended.
void QuarterAndOn(TCanvas& cv) {
    cv.SetPenWidth(3);
    cv.SetPenColor(Color::Black);
    cv.Arc(100, 100, 60, -90, 90);
    cv.LineTo(160, 150);
}

bool Dark(const QImage& img, double x, double y) { return qGray(img.pixel(int(x), int(y))) < 128; }

// Ink on the arc's middle and on the line after it; none at the arc's centre, inside the
// circle, on the part of the circle outside the sweep.
void ExpectQuarterAndOn(const QImage& img) {
    const double a = -45 * std::numbers::pi / 180;
    EXPECT_TRUE(Dark(img, 100 + 60 * std::cos(a), 100 + 60 * std::sin(a)));
    EXPECT_TRUE(Dark(img, 100, 40));
    EXPECT_TRUE(Dark(img, 160, 125));
    EXPECT_FALSE(Dark(img, 100, 100));
    EXPECT_FALSE(Dark(img, 100 + 50 * std::cos(a), 100 + 50 * std::sin(a)));
    EXPECT_FALSE(Dark(img, 100 + 60 * std::cos(-a), 100 + 60 * std::sin(-a)));
    EXPECT_FALSE(Dark(img, 40, 100));
    const QRect ink = Ink(img);
    EXPECT_NEAR(ink.left(), 100, 2);
    EXPECT_NEAR(ink.top(), 39, 2);
    EXPECT_NEAR(ink.right(), 161, 2);
    EXPECT_NEAR(ink.bottom(), 151, 2);
}

QImage OnImage(int w, int h, const Drawing& draw) {
    return Drawn(w, h, [&](QtCanvas& cv) { draw(cv); });
}

}  // namespace

TEST(CanvasArc, QtCanvasDrawsATrueArcAndGoesOnFromItsEnd) { ExpectQuarterAndOn(OnImage(200, 200, QuarterAndOn)); }

TEST(CanvasArc, QtCanvasDrawsAnArcFarLargerThanTheDeviceWherePassesThrough) {
    // Radius a million pixels, passing through (50, 50) at 12 o'clock.
    const QImage img = OnImage(100, 100, [](TCanvas& cv) {
        cv.SetPenWidth(1);
        cv.Arc(50, 1000050, 1000000, -90.001, 0.002);
        cv.Arc(50, 1000050, 1000000, 0, 90);  // wholly off the device
    });
    EXPECT_TRUE(Dark(img, 50, 50));
    EXPECT_TRUE(Dark(img, 40, 50));
    EXPECT_FALSE(Dark(img, 50, 52));
    EXPECT_EQ(Ink(img).top(), 50);
    EXPECT_EQ(Ink(img).bottom(), 50);
}

TEST(CanvasArc, QtCanvasSkipsOnlyArcsWhollyOutOfView) {
    // Both ends of the arc lie out of view, below the top of its bulge at 12 o'clock, which
    // alone passes through the view: a box of the ends alone would skip it.
    const QImage img = OnImage(100, 100, [](TCanvas& cv) {
        cv.SetPenWidth(3);
        cv.Arc(50, 500, 450, -100, 20);
    });
    EXPECT_TRUE(Dark(img, 50, 50));
    EXPECT_TRUE(Dark(img, 0, 53));  // at the view's edge
    EXPECT_EQ(Ink(img).top(), 49);
}

TEST(CanvasArc, SvgCanvasWritesArcsThatRasteriseWhereTheImageHasThem) {
    SvgCanvas svg(200, 200);
    QuarterAndOn(svg);
    const QByteArray doc = svg.Document();
    EXPECT_TRUE(doc.contains("A60 60 0 0 1 ")) << doc.toStdString();
    const QImage drawn = RasteriseSvg(doc);
    ASSERT_FALSE(drawn.isNull());
    ExpectQuarterAndOn(drawn);

    // A whole turn counter-clockwise is written as two half arcs.
    SvgCanvas circle(100, 100);
    circle.SetPenWidth(2);
    circle.Arc(50, 50, 40, 0, -360);
    const QByteArray circleDoc = circle.Document();
    EXPECT_EQ(circleDoc.count(" 0 0 0 "), 2);
    const QImage ring = RasteriseSvg(circleDoc);
    ASSERT_FALSE(ring.isNull());
    for (const auto& [x, y] : {std::pair{10, 50}, {90, 50}, {50, 10}, {50, 90}})
        EXPECT_TRUE(Dark(ring, x, y)) << x << "," << y;
    EXPECT_FALSE(Dark(ring, 50, 50));
}

TEST(CanvasArc, BookCanvasPutsTrueArcsInAPdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arc.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(72);
        pdf.setPageSize(QPageSize(QSizeF(200, 200), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&pdf);
        BookCanvas cv(painter);
        cv.MoveTo(0, 0);  // a held-back segment goes out before the arc
        cv.LineTo(0, 0);
        QuarterAndOn(cv);
    }
    const ToolRun run = RunTool(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"), QStringLiteral("-singlefile"), path}, {});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QImage page = QImage::fromData(run.out, "PNG");
    ASSERT_EQ(page.size(), QSize(200, 200));
    ExpectQuarterAndOn(page);
}
