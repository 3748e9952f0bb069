// BookCanvas draws what QtCanvas draws, pixel for pixel: merging walls and batching
// letters change what reaches the device, never the picture.
#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QPdfWriter>

#include "BookCanvas.h"
#include "ImageProbe.h"
#include "PelorinState.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

// The same drawing on a plain QtCanvas (letters as plain text, as BookCanvas draws them)
// and on a BookCanvas.
std::pair<QImage, QImage> BothWays(int w, int h, const std::function<void(TCanvas&)>& draw) {
    const QImage plain = Drawn(w, h, [&](QtCanvas& cv) {
        cv.SetGlyphImages(false);
        draw(cv);
    });
    QImage book(w, h, QImage::Format_RGB32);
    book.fill(Qt::white);
    QPainter painter(&book);
    {
        BookCanvas cv(painter);
        draw(cv);
    }
    painter.end();
    return {plain, book};
}

struct Pass {
    const char* name;
    bool box;
    std::int32_t zoom, cell;
    bool solution = true;  // without it the message letters keep the others' font, only red
};
void PrintTo(const Pass& p, std::ostream* os) { *os << p.name; }

class BookCanvasPass : public ::testing::TestWithParam<Pass> {};

TEST_P(BookCanvasPass, PaintsTheSameImageAsQtCanvas) {
    const Pass p = GetParam();
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(20240601);
    MazeSettings settings = st.Settings;
    settings.WI = settings.HI = p.cell;
    st.Display.IsTraditional = !p.box;
    st.ApplySettings(settings);  // small cells lower the pen, down to the thinnest
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = true;
    st.Display.ShowSolution = p.solution;
    st.Display.Message = "PELORIN";
    const int w = st.Settings.PictureWidthUnits() * p.zoom, h = st.Settings.PictureHeightUnits() * p.zoom;
    const auto [plain, book] = BothWays(w, h, [&](TCanvas& cv) { st.DrawMaze(cv, p.zoom); });
    EXPECT_EQ(plain, book);
}

INSTANTIATE_TEST_SUITE_P(Styles, BookCanvasPass,
                         ::testing::Values(Pass{"traditional", false, 1, 36}, Pass{"box", true, 1, 36},
                                           Pass{"traditional_zoom_3", false, 3, 36}, Pass{"box_zoom_2", true, 2, 36},
                                           Pass{"thinnest_pen", true, 2, 5},
                                           Pass{"highlight_without_solution", false, 1, 36, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BookCanvas, MergedSegmentsCoverWhatTheirPiecesCoveredInTheirOrder) {
    const auto [plain, book] = BothWays(120, 80, [](TCanvas& cv) {
        cv.SetPenWidth(3);
        cv.SetPenColor(Color::Black);
        for (const auto& [x1, y1, x2, y2] :
             std::initializer_list<std::array<int, 4>>{{10, 10, 40, 10},
                                                       {40, 10, 70, 10},  // touching
                                                       {20, 10, 30, 10},  // inside
                                                       {90, 10, 80, 10},
                                                       {85, 10, 100, 10},  // backwards, overlapping
                                                       {50, 30, 50, 30},   // zero length: nothing
                                                       {60, 20, 60, 50},
                                                       {60, 50, 60, 70},
                                                       {5, 60, 25, 70}}) {  // and one slanted
            cv.MoveTo(x1, y1);
            cv.LineTo(x2, y2);
        }
        cv.SetPenColor(Color::White);  // white over black: the order of colours counts
        cv.MoveTo(15, 10);
        cv.LineTo(65, 10);
        cv.SetPenWidth(7);
        cv.SetPenColor(Color::Gray);
        const CanvasPoint square[] = {{80, 30}, {80, 60}, {110, 60}, {110, 30}, {80, 30}};
        cv.Polyline(square);
        cv.SetBrushColor(Color::Red);
        cv.Rectangle(100, 50, 115, 75);
    });
    EXPECT_EQ(plain, book);
    EXPECT_EQ(Px(book, 30, 10), kWhite);  // drawn over in white
}

// On a PDF the letters are one text item per run of one font and colour, and the walls
// fewer and longer: pages of mazes take a fraction of the plain canvas's size.
TEST(BookCanvas, MazesOnAPdfTakeAFractionOfThePlainCanvasSize) {
    const auto pdfSize = [](bool book) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter pdf(&buffer);
            QPainter painter(&pdf);
            RandomSource rng;
            PelorinState st(rng);
            st.FormCreateWithMaze(3);
            st.Display.ShowLetters = true;
            for (int page = 0; page < 10; ++page) {
                if (page > 0) pdf.newPage();
                if (book) {
                    BookCanvas cv(painter);
                    st.DrawMaze(cv, 1);
                } else {
                    QtCanvas cv(painter);
                    st.DrawMaze(cv, 1);
                }
            }
        }
        return buffer.size();
    };
    EXPECT_LT(pdfSize(true) * 10, pdfSize(false) * 7);
}

}  // namespace

namespace {

// The rows that hold ink in an image: their count, from the first to the last.
int InkRows(const QImage& image) {
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

// Large print: letters as capitals, in a font raised until they are as tall as asked, and
// measured as drawn so that the layers centre them; a font larger already is kept.
TEST(BookCanvas, LargeLettersAreCapitalsAtLeastTheHeightAsked) {
    const auto letter = [](const char* text, std::int32_t height, double large, std::int32_t* width) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            BookCanvas cv(painter);
            cv.SetLargeLetters(large);
            cv.SetBrushStyle(BrushStyle::Clear);
            cv.SetFontName("Courier New");
            cv.SetFontHeight(height);
            cv.SetFontBold(true);
            *width = cv.TextWidth(text);
            cv.TextOut(20, 20, text);
        }
        painter.end();
        return image;
    };
    std::int32_t small = 0, raised = 0, kept = 0, capital = 0;
    const QImage asked = letter("x", -12, 0, &small);
    const QImage large = letter("x", -12, 60, &raised);
    EXPECT_LE(InkRows(asked), 12);
    EXPECT_GE(InkRows(large), 60);
    EXPECT_GT(raised, 3 * small);
    EXPECT_EQ(large, letter("X", -12, 60, &capital));  // a capital
    EXPECT_EQ(raised, capital);
    const QImage larger = letter("X", -150, 60, &kept);
    EXPECT_GE(InkRows(larger), 90);
    EXPECT_EQ(letter("\xe9", -12, 60, &small), letter("\xc9", -12, 60, &capital));  // e acute, Latin-1
    EXPECT_NE(letter("\xf7", -12, 60, &small), letter("\xd7", -12, 60, &capital));  // division sign, not times
}

}  // namespace
