// pelorin-cli sheet end to end: books of worksheets read back with poppler's tools.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>

#include <QFile>
#include <QJsonArray>

#include "SheetPlan.h"
#include "SheetProbe.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

std::int32_t InfoField(const QStringList& args, const char* field) {
    const CliResult r = RunCli(QStringList{"info"} + args);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    return std::int32_t(r.Fields()[QString::fromLatin1(field)].toLongLong());
}

std::vector<std::int32_t> Numbers(const QList<MazeLabel>& labels) {
    std::vector<std::int32_t> numbers;
    for (const MazeLabel& l : labels) numbers.push_back(l.number);
    return numbers;
}

struct PageFacts {
    const char* name;
    QStringList options;
    int pages;
    const char* size;
};
void PrintTo(const PageFacts& p, std::ostream* os) { *os << p.name; }

class CliSheetPages : public ::testing::TestWithParam<PageFacts> {};

TEST_P(CliSheetPages, CountSizeAndOrientation) {
    const PageFacts& p = GetParam();
    const Book book(QStringList{"--maze", "11"} + p.options);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    EXPECT_TRUE(book.result.out.isEmpty());
    EXPECT_TRUE(PassedPreflight(book.result.err)) << book.result.err.constData();  // no terminal, no progress bar
    const QMap<QString, QString> info = PdfInfo(book.pdf);
    EXPECT_EQ(info[QStringLiteral("Pages")].toInt(), p.pages);
    EXPECT_TRUE(info[QStringLiteral("Page size")].startsWith(QString::fromLatin1(p.size)))
        << info[QStringLiteral("Page size")].toStdString();
    EXPECT_EQ(QDir(book.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.pdf")});
}

INSTANTIATE_TEST_SUITE_P(
    Books, CliSheetPages,
    ::testing::Values(
        PageFacts{"one_maze_a4", {}, 1, "595 x 842 pts (A4)"},
        PageFacts{"two_per_page", {"--count", "5", "--per-page", "2"}, 3, "595 x 842"},
        // The answers, six a page at this size (its cells stay 3 mm), after the puzzles.
        PageFacts{"with_answers", {"--count", "5", "--per-page", "2", "--answers"}, 4, "595 x 842"},
        PageFacts{"letter_landscape", {"--count", "3", "--page", "letter", "--landscape"}, 3, "792 x 612"},
        PageFacts{"nine_on_a5", {"--count", "9", "--per-page", "9", "--page", "a5"}, 1, "420 x 595"},
        PageFacts{
            "legal_answers", {"--count", "7", "--per-page", "6", "--page", "legal", "--answers"}, 4, "612 x 1008"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CliSheet, TheTextsAndTheChainOfMazeNumbers) {
    const Book book({"--maze", "-1387813084", "--letters", "--count", "6", "--per-page", "4", "--answers", "--title",
                     "Spelling Week 3", "--instructions", "Find the way out.", "--name-line"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QString first = PdfText(book.pdf, 1);
    for (const char* text : {"Spelling Week 3", "Find the way out.", "Name: ________"})
        EXPECT_TRUE(first.contains(text)) << text;
    EXPECT_FALSE(first.contains(QStringLiteral("Answers")));
    EXPECT_EQ(PdfInfo(book.pdf)[QStringLiteral("Pages")].toInt(), 3);  // the six answers on one page
    EXPECT_TRUE(PdfText(book.pdf, 3).contains(QStringLiteral("Answers")));
    EXPECT_FALSE(PdfText(book.pdf, 3).contains(QStringLiteral("Spelling")));
    EXPECT_EQ(PdfInfo(book.pdf)[QStringLiteral("Title")], QStringLiteral("Spelling Week 3"));

    // Each maze takes the number "Generate New Maze" would: info's next_maze_number.
    std::vector<std::int32_t> chain{-1387813084};
    while (chain.size() < 6)
        chain.push_back(InfoField({"--maze", QString::number(chain.back()), "--letters"}, "next_maze_number"));
    const QList<MazeLabel> puzzles = Labels(PdfText(book.pdf, 1) + PdfText(book.pdf, 2));
    ASSERT_EQ(puzzles.size(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(puzzles[i], (MazeLabel{i + 1, chain[std::size_t(i)]}));
    // The answers in the same order, each naming its puzzle's position and page.
    EXPECT_EQ(AnswerLabels(PdfText(book.pdf, 3, true)),
              (QList<AnswerLabel>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}));
}

TEST(CliSheet, AListOfMazeNumbersKeepsItsOrder) {
    const Book book({"--mazes", "5,-3,$FF,5", "--per-page", "2"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    EXPECT_EQ(PdfInfo(book.pdf)[QStringLiteral("Pages")].toInt(), 2);
    EXPECT_EQ(Numbers(Labels(PdfText(book.pdf))), (std::vector<std::int32_t>{5, -3, 255, 5}));
}

// The fraction of `a`'s dark pixels (darker than half) with no dark pixel within one
// pixel in `b`.
double Unmatched(const QImage& a, const QImage& b) {
    const auto dark = [](const QImage& image, int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
    };
    int darkPixels = 0, unmatched = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!dark(a, x, y)) continue;
            ++darkPixels;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(b, x + dx, y + dy);
            unmatched += near ? 0 : 1;
        }
    return darkPixels ? double(unmatched) / darkPixels : 1.0;
}

// Where the book puts maze `index` of a page (from 1), as the layout computes it: on a
// puzzle page, or on an answer page.
MazePlacement Placed(const Worksheet& sheet, int page, int index) {
    const SheetPlan plan = PlanSheet(sheet);
    const PageFrame frame = FrameOf(sheet, plan.gutter, page - 1);
    if (plan.KindOf(page - 1) == SheetPageKind::Puzzle)
        return PuzzlePlacement(sheet, sheet.Settings, LayOutSheetPage(sheet, frame).cells[std::size_t(index)]);
    const SheetPageLayout layout = LayOutAnswerPage(sheet, plan.answersPerPage, frame);
    return PlaceMaze(layout.cells[std::size_t(index)], sheet.Settings.PictureWidthUnits(),
                     sheet.Settings.PictureHeightUnits());
}

// The picture of maze `index` of a page, rendered at `zoom` pixels per drawing unit.
QImage MazeOnPage(const QString& pdf, int page, const Worksheet& sheet, int index, int zoom, bool exactColours) {
    const MazePlacement place = Placed(sheet, page, index);
    const double dpi = 72.0 * zoom / place.scale;
    const QRect crop(int(std::lround(place.x * dpi / 72)), int(std::lround(place.y * dpi / 72)),
                     sheet.Settings.PictureWidthUnits() * zoom, sheet.Settings.PictureHeightUnits() * zoom);
    return PageCrop(pdf, page, dpi, crop, exactColours);
}

TEST(CliSheet, EachMazeOnThePageIsWhatRenderDrawsAtTheSameScale) {
    const QStringList maze{"--columns", "12", "--rows", "9", "--letters", "--box"};
    const Book book(QStringList{"--maze", "42", "--count", "2", "--per-page", "2", "--title", "T"} + maze);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    Worksheet sheet;
    sheet.Settings.W = 12;
    sheet.Settings.H = 9;
    sheet.PerPage = 2;
    sheet.Title = "Title";
    const QList<MazeLabel> labels = Labels(PdfText(book.pdf, 1));
    ASSERT_EQ(labels.size(), 2);
    constexpr int kZoom = 2;
    std::vector<QImage> rendered;
    for (int i = 0; i < 2; ++i) {
        const QString png = book.Path(i == 0 ? "first.png" : "second.png");
        ASSERT_EQ(RunCli(QStringList{"render", "--maze", QString::number(labels[i].number), "--zoom",
                                     QString::number(kZoom), png} +
                         maze)
                      .exitCode,
                  0);
        rendered.emplace_back(png);
    }
    for (int i = 0; i < 2; ++i) {
        const QImage onPage = MazeOnPage(book.pdf, 1, sheet, i, kZoom, false);
        ASSERT_EQ(onPage.size(), rendered[std::size_t(i)].size());
        EXPECT_LT(Unmatched(rendered[std::size_t(i)], onPage), 0.005) << "maze " << i + 1;
        EXPECT_LT(Unmatched(onPage, rendered[std::size_t(i)]), 0.005) << "maze " << i + 1;
        // The comparison tells mazes apart.
        EXPECT_GT(Unmatched(rendered[std::size_t(1 - i)], onPage), 0.05) << "maze " << i + 1;
    }
}

// The cells the path of a maze runs through, from dump.
QList<QPoint> PathCells(std::int32_t number, const QStringList& maze) {
    const CliResult r = RunCli(QStringList{"dump", "--maze", QString::number(number)} + maze);
    QList<QPoint> cells;
    for (const QJsonValue step : r.Json()[QStringLiteral("path")].toArray())
        cells.append(QPoint(step.toArray()[0].toInt(), step.toArray()[1].toInt()));
    return cells;
}

int GrayPixels(const QImage& image) {
    int gray = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) gray += (image.pixel(x, y) & 0xFFFFFF) == 0x808080 ? 1 : 0;
    return gray;
}

TEST(CliSheet, AnswerPagesShowTheSolutionLineAndPuzzlePagesDoNot) {
    const QStringList maze{"--columns", "8", "--rows", "6"};
    const Book book(QStringList{"--maze", "9", "--count", "4", "--per-page", "4", "--answers"} + maze);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    Worksheet sheet;
    sheet.Settings.W = 8;
    sheet.Settings.H = 6;
    sheet.PerPage = 4;
    sheet.Answers = true;
    sheet.Count = 4;
    const QList<MazeLabel> labels = Labels(PdfText(book.pdf, 1));
    ASSERT_EQ(labels.size(), 4);
    constexpr int kZoom = 1;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GrayPixels(MazeOnPage(book.pdf, 1, sheet, i, kZoom, true)), 0) << "puzzle " << i + 1;
        const QImage answer = MazeOnPage(book.pdf, 2, sheet, i, kZoom, true);
        const QList<QPoint> path = PathCells(labels[i].number, maze);
        ASSERT_FALSE(path.isEmpty());
        for (const QPoint& cell : path) {
            const int x = (sheet.Settings.PicLeft + sheet.Settings.WI * cell.x() + sheet.Settings.WI / 2) * kZoom;
            const int y = (sheet.Settings.PicTop + sheet.Settings.HI * cell.y() + sheet.Settings.HI / 2) * kZoom;
            EXPECT_EQ(answer.pixel(x, y) & 0xFFFFFF, 0x808080u)
                << "answer " << i + 1 << " at cell " << cell.x() << "," << cell.y();
        }
    }
}

// The cells whose message letter is highlighted, from dump.
QList<QPoint> HighlightedCells(std::int32_t number, const QStringList& maze) {
    const CliResult r = RunCli(QStringList{"dump", "--maze", QString::number(number), "--highlight"} + maze);
    QList<QPoint> cells;
    const QJsonArray rows = r.Json()[QStringLiteral("highlighted")].toArray();
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < rows[y].toArray().size(); ++x)
            if (rows[y].toArray()[x].toBool()) cells.append(QPoint(x, y));
    return cells;
}

// The pixels of one colour within a cell of a maze rendered at `zoom`.
int PixelsInCell(const QImage& image, const Worksheet& sheet, QPoint cell, int zoom, QRgb colour) {
    const MazeSettings& s = sheet.Settings;
    int count = 0;
    for (int y = (s.PicTop + s.HI * cell.y()) * zoom; y < (s.PicTop + s.HI * (cell.y() + 1)) * zoom; ++y)
        for (int x = (s.PicLeft + s.WI * cell.x()) * zoom; x < (s.PicLeft + s.WI * (cell.x() + 1)) * zoom; ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == colour ? 1 : 0;
    return count;
}

struct RedLetters {
    const char* name;
    QStringList options;
    int page;
    bool solution;
};
void PrintTo(const RedLetters& r, std::ostream* os) { *os << r.name; }

class CliSheetHighlight : public ::testing::TestWithParam<RedLetters> {};

// A highlighted message letter is red in its cell, on the page that highlights it: the
// answer page of the book's only maze (drawn after its puzzle page), with the solution
// line through every cell of the path, or a puzzle page with --highlight, without it.
TEST_P(CliSheetHighlight, MessageLettersAreRed) {
    const RedLetters& p = GetParam();
    const QStringList maze{"--columns", "8", "--rows", "6", "--letters", "--message", "PELORIN", "--show-message"};
    const Book book(QStringList{"--maze", "9"} + maze + p.options);
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    Worksheet sheet;
    sheet.Settings.W = 8;
    sheet.Settings.H = 6;
    sheet.Answers = p.options.contains(QStringLiteral("--answers"));  // a title line for the answer key
    constexpr int kZoom = 2;
    const QImage page = MazeOnPage(book.pdf, p.page, sheet, 0, kZoom, true);
    const QList<QPoint> highlighted = HighlightedCells(9, maze);
    ASSERT_EQ(highlighted.size(), 7);
    for (const QPoint& cell : highlighted)
        EXPECT_GT(PixelsInCell(page, sheet, cell, kZoom, 0xFF0000), 0) << "letter at " << cell.x() << "," << cell.y();
    for (const QPoint& cell : PathCells(9, maze))
        EXPECT_EQ(PixelsInCell(page, sheet, cell, kZoom, 0x808080) > 0, p.solution)
            << "path at " << cell.x() << "," << cell.y();
}

INSTANTIATE_TEST_SUITE_P(Pages, CliSheetHighlight,
                         ::testing::Values(RedLetters{"answer_page_of_one_maze", {"--answers"}, 2, true},
                                           RedLetters{"puzzle_page_highlighted", {"--highlight"}, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CliSheet, EachMessageLiesAlongItsMazesPath) {
    QTemporaryDir dir;
    const QString messages = WriteFile(dir.filePath(QStringLiteral("words.txt")), "CAT\n\nDOG HOUSE\r\n  \nOWL\n");
    // --show-message is what users type with --messages: the messages are shown anyway.
    const Book book({"--maze", "100", "--messages", messages, "--per-page", "2", "--show-message"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QList<MazeLabel> labels = Labels(PdfText(book.pdf));
    ASSERT_EQ(labels.size(), 3);  // as many mazes as messages
    const QStringList words{"CAT", "DOG HOUSE", "OWL"};
    for (int i = 0; i < 3; ++i) {
        const CliResult dump = RunCli({"dump", "--maze", QString::number(labels[i].number), "--letters",
                                       "--show-message", "--message", words[i]});
        EXPECT_TRUE(dump.Json()[QStringLiteral("fitted_message")].toString().contains(words[i]))
            << words[i].toStdString();
    }
}

TEST(CliSheet, AMessageTooLongForItsPathNamesItsLineUnlessTheMazeGrows) {
    QTemporaryDir dir;
    const QString messages =
        WriteFile(dir.filePath(QStringLiteral("words.txt")), "HI\n\n" + QByteArray(60, 'x') + "\nYO\n");
    const QStringList small{"--maze", "3", "--columns", "4", "--rows", "3", "--messages", messages};
    const Book failing(small);
    EXPECT_EQ(failing.result.exitCode, 2);
    EXPECT_EQ(failing.result.err.count('\n'), 1);
    EXPECT_TRUE(failing.result.err.contains("--messages: line 3: the message of 60 characters"))
        << failing.result.err.constData();
    EXPECT_TRUE(QDir(failing.dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));

    const Book grown(small + QStringList{"--grow"});
    ASSERT_EQ(grown.result.exitCode, 0) << grown.result.err.constData();
    EXPECT_EQ(Labels(PdfText(grown.pdf)).size(), 3);
}

TEST(CliSheet, SolutionLengthBoundsHoldForEveryMaze) {
    const Book bounded({"--maze", "8", "--count", "5", "--min-solution-length", "200", "--max-solution-length", "240"});
    ASSERT_EQ(bounded.result.exitCode, 0) << bounded.result.err.constData();
    const QList<MazeLabel> labels = Labels(PdfText(bounded.pdf));
    ASSERT_EQ(labels.size(), 5);
    for (const MazeLabel& l : labels) {
        const std::int32_t length = InfoField({"--maze", QString::number(l.number)}, "solution_length");
        EXPECT_GE(length, 200);
        EXPECT_LE(length, 240);
    }
    // A difficulty sets the size and a minimum for the algorithm (backtracking, 18 x 13: 104).
    const Book medium({"--maze", "8", "--count", "3", "--difficulty", "medium", "--algorithm", "backtracking"});
    ASSERT_EQ(medium.result.exitCode, 0) << medium.result.err.constData();
    for (const MazeLabel& l : Labels(PdfText(medium.pdf)))
        EXPECT_GE(InfoField({"--maze", QString::number(l.number), "--columns", "18", "--rows", "13", "--algorithm",
                             "backtracking"},
                            "solution_length"),
                  104);
}

// Bounds no maze of the size can meet are refused at once, naming the number; a bound on
// the longest or the shortest path is met. "WORDS" is a file of one message of 30 letters.
struct Bounds {
    const char* what;
    QStringList options;
    int exitCode;
    const char* named;  // the one line on stderr, from its start after "pelorin-cli: "
};
void PrintTo(const Bounds& b, std::ostream* os) { *os << b.what; }

class CliSheetBounds : public ::testing::TestWithParam<Bounds> {};

TEST_P(CliSheetBounds, NoMazeOfTheSizeIsRefusedAtOnce) {
    const Bounds& b = GetParam();
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("WORDS")), QByteArray(30, 'w') + "\n");
    QStringList options = b.options;
    options.replaceInStrings(QStringLiteral("WORDS"), dir.filePath(QStringLiteral("WORDS")));
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const CliResult r = RunCli(QStringList{"sheet", "--maze", "8"} + options + QStringList{pdf});
    EXPECT_EQ(r.exitCode, b.exitCode) << r.err.constData();
    if (b.exitCode == 0) {
        EXPECT_TRUE(PassedPreflight(r.err)) << r.err.constData();
        return;
    }
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.startsWith("pelorin-cli: " + QByteArray(b.named))) << r.err.constData();
    EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, CliSheetBounds,
    ::testing::Values(
        Bounds{"minimum on the longest path", {"--columns", "2", "--rows", "2", "--min-solution-length", "3"}, 0, ""},
        Bounds{"minimum above the longest path",
               {"--columns", "2", "--rows", "2", "--min-solution-length", "4"},
               2,
               "--min-solution-length: 4 is more than the longest solution path a maze of 2 x 2 cells can have, "
               "3 cells"},
        Bounds{"one cell",
               {"--columns", "1", "--rows", "1", "--min-solution-length", "2"},
               2,
               "--min-solution-length: 2 is more than the longest solution path a maze of 1 x 1 cells can have, "
               "1 cell\n"},
        Bounds{"largest size",
               {"--columns", "100", "--rows", "100", "--min-solution-length", "10000"},
               2,
               "--min-solution-length: 10000 is more than the longest solution path a maze of 100 x 100 cells can "
               "have, 9999 cells"},
        Bounds{"maximum on the shortest path", {"--columns", "2", "--rows", "2", "--max-solution-length", "3"}, 0, ""},
        Bounds{"maximum below the shortest path",
               {"--columns", "2", "--rows", "2", "--max-solution-length", "2"},
               2,
               "--max-solution-length: 2 is less than the shortest solution path a maze of 2 x 2 cells can have, "
               "3 cells"},
        Bounds{"difficulty's minimum above the longest path",
               {"--difficulty", "hard", "--columns", "5"},
               2,
               "--difficulty hard (minimum solution length 127): 127 is more than the longest solution path a maze "
               "of 5 x 22 cells can have, 110 cells"},
        Bounds{"difficulty's minimum above the maximum",
               {"--difficulty", "easy", "--max-solution-length", "20"},
               2,
               "--difficulty easy (minimum solution length 30): 30 is more than --max-solution-length 20"},
        Bounds{"met by growing",
               {"--columns", "2", "--rows", "2", "--messages", "WORDS", "--grow", "--min-solution-length", "20"},
               0,
               ""},
        Bounds{"not even by growing",
               {"--columns", "2", "--rows", "2", "--messages", "WORDS", "--grow", "--min-solution-length", "10000"},
               2,
               "--min-solution-length: 10000 is more than the longest solution path a maze of 100 x 100 cells "
               "(grown as far as it goes) can have, 9999 cells"},
        // Paths across 3 x 3 cells are 5, 7 or 9 cells long: a bound between them is searched for.
        Bounds{"between the paths",
               {"--columns", "3", "--rows", "3", "--min-solution-length", "6", "--max-solution-length", "6"},
               2,
               "--min-solution-length/--max-solution-length: no maze has a solution path of 6 to 6 cells among "
               "100000 maze numbers"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Maze 1 has a path of 79 cells: a bound of exactly 79 takes it.
TEST(CliSheet, AMazeExactlyOnABoundIsTaken) {
    ASSERT_EQ(InfoField({"--maze", "1"}, "solution_length"), 79);
    for (const char* bound : {"--min-solution-length", "--max-solution-length"}) {
        const Book book({"--maze", "1", bound, "79"});
        ASSERT_EQ(book.result.exitCode, 0) << bound << ": " << book.result.err.constData();
        EXPECT_EQ(Numbers(Labels(PdfText(book.pdf))), std::vector<std::int32_t>{1}) << bound;
    }
}

// --count may be as large as the list that gives the mazes or the messages.
TEST(CliSheet, ACountAsLongAsItsListTakesAllOfIt) {
    const Book listed({"--mazes", "5,-3,$FF", "--count", "3"});
    ASSERT_EQ(listed.result.exitCode, 0) << listed.result.err.constData();
    EXPECT_EQ(Numbers(Labels(PdfText(listed.pdf))), (std::vector<std::int32_t>{5, -3, 255}));

    QTemporaryDir dir;
    const QString messages = WriteFile(dir.filePath(QStringLiteral("words.txt")), "CAT\nDOG\n");
    const Book worded({"--maze", "1", "--messages", messages, "--count", "2"});
    ASSERT_EQ(worded.result.exitCode, 0) << worded.result.err.constData();
    EXPECT_EQ(Labels(PdfText(worded.pdf)).size(), 2);
}

struct BadSheet {
    const char* what;
    QStringList args;  // "OUT" stands for a fresh directory
    const char* named;
};
void PrintTo(const BadSheet& b, std::ostream* os) { *os << b.what; }

class CliSheetBadInput : public ::testing::TestWithParam<BadSheet> {};

TEST_P(CliSheetBadInput, ExitsWithTwoAndOneLineAndWritesNothing) {
    const BadSheet& bad = GetParam();
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("long.txt")), "ok\n" + QByteArray(256, 'x') + "\n");
    WriteFile(dir.filePath(QStringLiteral("empty.txt")), "\n  \n");
    WriteFile(dir.filePath(QStringLiteral("two.txt")), "one\ntwo\n");
    QStringList args = bad.args;
    for (QString& a : args) a.replace(QStringLiteral("OUT"), dir.path());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << bad.what;
    EXPECT_EQ(r.err.count('\n'), 1) << bad.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.contains(bad.named)) << bad.what << ": " << r.err.constData();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("empty.txt"), QStringLiteral("long.txt"), QStringLiteral("two.txt")}))
        << bad.what;
}

const QString kBook = QStringLiteral("OUT/book.pdf");

INSTANTIATE_TEST_SUITE_P(
    Classes, CliSheetBadInput,
    ::testing::Values(
        BadSheet{"no file", {"sheet", "--count", "2"}, ".pdf"},
        BadSheet{"not a pdf", {"sheet", "OUT/book.png"}, ".pdf"},
        BadSheet{"count zero", {"sheet", "--count", "0", kBook}, "--count"},
        BadSheet{"count too large", {"sheet", "--count", "10001", kBook}, "1 to 10000"},
        BadSheet{"three per page", {"sheet", "--per-page", "3", kBook}, "1, 2, 4, 6, 9"},
        BadSheet{"unknown paper", {"sheet", "--page", "a3", kBook}, "a4, letter, legal, a5"},
        BadSheet{"margin too wide", {"sheet", "--margin", "41", kBook}, "--margin"},
        BadSheet{"title too long", {"sheet", "--title", QString(201, QLatin1Char('t')), kBook}, "--title"},
        BadSheet{"rand in the list", {"sheet", "--mazes", "1,rand", kBook}, "--mazes"},
        BadSheet{"list and first maze", {"sheet", "--maze", "1", "--mazes", "1,2", kBook}, "--mazes"},
        BadSheet{"count beyond the list", {"sheet", "--mazes", "1,2", "--count", "3", kBook}, "--count"},
        BadSheet{"bounds on a list", {"sheet", "--mazes", "1,2", "--min-solution-length", "9", kBook}, "--mazes"},
        BadSheet{"minimum above maximum",
                 {"sheet", "--min-solution-length", "90", "--max-solution-length", "80", kBook},
                 "--min-solution-length"},
        BadSheet{"unknown difficulty", {"sheet", "--difficulty", "extreme", kBook}, "easy, medium, hard"},
        BadSheet{"missing messages file", {"sheet", "--messages", "OUT/none.txt", kBook}, "--messages"},
        BadSheet{"message line too long", {"sheet", "--messages", "OUT/long.txt", kBook}, "line 2"},
        BadSheet{"no messages in the file", {"sheet", "--messages", "OUT/empty.txt", kBook}, "no message"},
        BadSheet{"message and messages", {"sheet", "--messages", "OUT/long.txt", "--message", "x", kBook}, "--message"},
        BadSheet{"grow without messages", {"sheet", "--grow", kBook}, "--grow"},
        BadSheet{"zoom on a sheet", {"sheet", "--zoom", "2", kBook}, "--zoom"},
        BadSheet{"solution on a sheet", {"sheet", "--solution", kBook}, "--solution"},
        BadSheet{"sheet option elsewhere", {"info", "--count", "3"}, "--count"},
        BadSheet{"count beyond a list of one", {"sheet", "--mazes", "1", "--count", "2", kBook},
                 "--count: 2 is more than the 1 maze number of --mazes"},
        BadSheet{"fewer maze numbers than messages",
                 {"sheet", "--mazes", "1", "--messages", "OUT/two.txt", kBook},
                 "--messages: 2 messages for the 1 maze number of --mazes"},
        BadSheet{"more maze numbers than messages",
                 {"sheet", "--mazes", "1,2,3", "--messages", "OUT/two.txt", kBook},
                 "--messages: 2 messages for the 3 maze numbers of --mazes"},
        BadSheet{"line feed in the title", {"sheet", "--title", "Week\n3", kBook}, "--title: character 5 is U+000A"},
        BadSheet{"escape in the instructions",
                 {"sheet", "--instructions", "a\x1b[2Jb", kBook},
                 "--instructions: character 2 is U+001B"},
        BadSheet{"line separator in the title",
                 {"sheet", "--title", QString::fromUtf8("one\u2028two"), kBook},
                 "--title: character 4 is U+2028"},
        BadSheet{"answers per page off the table", {"sheet", "--answers", "--answers-per-page", "3", kBook},
                 "--answers-per-page: '3' is not one of 1, 2, 4, 6, 9, 12, 16"},
        BadSheet{"answers per page without answers", {"sheet", "--answers-per-page", "4", kBook},
                 "--answers-per-page: only with --answers"},
        BadSheet{"answers title without answers", {"sheet", "--answers-title", "Key", kBook},
                 "--answers-title: only with --answers"},
        BadSheet{"answers title of two lines", {"sheet", "--answers", "--answers-title", "A\nB", kBook},
                 "--answers-title: character 2 is U+000A"},
        BadSheet{"twelve puzzles a page", {"sheet", "--per-page", "12", kBook}, "--per-page: '12' is not one of"},
        BadSheet{"page size without a unit", {"sheet", "--page-size", "6x9", kBook}, "--page-size: '6x9': give"},
        BadSheet{"page size too small", {"sheet", "--page-size", "71x100pt", kBook}, "each side from 1 to 200 in"},
        BadSheet{"page and page size", {"sheet", "--page", "6x9", "--page-size", "6x9in", kBook},
                 "--page-size: give either --page or --page-size"},
        BadSheet{"unknown trim", {"sheet", "--page", "6x10", kBook}, "a5, 5x8, 5.5x8.5, 6x9, 7x10"},
        BadSheet{"margin under the safe margin of a gutter", {"sheet", "--gutter", "auto", "--margin", "6", kBook},
                 "--margin: margins of 6 mm are less than the safe margin of 0.25 in"},
        BadSheet{"margin under the safe margin of a bleed", {"sheet", "--bleed", "--margin", "9", kBook},
                 "--margin: margins of 9 mm are less than the safe margin of 0.375 in"},
        BadSheet{"gutter of none", {"sheet", "--gutter", "0", kBook}, "--gutter"},
        BadSheet{"gutter too wide", {"sheet", "--gutter", "41", kBook}, "--gutter"},
        BadSheet{"gutter of a word", {"sheet", "--gutter", "wide", kBook}, "--gutter"},
        BadSheet{"a longer book than the gutter table",
                 {"sheet", "--gutter", "auto", "--count", "829", kBook},
                 "--gutter: the gutter table goes up to 828 pages and this book has 829"},
        BadSheet{"first page 0", {"sheet", "--first-page", "0", kBook}, "--first-page"},
        BadSheet{"first page too far", {"sheet", "--first-page", "100000", kBook}, "--first-page"},
        BadSheet{"large print of the start-up size", {"sheet", "--large-print", kBook},
                 "--large-print: large print needs cells of at least 10 mm, and a maze of 24 x 18 cells"},
        BadSheet{"title of 201 emoji",
                 {"sheet", "--title", QString::fromUtf8("\U0001F600").repeated(201), kBook},
                 "--title: at most 200 characters"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CliSheet, TheMetadataMakesTheBookAgain) {
    QTemporaryDir dir;
    WriteFile(dir.filePath(QStringLiteral("words.txt")), "O'HARA & SONS\nTWO\n");
    const Book first({"--maze", "rand", "--box", "--messages", dir.filePath(QStringLiteral("words.txt")), "--answers",
                      "--title", "Week \"3\" <b>", "--per-page", "2", "--page", "letter", "--highlight"});
    ASSERT_EQ(first.result.exitCode, 0) << first.result.err.constData();
    const QString xmp = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", first.pdf}).out);
    const QList<MazeLabel> labels = Labels(PdfText(first.pdf, 1));
    ASSERT_EQ(labels.size(), 2);
    EXPECT_EQ(XmpValue(xmp, QStringLiteral("pelorin:FirstMaze")).toLongLong(), labels[0].number);
    const QString options = XmpValue(xmp, QStringLiteral("pelorin:Options"));
    EXPECT_TRUE(options.contains(QStringLiteral("--messages MESSAGES"))) << options.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral("<rdf:li>O&apos;HARA &amp; SONS</rdf:li>")) ||
                xmp.contains(QStringLiteral("<rdf:li>O'HARA &amp; SONS</rdf:li>")))
        << xmp.toStdString();

    // Again, from the recorded options and messages only.
    WriteFile(dir.filePath(QStringLiteral("MESSAGES")), "O'HARA & SONS\nTWO\n");
    const CliResult again = SheetAgain(options, dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.err.constData();
    EXPECT_EQ(PdfText(dir.filePath(QStringLiteral("again.pdf"))), PdfText(first.pdf));
}

// A book's letters are real text in its language, accents and all.
TEST(CliSheet, ItsLettersAreTextInTheirLanguage) {
    const QString umlauts = QString::fromUtf8("\u00e4\u00f6\u00fc\u00df");
    const auto hasUmlaut = [&](const QString& text) {
        return std::any_of(text.begin(), text.end(), [&](QChar c) { return umlauts.contains(c); });
    };
    const Book german({"--maze", "8", "--letters", "--letters-language", "de"});
    ASSERT_EQ(german.result.exitCode, 0) << german.result.err.constData();
    EXPECT_TRUE(hasUmlaut(PdfText(german.pdf)));
    const Book english({"--maze", "8", "--letters"});
    ASSERT_EQ(english.result.exitCode, 0) << english.result.err.constData();
    EXPECT_FALSE(hasUmlaut(PdfText(english.pdf)));
}

// The XML-decoded texts of the plain <rdf:li> elements (the messages) of an XMP packet.
QStringList XmpMessages(const QString& xmp) {
    static const QRegularExpression item(QStringLiteral("<rdf:li>(.*?)</rdf:li>"));
    QStringList messages;
    for (auto it = item.globalMatch(xmp); it.hasNext();)
        messages.append(XmpValue(QStringLiteral("<m>%1</m>").arg(it.next().captured(1)), QStringLiteral("m")));
    return messages;
}

// Control characters and backslashes in the texts of a book are recorded escaped, losslessly:
// the options line, read by a POSIX shell, and the messages, through printf's %b, make the
// same book again. "WORDS" is the book's messages file.
struct Recipe {
    const char* what;
    QByteArray words;
    QStringList options;
    const char* description;  // the PDF's dc:description, from its start
};
void PrintTo(const Recipe& r, std::ostream* os) { *os << r.what; }

class CliSheetRecord : public ::testing::TestWithParam<Recipe> {};

TEST_P(CliSheetRecord, KeepsEveryCharacterAndMakesTheBookAgain) {
    const Recipe& recipe = GetParam();
    QTemporaryDir dir;
    QStringList options = recipe.options;
    options.replaceInStrings(QStringLiteral("WORDS"),
                             WriteFile(dir.filePath(QStringLiteral("words.txt")), recipe.words));
    const QString first = dir.filePath(QStringLiteral("first.pdf")), again = dir.filePath(QStringLiteral("again.pdf"));
    const CliResult made = RunCli(QStringList{"sheet"} + options + QStringList{first});
    ASSERT_EQ(made.exitCode, 0) << made.err.constData();
    const QByteArray packet = RunProgram(QStringLiteral("pdfinfo"), {"-meta", first}).out;
    const CliResult wellFormed =
        RunProgram(QStringLiteral("xmllint"), {"--noout", WriteFile(dir.filePath(QStringLiteral("xmp.xml")), packet)});
    EXPECT_EQ(wellFormed.exitCode, 0) << wellFormed.err.constData();
    const QString xmp = QString::fromUtf8(packet);
    EXPECT_TRUE(xmp.contains(QString::fromLatin1(recipe.description))) << xmp.toStdString();
    const QString recorded = XmpValue(xmp, QStringLiteral("pelorin:Options"));

    const CliResult remade = RunProgram(
        QStringLiteral("/bin/sh"),
        QStringList{"-c", QStringLiteral("d=$1; shift; cd \"$d\" && printf '%b\\n' \"$@\" > MESSAGES && "
                                         "exec \"$0\" sheet %1 again.pdf")
                              .arg(recorded),
                    QStringLiteral(PELORIN_CLI), dir.path()} +
            XmpMessages(xmp));
    ASSERT_EQ(remade.exitCode, 0) << remade.err.constData();
    const QString xmpAgain = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", again}).out);
    EXPECT_EQ(XmpValue(xmpAgain, QStringLiteral("pelorin:Options")), recorded);
    EXPECT_EQ(XmpMessages(xmpAgain), XmpMessages(xmp));
    EXPECT_EQ(PdfText(again), PdfText(first));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CliSheetRecord,
    ::testing::Values(Recipe{"messages",
                             "O'HARA & SONS\nT\x01W\\O\x7f\n",
                             {"--maze", "3", "--messages", "WORDS", "--answers", "--per-page", "2"},
                             "2 mazes from maze #3, with answers"},
                      Recipe{"one message",
                             {},
                             {"--maze", "5", "--letters", "--message", "a\x01" "b\\c\td\re'f\x1b[1m", "--show-message",
                              "--title", "T"},
                             "1 maze from maze #5"},
                      Recipe{"german letters",
                             "GR\xC3\x9CN\n",
                             {"--maze", "8", "--messages", "WORDS", "--letters-language", "de"},
                             "1 maze from maze #8"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// A messages file without end (a FIFO fed for ever, a zero device node of the test's own) is
// read a line at a time: the tool stops at the first line too long, or at the message after
// the 10000th, naming it. Its memory is held to 1 GB here, so that a tool that read the
// input whole would fail at once rather than take the machine's.
struct EndlessMessages {
    const char* what;
    const char* feeder;  // a shell command writing the FIFO's input; null: a zero device node
    const char* named;
};
void PrintTo(const EndlessMessages& e, std::ostream* os) { *os << e.what; }

class CliSheetEndlessMessages : public ::testing::TestWithParam<EndlessMessages> {};

TEST_P(CliSheetEndlessMessages, StopAtTheFirstLineThatCannotBe) {
    const EndlessMessages& e = GetParam();
    QTemporaryDir dir;
    const QString words = dir.filePath(QStringLiteral("words"));
    QString feed;
    if (e.feeder) {
        feed = QStringLiteral("mkfifo \"$w\" && { timeout 60 sh -c '%1' > \"$w\" 2> \"$w.err\" & }; ")
                   .arg(QString::fromLatin1(e.feeder));
    } else if (::geteuid() != 0 || ::mknod(QFile::encodeName(words).constData(), S_IFCHR | 0444, makedev(1, 5)) != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifdef PELORIN_SANITIZED
    // The sanitizers reserve more address space than a limit would leave: their own limit.
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":hard_rss_limit_mb=1000"));
    const QString limit;
#else
    const QString limit = QStringLiteral("ulimit -v 1000000; ");
#endif
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const CliResult r = RunProgram(
        QStringLiteral("/bin/sh"),
        {"-c", QStringLiteral("w=$1; shift; ") + feed + limit + QStringLiteral("\"$0\" \"$@\"; s=$?; wait; exit $s"),
         QStringLiteral(PELORIN_CLI), words, "sheet", "--messages", words, pdf},
        environment);
    EXPECT_EQ(r.exitCode, 2) << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(e.named)) << r.err.constData();
    EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliSheetEndlessMessages,
    ::testing::Values(EndlessMessages{"no line ends", "yes x | tr -d \"\\n\"", "' line 1: at most 255 characters"},
                      EndlessMessages{"lines without end", "yes word",
                                      "' line 10001: more than 10000 messages, and a book has at most 10000 mazes"},
                      EndlessMessages{"zero device node", nullptr, "' line 1: at most 255 characters"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CliSheet, WordValuesInAnyCaseAreRecordedAsTheirWords) {
    const Book book({"--maze", "1", "--page", "A4", "--difficulty", "EASY", "--algorithm", "Prim"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QString options = XmpValue(QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", book.pdf}).out),
                                     QStringLiteral("pelorin:Options"));
    for (const char* part : {"--columns 10 ", "--rows 8 ", "--algorithm prim ", "--min-solution-length 18 ",
                             "--page a4 "})
        EXPECT_TRUE(options.contains(QString::fromLatin1(part))) << part << " in " << options.toStdString();
}

TEST(CliSheet, TextsOfTheLongestLengthInCharactersOfAnySize) {
    // 200 characters each: four bytes and two UTF-16 units an emoji, two bytes an e acute.
    const QString emoji = QString::fromUtf8("\U0001F600").repeated(200), accents = QString::fromUtf8("\u00e9").repeated(200);
    const Book book({"--maze", "1", "--title", emoji, "--instructions", accents});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    EXPECT_EQ(PdfInfo(book.pdf)[QStringLiteral("Title")], emoji);
}

TEST(CliSheet, VectorWallsRealTextAndEachFontEmbeddedOnce) {
    const Book book({"--maze", "1", "--count", "8", "--per-page", "4", "--letters", "--answers", "--title", "Fonts",
                     "--instructions", "Once each"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QList<QByteArray> lines = RunProgram(QStringLiteral("pdffonts"), {book.pdf}).out.trimmed().split('\n');
    QStringList fonts;
    for (const QByteArray& line : lines.mid(2)) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        fonts << QString::fromLatin1(columns[0]).section(QLatin1Char('+'), -1);
        EXPECT_EQ(columns[columns.size() - 5], "yes") << line.constData();  // embedded
    }
    fonts.sort();
    EXPECT_EQ(fonts, QStringList({"DejaVuSans", "DejaVuSans-Bold", "LiberationMono-Bold"}));
    // The whole book holds no picture: walls and letters are vector and text.
    EXPECT_TRUE(RunProgram(QStringLiteral("pdfimages"), {"-list", book.pdf}).out.split('\n').size() <= 3);
}

TEST(CliSheet, AProgressBarOnlyOnATerminalAndNotWhenQuiet) {
    QTemporaryDir dir;
    const auto onTerminal = [&](const QString& extra) {
        const QString command = QStringLiteral("'%1' sheet --count 20 %2 '%3'")
                                    .arg(QStringLiteral(PELORIN_CLI), extra, dir.filePath(QStringLiteral("b.pdf")));
        // The typescript goes into the test's folder, never through the system's devices.
        return RunProgram(QStringLiteral("script"), {"-qec", command, dir.filePath(QStringLiteral("typescript"))});
    };
    const CliResult shown = onTerminal(QString());
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(shown.out.contains("20/20 pages")) << shown.out.constData();
    const CliResult quiet = onTerminal(QStringLiteral("--quiet"));
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_FALSE(quiet.out.contains("pages")) << quiet.out.constData();
}

}  // namespace
