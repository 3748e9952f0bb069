// Fonts and text of QtCanvas: name mapping, heights, top-left placement, glyph images.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QSvgGenerator>

#include "FontCatalog.h"
#include "ImageProbe.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

void LetterFont(QtCanvas& cv, std::int32_t height) {
    cv.SetBrushStyle(BrushStyle::Clear);
    cv.SetFontName("Courier New");
    cv.SetFontHeight(height);
    cv.SetFontBold(true);
}

TEST(FontCatalog, CourierNewIsAMonospacedStandInAndHeightsArePixels) {
    FontCatalog fonts;
    ResolvedFont& f = fonts.Get("Courier New", -24, true);
    const QFontInfo info(f.font);
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 24);
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(f.Advance('i'), f.Advance('W'));
    EXPECT_EQ(f.height, f.ascent + f.metrics.descent());
    // A positive height is the cell height: ascent plus descent come out at about it.
    ResolvedFont& cell = fonts.Get("Courier New", 30, false);
    EXPECT_NEAR(cell.height, 30, 1);
}

TEST(FontCatalog, MsSansSerifIsTheDesktopInterfaceFont) {
    EXPECT_EQ(BaseFontFor("MS Sans Serif").family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
}

TEST(QtCanvasText, HeightZeroIsAnEmptyFont) {
    std::int32_t w = -1, h = -1;
    const QImage img = Drawn(40, 40, [&](QtCanvas& cv) {
        LetterFont(cv, 0);
        w = cv.TextWidth("W");
        h = cv.TextHeight("W");
        cv.TextOut(10, 10, "W");
    });
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_TRUE(Ink(img).isNull());
}

TEST(QtCanvasText, TheTextsTopLeftCornerIsThePointGiven) {
    for (const std::int32_t height : {-12, -24, -72}) {
        std::int32_t w = 0, h = 0;
        const QImage img = Drawn(200, 200, [&](QtCanvas& cv) {
            LetterFont(cv, height);
            w = cv.TextWidth("H");
            h = cv.TextHeight("H");
            cv.TextOut(50, 60, "H");
        });
        const QRect ink = Ink(img);
        ASSERT_FALSE(ink.isNull());
        // "H" sits on the baseline and reaches up to the cap height, inside its box.
        FontCatalog fonts;
        const ResolvedFont& f = fonts.Get("Courier New", height, true);
        EXPECT_GE(ink.left(), 50) << height;
        EXPECT_LE(ink.right(), 50 + w) << height;
        EXPECT_GE(ink.top(), 60) << height;
        EXPECT_NEAR(ink.bottom(), 60 + f.ascent - 1, 1) << height;
        EXPECT_LE(ink.bottom(), 60 + h) << height;
    }
}

TEST(QtCanvasText, GlyphImagesLookLikePlainText) {
    const auto letters = [](bool glyphImages) {
        return Drawn(400, 120, [&](QtCanvas& cv) {
            cv.SetGlyphImages(glyphImages);
            int x = 3;
            for (const std::int32_t height : {-12, -24, -40}) {
                LetterFont(cv, height);
                for (const char* ch : {"a", "W", "g", "q", "j", " ", "\xe9"}) {
                    cv.SetFontColor(*ch == 'W' ? Color::Red : Color::Black);
                    cv.TextOut(x, 10 + (-height), ch);
                    x += cv.TextWidth(ch);
                }
            }
        });
    };
    const QImage cached = letters(true), plain = letters(false);
    ASSERT_FALSE(Ink(plain).isNull());
    int worst = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = cached.pixel(x, y), b = plain.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    EXPECT_LE(worst, 2);
}

TEST(QtCanvasText, OnlyASolidBrushFillsTheTextsBox) {
    for (const bool solid : {true, false}) {
        const QImage img = Drawn(60, 60, [&](QtCanvas& cv) {
            LetterFont(cv, -20);
            cv.SetBrushColor(Color::Gray);
            if (!solid) cv.SetBrushStyle(BrushStyle::Clear);
            cv.TextOut(10, 10, " ");
        }, QColor(Qt::red));
        EXPECT_EQ(Px(img, 10, 10), solid ? kGray : kRed) << (solid ? "solid" : "clear");
        EXPECT_EQ(Px(img, 9, 10), kRed);
    }
}

// A letter lying across an edge of the image shows the part inside, exactly as the same
// letter drawn whole on a larger image and cut to the same place.
TEST(QtCanvasText, LettersAcrossAnEdgeShowThePartInside) {
    const struct { const char* edge; int x, y; } cases[] = {{"top", 10, -9}, {"left", -7, 10}, {"top-left", -6, -8}};
    for (const auto& c : cases) {
        const auto letter = [](int x, int y) {
            return [x, y](QtCanvas& cv) {
                LetterFont(cv, -24);
                cv.TextOut(x, y, "H");
            };
        };
        const QImage cut = Drawn(40, 40, letter(c.x, c.y));
        const QImage whole = Drawn(80, 80, letter(c.x + 40, c.y + 40)).copy(40, 40, 40, 40);
        ASSERT_FALSE(Ink(whole).isNull()) << c.edge;
        EXPECT_EQ(cut, whole) << c.edge;
    }
}

TEST(QtCanvasText, VectorDevicesGetRealText) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(100, 100));
    {
        QPainter painter(&svg);
        QtCanvas cv(painter);
        LetterFont(cv, -20);
        cv.TextOut(10, 10, "Q");
        cv.SetPenWidth(0);
        cv.MoveTo(0, 50);
        cv.LineTo(90, 50);
    }
    const QByteArray out = buffer.data();
    EXPECT_TRUE(out.contains("<text")) << out.constData();
    EXPECT_TRUE(out.contains(">Q</text>"));
    EXPECT_FALSE(out.contains("<image"));
}

}  // namespace
