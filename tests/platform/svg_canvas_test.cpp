// SvgCanvas: its documents decoded by librsvg and xmllint, against the images QtCanvas
// draws of the same operations (tolerances: see SvgDecode.h).
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <functional>
#include <random>

#include <QBuffer>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "FillingDevice.h"
#include "ImageProbe.h"
#include "SvgCanvas.h"
#include "SvgDecode.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

using Drawing = std::function<void(TCanvas&)>;

QImage OnImage(int w, int h, const Drawing& draw) {
    return Drawn(w, h, [&](QtCanvas& cv) { draw(cv); });
}

QByteArray AsSvg(int w, int h, const Drawing& draw) {
    SvgCanvas cv(w, h);
    draw(cv);
    return cv.Document();
}

void LetterFont(TCanvas& cv, std::int32_t height, bool bold = true) {
    cv.SetBrushStyle(BrushStyle::Clear);
    cv.SetFontName("Courier New");
    cv.SetFontHeight(height);
    cv.SetFontBold(bold);
}

// Whole-pixel drawing comes out of librsvg exactly as QtCanvas paints it.
struct ShapeCase {
    const char* name;
    int width, height;
    Drawing draw;
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class SvgShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(SvgShapes, RasteriseToTheImagesPixels) {
    const ShapeCase& c = GetParam();
    const QImage expected = OnImage(c.width, c.height, c.draw);
    ASSERT_FALSE(Ink(expected).isNull());
    const QByteArray svg = AsSvg(c.width, c.height, c.draw);
    EXPECT_EQ(XmlProblems(svg), QString());
    QByteArray errors;
    const QImage drawn = RasteriseSvg(svg, &errors);
    ASSERT_FALSE(drawn.isNull()) << errors.constData();
    EXPECT_EQ(DifferingPixels(drawn, expected), 0) << svg.left(3000).constData();
}

// Many boxes and lines of every colour and pen overlapping in random order: the document
// gathers them by colour, so any box moved past one it overlaps shows here.
void Scramble(TCanvas& cv, unsigned seed, int w, int h) {
    std::mt19937 rng(seed);
    const auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const Color colors[] = {Color::Black, Color::White, Color::Gray, Color::Red};
    for (int i = 0; i < 600; ++i) {
        cv.SetPenWidth(pick(0, 6));
        cv.SetPenColor(colors[pick(0, 3)]);
        const int x = pick(-10, w + 10), y = pick(-10, h + 10), len = pick(-40, 40);
        switch (pick(0, 5)) {
            case 0: case 1:
                cv.MoveTo(x, y);
                cv.LineTo(x + len, y);
                break;
            case 2:
                cv.MoveTo(x, y);
                cv.LineTo(x, y + len);
                break;
            case 3: {
                const CanvasPoint square[5] = {{x, y}, {x, y + len}, {x + len, y + len}, {x + len, y}, {x, y}};
                cv.Polyline(square);
                break;
            }
            case 4:
                if (pick(0, 3) == 0)
                    cv.SetBrushStyle(BrushStyle::Clear);
                else
                    cv.SetBrushColor(pick(0, 1) ? colors[pick(0, 3)] : cv.PenWidth() % 2 ? Color::Red : Color::White);
                cv.Rectangle(x, y, x + len, y + pick(-30, 30));
                break;
            default:  // the openings of the box style: a box of the pen's colour, then black tails across it
                cv.SetBrushColor(Color::White);
                cv.SetPenColor(Color::White);
                cv.Rectangle(x, y - 3, x + 12, y + 3);
                cv.SetPenColor(Color::Black);
                cv.MoveTo(x, y - 5);
                cv.LineTo(x, y + 5);
                cv.MoveTo(x + 12, y - 5);
                cv.LineTo(x + 12, y + 5);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SvgShapes,
    ::testing::Values(
        ShapeCase{"SegmentsOfEveryPen", 120, 120,
                  [](TCanvas& cv) {
                      int at = 5;
                      for (const int pen : {0, 1, 2, 3, 4, 7}) {
                          cv.SetPenWidth(pen);
                          cv.SetPenColor(pen % 2 ? Color::Red : Color::Black);
                          cv.MoveTo(10, at);
                          cv.LineTo(50, at);
                          cv.MoveTo(110, at + 2);
                          cv.LineTo(60, at + 2);  // drawn backwards
                          cv.MoveTo(at, 70);
                          cv.LineTo(at, 115);
                          at += 17;
                      }
                  }},
        ShapeCase{"RectanglesOutlinedAndFilled", 120, 90,
                  [](TCanvas& cv) {
                      cv.SetPenWidth(3);
                      cv.SetPenColor(Color::Black);
                      cv.SetBrushColor(Color::Red);
                      cv.Rectangle(10, 10, 40, 30);
                      cv.SetBrushColor(Color::Gray);
                      cv.Rectangle(70, 35, 50, 15);  // corners given the other way round
                      for (const int pen : {0, 6}) {
                          cv.SetPenWidth(pen);
                          cv.SetPenColor(Color::Gray);
                          cv.SetBrushColor(Color::Gray);
                          cv.Rectangle(10 + 50 * (pen > 0), 50, 40 + 50 * (pen > 0), 80);
                      }
                      cv.SetPenColor(Color::Red);
                      cv.SetPenWidth(2);
                      cv.SetBrushStyle(BrushStyle::Clear);
                      cv.Rectangle(5, 45, 115, 85);
                      cv.Rectangle(100, 5, 100, 40);  // no width: two edges on top of each other
                      cv.Rectangle(110, 10, 110, 10);
                  }},
        ShapeCase{"TextBoxesOfASolidBrush", 100, 60,
                  [](TCanvas& cv) {
                      LetterFont(cv, -20);
                      cv.SetBrushColor(Color::Gray);
                      cv.TextOut(10, 10, " ");
                      cv.SetBrushColor(Color::Red);
                      cv.TextOut(40, 20, "   ");
                      cv.SetFontHeight(0);  // the empty font draws nothing
                      cv.TextOut(5, 5, "   ");
                  }},
        ShapeCase{"FarOffCoordinates", 64, 48,
                  [](TCanvas& cv) {
                      cv.SetPenWidth(3);
                      cv.SetPenColor(Color::Black);
                      cv.MoveTo(INT32_MIN, 10);
                      cv.LineTo(INT32_MAX, 10);
                      cv.MoveTo(30, INT32_MAX);
                      cv.LineTo(30, INT32_MIN);
                      cv.MoveTo(INT32_MAX, INT32_MAX);
                      cv.LineTo(INT32_MAX, INT32_MIN);
                      cv.SetPenWidth(INT32_MAX);
                      cv.MoveTo(INT32_MIN, INT32_MIN);
                      cv.LineTo(INT32_MIN, INT32_MIN + 5);
                      cv.SetPenWidth(5);
                      cv.SetPenColor(Color::Red);
                      cv.SetBrushColor(Color::Gray);
                      cv.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, 30);
                      const CanvasPoint far[] = {{INT32_MAX - 9, 0}, {INT32_MAX, 0}, {INT32_MAX, 9}};
                      cv.Polyline(far);
                  }},
        ShapeCase{"OverlapsInRandomOrderA", 160, 120, [](TCanvas& cv) { Scramble(cv, 1, 160, 120); }},
        ShapeCase{"OverlapsInRandomOrderB", 160, 120, [](TCanvas& cv) { Scramble(cv, 2, 160, 120); }},
        ShapeCase{"OverlapsInRandomOrderC", 90, 200, [](TCanvas& cv) { Scramble(cv, 3, 90, 200); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Slanted lines: QtCanvas strokes them without antialiasing, librsvg with, so the two
// agree on where the line runs, not on every edge pixel.
TEST(SvgCanvasLines, SlantedLinesRunWhereTheImageHasThem) {
    const Drawing draw = [](TCanvas& cv) {
        for (const int pen : {0, 1, 4, 9}) {
            cv.SetPenWidth(pen);
            cv.SetPenColor(Color::Black);
            cv.MoveTo(10 + 40 * pen, 10);
            cv.LineTo(40 + 45 * pen, 150);
        }
        cv.MoveTo(INT32_MIN, INT32_MIN);
        cv.LineTo(INT32_MAX, INT32_MAX);
    };
    const QImage expected = OnImage(400, 160, draw);
    const QImage drawn = RasteriseSvg(AsSvg(400, 160, draw));
    ASSERT_EQ(drawn.size(), expected.size());
    long dark = 0, darkInOne = 0;
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 400; ++x) {
            const bool a = qGray(expected.pixel(x, y)) < 128, b = qGray(drawn.pixel(x, y)) < 128;
            dark += a;
            darkInOne += a != b;
        }
    EXPECT_GT(dark, 1500);
    EXPECT_LT(double(darkInOne) / double(dark), 0.15);
    const QRect a = Ink(expected), b = Ink(drawn);
    EXPECT_LE(std::abs(a.left() - b.left()) + std::abs(a.top() - b.top()) + std::abs(a.right() - b.right()) +
                  std::abs(a.bottom() - b.bottom()),
              4);
}

struct Metrics {
    const char* font;
    std::int32_t height;
    bool bold;
};
void PrintTo(const Metrics& m, std::ostream* os) { *os << m.font << " " << m.height << (m.bold ? " bold" : ""); }

class SvgTextMetrics : public ::testing::TestWithParam<Metrics> {};

TEST_P(SvgTextMetrics, AreTheImagesMetrics) {
    const Metrics& m = GetParam();
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter painter(&image);
    QtCanvas qt(painter);
    SvgCanvas svg(10, 10);
    for (TCanvas* cv : {static_cast<TCanvas*>(&qt), static_cast<TCanvas*>(&svg)}) {
        cv->SetFontName(m.font);
        cv->SetFontHeight(m.height);
        cv->SetFontBold(m.bold);
    }
    for (const std::string_view text : {"W", "i", " ", "\x01", "\xe9", "Hello, world", "A\tB\x85", ""}) {
        EXPECT_EQ(svg.TextWidth(text), qt.TextWidth(text)) << text;
        EXPECT_EQ(svg.TextHeight(text), qt.TextHeight(text)) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, SvgTextMetrics,
                         ::testing::Values(Metrics{"Courier New", -12, true}, Metrics{"Courier New", -37, false},
                                           Metrics{"Courier New", 30, true}, Metrics{"Courier New", 0, true},
                                           Metrics{"MS Sans Serif", -11, false}),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.font; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             const std::int32_t h = info.param.height;
                             return name + (h < 0 ? "Minus" : "") + std::to_string(h < 0 ? -h : h) +
                                    (info.param.bold ? "Bold" : "");
                         });

std::vector<QRect> Grid(int columns, int rows, int w, int h) {
    std::vector<QRect> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells.emplace_back(c * w, r * h, w, h);
    return cells;
}

// Every single-byte character, drawn as the letters layer draws them, lands in the
// document where the image has it: the font's glyph, the empty box the image shows for
// a character the font lacks (control characters), or nothing (white space).
TEST(SvgCanvasText, EveryByteShowsWhatTheImageShows) {
    const Drawing draw = [](TCanvas& cv) {
        LetterFont(cv, -24);
        for (int c = 1; c < 256; ++c) {
            const char ch = char(c);
            cv.SetFontColor(c % 3 ? Color::Black : Color::Red);
            cv.TextOut(36 * (c % 16) + 6, 36 * (c / 16) + 4, std::string_view(&ch, 1));
        }
    };
    const QImage expected = OnImage(576, 576, draw);
    const QByteArray svg = AsSvg(576, 576, draw);
    EXPECT_EQ(XmlProblems(svg), QString());
    const QImage blank = OnImage(576, 576, [](TCanvas&) {});
    const LetterMatch m = CompareLetters(expected, RasteriseSvg(svg), blank, Grid(16, 16, 36, 36));
    EXPECT_TRUE(m.Close()) << m.Describe();
    EXPECT_GT(m.cellsWithInk, 240);
    EXPECT_TRUE(svg.contains("<use ")) << "control characters drawn as outlines";
    EXPECT_EQ(svg.count("<path id="), 1) << "one outline of the empty box for all of them";
}

// Longer texts (laid out by Qt rather than from glyph images) and letters larger than
// the glyph images go.
TEST(SvgCanvasText, TextsAndLargeLettersShowWhatTheImageShows) {
    const std::string_view texts[] = {"A\x01" "B\tC", "x\x0b\x85y\x7fz", "<&\"'>", "caf\xe9 \xad\xff", "  two  "};
    const Drawing draw = [&texts](TCanvas& cv) {
        LetterFont(cv, -20, false);
        for (std::size_t i = 0; i < std::size(texts); ++i) cv.TextOut(4, 40 * int(i) + 8, texts[i]);
        LetterFont(cv, -280);
        cv.SetFontColor(Color::Red);
        cv.TextOut(320, 10, "g");
        cv.TextOut(620, 10, "\x0b");  // white space, but not to a laid-out text
    };
    const QImage expected = OnImage(900, 400, draw);
    const QByteArray svg = AsSvg(900, 400, draw);
    EXPECT_EQ(XmlProblems(svg), QString());
    std::vector<QRect> cells;
    for (std::size_t i = 0; i < std::size(texts); ++i) cells.emplace_back(0, 40 * int(i), 300, 40);
    cells.emplace_back(300, 0, 300, 400);
    cells.emplace_back(600, 0, 300, 400);
    const LetterMatch m = CompareLetters(expected, RasteriseSvg(svg), OnImage(900, 400, [](TCanvas&) {}), cells);
    EXPECT_TRUE(m.Close()) << m.Describe();
    EXPECT_EQ(m.cellsWithInk, int(cells.size()));
}

// The document: size, view box, white background, styles declared once, the title set
// after drawing, and nothing of what lies far off the picture.
TEST(SvgCanvasDocument, DeclaresItsStylesOnceAndTakesTheTitleLast) {
    SvgCanvas cv(360, 200);
    cv.SetPenWidth(3);
    for (int i = 0; i < 40; ++i) {
        cv.SetPenColor(i % 2 ? Color::Black : Color::Gray);
        cv.MoveTo(0, 10 + 4 * i);
        cv.LineTo(300, 10 + 4 * i);
    }
    for (int i = 0; i < 200; ++i) {
        LetterFont(cv, i % 3 ? -12 : -24);
        cv.SetFontColor(i % 5 ? Color::Black : Color::Red);
        cv.TextOut(18 * (i % 20), 20 * (i / 20), "K");
    }
    std::string title = "Maze <1> & \"2\" 'caf\xe9' ";
    for (int c = 1; c < 256; ++c) title += char(c);
    cv.SetTitle(title);
    const QByteArray doc = cv.Document();
    EXPECT_EQ(XmlProblems(doc), QString());

    QXmlStreamReader xml(doc);
    QString readTitle;
    QStringList svgAttributes;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("svg"))
            for (const char* a : {"width", "height", "viewBox"}) svgAttributes << xml.attributes().value(QLatin1String(a)).toString();
        if (xml.name() == QLatin1String("title")) readTitle = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(svgAttributes, (QStringList{"360", "200", "0 0 360 200"}));
    std::string printable;
    for (const char c : title)
        if (static_cast<unsigned char>(c) >= 0x20) printable += c;
    EXPECT_EQ(readTitle, QString::fromLatin1(printable.data(), qsizetype(printable.size())));

    EXPECT_EQ(doc.count("font-family"), 4) << "one style per size and colour";
    EXPECT_EQ(doc.count("<g class="), doc.count("</g>"));
    EXPECT_LE(doc.count("<path"), 2) << "one path per pen colour and width";
    EXPECT_EQ(doc.count("<text"), 200);
    EXPECT_LT(doc.size(), 1500 + 200 * 45);

    const QImage drawn = RasteriseSvg(SvgCanvas(37, 21).Document());
    EXPECT_EQ(drawn.size(), QSize(37, 21));
    EXPECT_TRUE(Ink(drawn).isNull()) << "white background";
}

TEST(SvgCanvasDocument, DrawingFarOffLeavesNoTrace) {
    const QByteArray empty = SvgCanvas(500, 400).Document();
    SvgCanvas cv(500, 400);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t far = i % 2 ? 2000000000 + i : -2000000000 - i;
        cv.SetPenWidth(i % 7);
        cv.SetPenColor(i % 3 ? Color::Black : Color::Red);
        cv.MoveTo(far, i);
        cv.LineTo(far, i + 50);
        cv.LineTo(far + 3, i + 99);  // slanted
        cv.SetBrushColor(Color::Gray);
        cv.Rectangle(i, far, i + 20, far + 20);
        LetterFont(cv, -24);
        cv.TextOut(far, far, "Q\x01");
        cv.TextOut(600 + i, 20, "Q");
    }
    const QByteArray doc = cv.Document();
    EXPECT_LT(doc.size(), empty.size() + 100) << doc.constData();
    // Lines crossing the picture from far off come out with numbers near its size.
    SvgCanvas crossing(500, 400);
    crossing.SetPenWidth(2);
    crossing.MoveTo(INT32_MIN, INT32_MIN);
    crossing.LineTo(INT32_MAX, INT32_MAX);
    crossing.MoveTo(INT32_MIN, 200);
    crossing.LineTo(INT32_MAX, 200);
    const QByteArray line = crossing.Document();
    const QRegularExpression longNumber(QStringLiteral("[0-9]{5,}"));
    EXPECT_FALSE(QString::fromUtf8(line).contains(longNumber)) << line.constData();
}

TEST(SvgCanvasDocument, WriteToReportsAShortWrite) {
    SvgCanvas cv(200, 100);
    LetterFont(cv, -12);
    for (int i = 0; i < 3000; ++i) cv.TextOut(i % 200, i / 30, "x");
    const QByteArray doc = cv.Document();
    ASSERT_GT(doc.size(), 70000);  // more than one piece

    for (const qint64 room : {qint64(0), qint64(100), qint64(65536), qint64(doc.size() - 1)}) {
        FillingDevice device(room);
        EXPECT_FALSE(cv.WriteTo(device)) << room;
        EXPECT_EQ(device.errorString(), QStringLiteral("device full")) << room;
    }
    FillingDevice roomy(doc.size());
    EXPECT_TRUE(cv.WriteTo(roomy));
    EXPECT_EQ(roomy.taken, doc);
}

}  // namespace
