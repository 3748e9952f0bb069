// pelorin-cli sheet for print: trim sizes, bleed, gutters, page numbers, answer pages of
// their own, even page counts, large print and start and finish marks, read back with
// poppler's tools, and the preflight the tool runs on its own PDF.
#include <gtest/gtest.h>

#include <cctype>

#include <QFile>

#include "SheetPlan.h"
#include "SheetProbe.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

constexpr double kMm = 72 / 25.4;

std::string Named(const char* what) {
    std::string name;
    for (const char* c = what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// "441 x 666 pts" for each page of a PDF, from pdfinfo.
QStringList PageSizes(const QString& pdf, int pages) {
    QStringList sizes;
    const QByteArray out =
        RunProgram(QStringLiteral("pdfinfo"), {"-f", "1", "-l", QString::number(pages), pdf}).out;
    static const QRegularExpression line(QStringLiteral("Page +\\d+ size: +([0-9.]+ x [0-9.]+ pts)"));
    for (auto it = line.globalMatch(QString::fromUtf8(out)); it.hasNext();) sizes << it.next().captured(1);
    return sizes;
}

struct TrimCase {
    const char* what;
    QStringList options;
    const char* size;    // every page's, from pdfinfo
    const char* inches;  // as the preflight says it
};
void PrintTo(const TrimCase& t, std::ostream* os) { *os << t.what; }

class CliPrintSizes : public ::testing::TestWithParam<TrimCase> {};

TEST_P(CliPrintSizes, EveryPageOfTheTrimWithItsBleed) {
    const TrimCase& t = GetParam();
    const Book book(QStringList{"--maze", "1", "--count", "3", "--columns", "6", "--rows", "5"} + t.options);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    EXPECT_EQ(PageSizes(book.pdf, 3), QStringList(3, QString::fromLatin1(t.size)));
    EXPECT_TRUE(PassedPreflight(book.result.err)) << book.result.err.constData();
    EXPECT_TRUE(book.result.err.contains(QByteArray("3 pages of ") + t.inches)) << book.result.err.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Trims, CliPrintSizes,
    ::testing::Values(TrimCase{"5x8", {"--page", "5x8"}, "360 x 576 pts", "5 x 8 in"},
                      TrimCase{"5.5x8.5", {"--page", "5.5x8.5"}, "396 x 612 pts", "5.5 x 8.5 in"},
                      TrimCase{"6x9", {"--page", "6x9"}, "432 x 648 pts", "6 x 9 in"},
                      TrimCase{"7x10", {"--page", "7x10"}, "504 x 720 pts", "7 x 10 in"},
                      TrimCase{"8x10", {"--page", "8x10"}, "576 x 720 pts", "8 x 10 in"},
                      TrimCase{"8.25x11", {"--page", "8.25x11"}, "594 x 792 pts", "8.25 x 11 in"},
                      TrimCase{"8.5x11", {"--page", "8.5x11"}, "612 x 792 pts", "8.5 x 11 in"},
                      TrimCase{"6x9 with bleed", {"--page", "6x9", "--bleed"}, "441 x 666 pts", "6.125 x 9.25 in"},
                      TrimCase{"8.5x11 with bleed", {"--page", "8.5x11", "--bleed"}, "621 x 810 pts",
                               "8.625 x 11.25 in"},
                      TrimCase{"a4 with bleed", {"--page", "a4", "--bleed"}, "604 x 860 pts", "8.389 x 11.94 in"},
                      TrimCase{"6x9 across with bleed", {"--page", "6x9", "--landscape", "--bleed"}, "657 x 450 pts",
                               "9.125 x 6.25 in"},
                      TrimCase{"any size in mm", {"--page-size", "150x200mm"}, "425 x 567 pts", "5.903 x 7.875 in"},
                      TrimCase{"any size in inches with bleed", {"--page-size", "6x9in", "--bleed"}, "441 x 666 pts",
                               "6.125 x 9.25 in"},
                      TrimCase{"any size in points", {"--page-size", "432x648pt"}, "432 x 648 pts", "6 x 9 in"}),
    [](const auto& info) { return Named(info.param.what); });

// The lines of a page's text that are a number alone: its page number.
QStringList NumberLines(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    return text.split(QLatin1Char('\n')).filter(number);
}

TEST(CliPrint, PageNumbersFromTheFirstNumberInTheOuterCorner) {
    const Book book({"--maze", "1", "--columns", "6", "--rows", "5", "--count", "5", "--per-page", "2", "--answers",
                     "--answers-per-page", "4", "--answers-title", "Key", "--page-numbers", "--first-page", "3"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    ASSERT_EQ(PdfInfo(book.pdf)[QStringLiteral("Pages")].toInt(), 5);  // 3 of puzzles, 2 of answers
    for (int page = 1; page <= 5; ++page) {
        const int number = page + 2;
        EXPECT_EQ(NumberLines(PdfText(book.pdf, page)), QStringList{QString::number(number)}) << "page " << page;
        // Odd numbers are right-hand pages, numbered at the bottom right.
        const QImage image = PageImage(book.pdf, page, 72, true);
        const QRect footer = InkBounds(image, QRect(0, image.height() - 50, image.width(), 50));
        ASSERT_FALSE(footer.isNull()) << "page " << page;
        EXPECT_EQ(footer.center().x() > image.width() / 2, number % 2 != 0) << "page " << page;
        EXPECT_EQ(PdfText(book.pdf, page).contains(QStringLiteral("Key")), page >= 4) << "page " << page;
    }
    // Each answer names its puzzle's position and page number.
    EXPECT_EQ(AnswerLabels(PdfText(book.pdf, 4, true)), (QList<AnswerLabel>{{1, 3}, {2, 3}, {3, 4}, {4, 4}}));
    EXPECT_EQ(AnswerLabels(PdfText(book.pdf, 5, true)), (QList<AnswerLabel>{{5, 5}}));

    const Book plain({"--maze", "1", "--count", "3", "--answers"});
    ASSERT_EQ(plain.result.exitCode, 0) << plain.result.err.constData();
    EXPECT_TRUE(NumberLines(PdfText(plain.pdf)).isEmpty());
    EXPECT_EQ(AnswerLabels(PdfText(plain.pdf, 0, true)), (QList<AnswerLabel>{{1, 1}, {2, 2}, {3, 3}}));
}

struct AnswerBook {
    int count, perPage, answersPerPage;
    int pages;
};
void PrintTo(const AnswerBook& a, std::ostream* os) { *os << a.count << "/" << a.perPage << "/" << a.answersPerPage; }

class CliPrintAnswers : public ::testing::TestWithParam<AnswerBook> {};

// After the puzzle pages, the answers in the book's order, as many a page as chosen,
// each naming the page its puzzle is on.
TEST_P(CliPrintAnswers, CountAndOrderOfTheAnswerPages) {
    const AnswerBook& a = GetParam();
    const Book book({"--maze", "1", "--columns", "4", "--rows", "3", "--count", QString::number(a.count), "--per-page",
                     QString::number(a.perPage), "--answers", "--answers-per-page", QString::number(a.answersPerPage)});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    ASSERT_EQ(PdfInfo(book.pdf)[QStringLiteral("Pages")].toInt(), a.pages);
    const int puzzlePages = (a.count + a.perPage - 1) / a.perPage;
    for (int page = puzzlePages + 1; page <= a.pages; ++page) {
        const int first = (page - puzzlePages - 1) * a.answersPerPage + 1;
        QList<AnswerLabel> expected;
        for (int position = first; position < first + a.answersPerPage && position <= a.count; ++position)
            expected.append({position, (position - 1) / a.perPage + 1});
        EXPECT_EQ(AnswerLabels(PdfText(book.pdf, page, true)), expected) << "page " << page;
        EXPECT_TRUE(Labels(PdfText(book.pdf, page)).isEmpty()) << "page " << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Books, CliPrintAnswers,
                         ::testing::Values(AnswerBook{1, 1, 1, 2}, AnswerBook{7, 2, 4, 6}, AnswerBook{10, 9, 16, 3},
                                           AnswerBook{13, 4, 12, 6}, AnswerBook{9, 9, 2, 6}));

// The ink of a page rendered at one pixel a point: its left and right margins.
struct InkMargins {
    int left, right;
};
InkMargins MarginsOfInk(const QString& pdf, int page) {
    const QImage image = PageImage(pdf, page, 72, true);
    const QRect ink = InkBounds(image);
    return {ink.left(), image.width() - 1 - ink.right()};
}

TEST(CliPrint, TheGutterIsOnTheBindingSideOfFacingPages) {
    // A maze as wide as the space between the margins shows where they are.
    const Book book({"--maze", "1", "--count", "2", "--page", "6x9", "--margin", "7", "--gutter", "20"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const InkMargins right = MarginsOfInk(book.pdf, 1), left = MarginsOfInk(book.pdf, 2);
    const double narrow = 7 * kMm, wide = 20 * kMm;
    // Within the margins (the maze's border lies between), the page's ink moved by the
    // difference of the two from one side to the other.
    EXPECT_GE(right.left, wide);
    EXPECT_GE(right.right, narrow);
    EXPECT_GE(left.left, narrow);
    EXPECT_GE(left.right, wide);
    EXPECT_NEAR(right.left - left.left, wide - narrow, 1.5);
    EXPECT_NEAR(left.right - right.right, wide - narrow, 1.5);
}

TEST(CliPrint, NothingButWhiteInTheBleed) {
    const Book book({"--maze", "1", "--count", "2", "--page", "6x9", "--bleed", "--margin", "10", "--page-numbers",
                     "--marks", "--title", "Edge to edge", "--letters", "--name-line"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    for (const int page : {1, 2}) {
        const QImage image = PageImage(book.pdf, page, 72, true);
        ASSERT_EQ(image.size(), QSize(441, 666));
        // The bleed: the top, the bottom and the outside edge, right on page 1, left on page 2.
        const QRect outside = page == 1 ? QRect(432, 0, 9, 666) : QRect(0, 0, 9, 666);
        for (const QRect bleed : {QRect(0, 0, 441, 9), QRect(0, 657, 441, 9), outside})
            EXPECT_TRUE(InkBounds(image, bleed).isNull()) << "page " << page;
        EXPECT_FALSE(InkBounds(image).isNull()) << "page " << page;
    }
}

TEST(CliPrint, AnEvenPageCountEndsOnABlankPage) {
    const Book odd({"--maze", "1", "--count", "3", "--even-pages", "--page-numbers"});
    ASSERT_EQ(odd.result.exitCode, 0) << odd.result.err.constData();
    ASSERT_EQ(PdfInfo(odd.pdf)[QStringLiteral("Pages")].toInt(), 4);
    EXPECT_TRUE(PdfText(odd.pdf, 4).trimmed().isEmpty());
    EXPECT_TRUE(InkBounds(PageImage(odd.pdf, 4, 36, true)).isNull());
    const Book even({"--maze", "1", "--count", "3", "--answers", "--even-pages"});
    ASSERT_EQ(even.result.exitCode, 0) << even.result.err.constData();
    EXPECT_EQ(PdfInfo(even.pdf)[QStringLiteral("Pages")].toInt(), 4);  // its answers make it even
    EXPECT_FALSE(PdfText(even.pdf, 4).trimmed().isEmpty());
}

bool Dark(const QImage& image, int x, int y) {
    return image.rect().contains(x, y) && qGray(image.pixel(x, y)) < 128;
}

// The rows of `area` that hold a dark pixel: their count, from the first to the last.
int InkHeight(const QImage& image, const QRect& area) {
    int top = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dark(image, x, y)) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? 0 : bottom - top + 1;
}

TEST(CliPrint, LargePrintMeasuredOnThePage) {
    const QStringList maze{"--columns", "8", "--rows", "10"};
    const Book book(QStringList{"--maze", "3", "--large-print", "--letters", "--page-numbers"} + maze);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    Worksheet sheet;
    sheet.Settings.W = 8;
    sheet.Settings.H = 10;
    sheet.LargePrint = true;
    sheet.PageNumbers = true;
    const SheetPageLayout layout = LayOutSheetPage(sheet, FrameOf(sheet, 0, 0));
    const MazeSettings& s = sheet.Settings;
    const MazePlacement place = PuzzlePlacement(sheet, s, layout.cells[0]);
    constexpr double kDpi = 300;
    const double pixel = 25.4 / kDpi;  // millimetres
    const auto px = [&](double points) { return int(std::lround(points * kDpi / 72)); };
    const QImage image = PageImage(book.pdf, 1, kDpi, false);

    // Across the middle of a row in the middle: the left wall's thickness and the outer walls.
    const int y = px(place.y + (s.PicTop + (s.H / 2 + 0.5) * s.HI) * place.scale);
    int x = px(place.x);
    while (!Dark(image, x, y) && x < image.width()) ++x;
    const int leftOuter = x;
    while (Dark(image, x, y)) ++x;
    const int wall = x - leftOuter;
    int rightOuter = px(place.x + s.PictureWidthUnits() * place.scale);
    while (!Dark(image, rightOuter, y) && rightOuter > x) --rightOuter;
    EXPECT_GE(wall * pixel, 1.0) << wall << " pixels";
    const double cell = (rightOuter - leftOuter + 1 - wall) * pixel / s.W;
    EXPECT_GE(cell, 10.0);

    // Every letter of the grid: its ink, away from the walls, at least 5 mm tall.
    const double cellPoints = s.WI * place.scale, inset = (wall + 4) / 2.0 * 72 / kDpi;
    int letters = 0;
    for (int r = 0; r < s.H; ++r)
        for (int c = 0; c < s.W; ++c) {
            const double left = place.x + (s.PicLeft + c * s.WI) * place.scale + inset;
            const double top = place.y + (s.PicTop + r * s.HI) * place.scale + inset;
            const QRect inside(px(left), px(top), px(cellPoints - 2 * inset), px(cellPoints - 2 * inset));
            const int height = InkHeight(image, inside);
            if (height == 0) continue;  // a space
            ++letters;
            EXPECT_GE(height * pixel, 5.0) << "the letter at " << c << "," << r;
        }
    EXPECT_GT(letters, s.W * s.H / 2);

    // The page's texts: the label under the maze and the page number.
    for (const SheetBox& line : {place.label, layout.footer}) {
        const QRect box(px(line.x), px(line.y), px(line.width), px(line.height));
        EXPECT_GE(InkHeight(image, box) * pixel, 5.0) << line.y;
    }
}

TEST(CliPrint, StartAndFinishMarksBesideTheEntranceAndTheExit) {
    const Book plain({"--maze", "1"});
    const Book marked({"--maze", "1", "--marks"});
    ASSERT_EQ(marked.result.exitCode, 0) << marked.result.err.constData();
    EXPECT_FALSE(PdfText(plain.pdf).contains(QStringLiteral("Start")));
    const QString text = PdfText(marked.pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Start")) && text.contains(QStringLiteral("Finish"))) << text.toStdString();

    Worksheet sheet;
    sheet.Marks = true;
    const MazeSettings& s = sheet.Settings;
    const MazePlacement place = PuzzlePlacement(sheet, s, LayOutSheetPage(sheet, FrameOf(sheet, 0, 0)).cells[0]);
    const QImage image = PageImage(marked.pdf, 1, 72, true);
    const QImage before = PageImage(plain.pdf, 1, 72, true);
    // The arrows' shafts, halfway along each, where the plain page is white.
    for (const auto& [opening, in] : {std::pair{RectangleEntrance(s), true}, std::pair{RectangleExit(s), false}}) {
        const MarkPlacement mark = PlaceMark(place, s, opening, in, TypeOf(false).markFont);
        const QPoint middle(int((mark.fromX + mark.toX) / 2), int(mark.fromY));
        EXPECT_TRUE(Dark(image, middle.x(), middle.y())) << (in ? "start" : "finish");
    }
    EXPECT_NE(image, before);
}

TEST(CliPrint, APreflightThatFailsNamesWhatIsWrongAndLeavesTheFileAsItWas) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    {
        QFile old(pdf);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD\n");
    }
    // A maze without borders drawn with a thick pen reaches half its pen beyond the space
    // between the margins, into the safe margin that a book with a gutter keeps.
    const CliResult r = RunCli({"sheet", "--maze", "1", "--gutter", "10", "--margin", "7", "--left-border", "0",
                                "--top-border", "0", "--pen-width", "18", pdf});
    EXPECT_EQ(r.exitCode, 1) << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.startsWith("pelorin-cli: preflight failed: page 1: ink in the safe margin at (")) << r.err.constData();
    EXPECT_TRUE(r.err.endsWith("book.pdf' is left as it was\n")) << r.err.constData();
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "OLD\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.pdf")});
}

TEST(CliPrint, QuietKeepsAPassedPreflightToItselfButNotAFailedOne) {
    const Book quiet({"--maze", "1", "--quiet"});
    EXPECT_EQ(quiet.result.exitCode, 0);
    EXPECT_TRUE(quiet.result.err.isEmpty()) << quiet.result.err.constData();
    const Book failing({"--maze", "1", "--quiet", "--gutter", "10", "--margin", "7", "--left-border", "0",
                        "--top-border", "0", "--pen-width", "18"});
    EXPECT_EQ(failing.result.exitCode, 1);
    EXPECT_TRUE(failing.result.err.startsWith("pelorin-cli: preflight failed: ")) << failing.result.err.constData();
}

TEST(CliPrint, ColourIsNamedWhenHighlightedLettersUseIt) {
    const Book red({"--maze", "1", "--letters", "--message", "HI", "--show-message", "--highlight"});
    ASSERT_EQ(red.result.exitCode, 0) << red.result.err.constData();
    EXPECT_TRUE(red.result.err.contains("black, gray and red ink (colour is used)")) << red.result.err.constData();
    const Book gray({"--maze", "1", "--letters"});
    EXPECT_TRUE(gray.result.err.contains("black and gray ink only (no colour)")) << gray.result.err.constData();
}

TEST(CliPrint, ThePrintChoicesAreRecordedAndMakeTheSameBookAgain) {
    const Book first({"--maze", "5", "--columns", "5", "--rows", "8", "--count", "3", "--page", "6x9", "--bleed",
                      "--gutter", "auto", "--margin", "10", "--page-numbers", "--first-page", "2", "--even-pages",
                      "--answers", "--answers-title", "Solutions", "--large-print", "--letters"});
    ASSERT_EQ(first.result.exitCode, 0) << first.result.err.constData();
    const QString options = XmpValue(QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", first.pdf}).out),
                                     QStringLiteral("pelorin:Options"));
    for (const char* part : {"--page 6x9 ", "--answers --answers-per-page ", "--answers-title Solutions ",
                             "--page-numbers --first-page 2 --bleed --gutter auto --even-pages --large-print"})
        EXPECT_TRUE(options.contains(QString::fromLatin1(part))) << part << " in " << options.toStdString();
    const QString again = first.Path("again.pdf");
    const CliResult remade = RunProgram(QStringLiteral("/bin/sh"),
                                        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" sheet %1 \"$1\"").arg(options),
                                         QStringLiteral(PELORIN_CLI), again});
    ASSERT_EQ(remade.exitCode, 0) << remade.err.constData();
    EXPECT_EQ(PdfText(again), PdfText(first.pdf));
    EXPECT_EQ(PdfInfo(again)[QStringLiteral("Pages")], PdfInfo(first.pdf)[QStringLiteral("Pages")]);
    EXPECT_EQ(PageSizes(again, 1), PageSizes(first.pdf, 1));
    EXPECT_EQ(PageImage(again, 2, 36, true), PageImage(first.pdf, 2, 36, true));
}

TEST(CliPrint, EveryFontEmbeddedWithMarksAndLargePrint) {
    const Book book({"--maze", "1", "--columns", "8", "--rows", "10", "--letters", "--large-print", "--page-numbers",
                     "--answers", "--title", "Fonts"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QList<QByteArray> lines = RunProgram(QStringLiteral("pdffonts"), {book.pdf}).out.trimmed().split('\n');
    ASSERT_GT(lines.size(), 2);
    for (const QByteArray& line : lines.mid(2)) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        EXPECT_EQ(columns[columns.size() - 5], "yes") << line.constData();  // embedded
    }
}

}  // namespace
