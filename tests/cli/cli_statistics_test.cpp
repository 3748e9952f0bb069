// The maze's measures in the tool: info's lines and dump's object behind --statistics,
// every shape's, with today's output unchanged before them; and books graded by them:
// difficulty bounds, the bands of --difficulty, the easier-first order and the labels.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QRegularExpression>

#include "SheetProbe.h"

using namespace pelorin::test;

namespace {

const QStringList kStatisticKeys = {"cells",         "passages",       "coverage",    "dead_ends",
                                    "dead_end_share", "dead_end_depths", "dead_end_depth_mean",
                                    "decision_points", "branches",      "turns",       "loops",
                                    "walk_cost",     "difficulty",     "difficulty_stars"};

// The "3 · Maze #-1387813084 · difficulty 4.5 ★★★☆☆" labels of a text, in order.
struct GradedLabel {
    std::int32_t number;
    double difficulty;
    int stars;
};
QList<GradedLabel> GradedLabels(const QString& text) {
    static const QRegularExpression label(
        QStringLiteral("\\d+ \u00b7 Maze #(-?\\d+) \u00b7 difficulty (\\d+\\.\\d) ([\u2605\u2606]{5})"));
    QList<GradedLabel> labels;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        labels.append({std::int32_t(m.captured(1).toLongLong()), m.captured(2).toDouble(),
                       int(m.captured(3).count(QChar(0x2605)))});
    }
    return labels;
}

QMap<QString, QString> InfoStatistics(const QStringList& maze) {
    const CliResult r = RunCli(QStringList{"info", "--statistics"} + maze);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    return r.Fields();
}

QString RecordedOptions(const QString& pdf) {
    return XmpValue(QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", pdf}).out),
                    QStringLiteral("pelorin:Options"));
}

const QList<QStringList> kShapes = {
    {"--maze", "42"},
    {"--maze", "7", "--columns", "1", "--rows", "1"},
    {"--maze", "-5", "--shape", "circle", "--rings", "6", "--algorithm", "wilson", "--loops", "40"},
    {"--maze", "815", "--shape", "hexagon", "--side", "5", "--algorithm", "kruskal"},
    {"--maze", "3", "--shape", "triangle", "--side", "7", "--algorithm", "growing-tree", "--loops", "100"},
    {"--maze", "12", "--shape", "mask", "--mask-shape", "heart", "--columns", "20", "--rows", "20"},
    {"--maze", "9", "--algorithm", "prim", "--letters", "--show-message", "--message", "HI"},
};

}  // namespace

TEST(CliStatistics, InfoAddsItsLinesAfterTodaysWhichStayTheSame) {
    for (const QStringList& maze : kShapes) {
        SCOPED_TRACE(maze.join(QLatin1Char(' ')).toStdString());
        const CliResult plain = RunCli(QStringList{"info"} + maze);
        const CliResult measured = RunCli(QStringList{"info", "--statistics"} + maze);
        ASSERT_EQ(plain.exitCode, 0) << plain.err.constData();
        ASSERT_EQ(measured.exitCode, 0) << measured.err.constData();
        // Today's lines byte for byte, the next maze number among them: no draws taken.
        ASSERT_TRUE(measured.out.startsWith(plain.out)) << measured.out.constData();
        QStringList keys;
        for (const QByteArray& line : measured.out.mid(plain.out.size()).split('\n'))
            if (!line.isEmpty()) keys.append(QString::fromUtf8(line.left(line.indexOf(": "))));
        EXPECT_EQ(keys, kStatisticKeys);

        // The same figures in dump's object, which adds nothing else.
        const CliResult dump = RunCli(QStringList{"dump"} + maze);
        const CliResult dumped = RunCli(QStringList{"dump", "--statistics"} + maze);
        ASSERT_EQ(dumped.exitCode, 0) << dumped.err.constData();
        QJsonObject withStatistics = dumped.Json();
        const QJsonObject st = withStatistics.take(QStringLiteral("statistics")).toObject();
        EXPECT_EQ(withStatistics, dump.Json());
        EXPECT_FALSE(dump.Json().contains(QStringLiteral("statistics")));
        const QMap<QString, QString> info = measured.Fields();
        for (const char* whole : {"cells", "passages", "dead_ends", "decision_points", "branches", "turns"})
            EXPECT_EQ(st[QLatin1String(whole)].toInt(), info[QLatin1String(whole)].toInt()) << whole;
        EXPECT_EQ(st[QStringLiteral("solution_length")].toInt(), info[QStringLiteral("solution_length")].toInt());
        EXPECT_NEAR(st[QStringLiteral("walk_cost")].toDouble(), info[QStringLiteral("walk_cost")].toDouble(), 0.005);
        EXPECT_EQ(QString::number(st[QStringLiteral("difficulty")].toDouble(), 'f', 1), info[QStringLiteral("difficulty")]);
        EXPECT_EQ(st[QStringLiteral("loops")].toBool(), info[QStringLiteral("loops")] == QStringLiteral("yes"));
        EXPECT_EQ(st[QStringLiteral("difficulty_stars")].toString(), info[QStringLiteral("difficulty_stars")]);
        int deadEnds = 0;
        for (const QJsonValue count : st[QStringLiteral("dead_end_depths")].toArray()) deadEnds += count.toInt();
        EXPECT_EQ(deadEnds, st[QStringLiteral("dead_ends")].toInt());
    }
}

TEST(CliStatistics, AMazeWithoutLoopsHasAWholeWalkCostAndOneCellNone) {
    const QMap<QString, QString> tree = InfoStatistics({"--maze", "42"});
    EXPECT_EQ(tree[QStringLiteral("loops")], QStringLiteral("no"));
    EXPECT_EQ(tree[QStringLiteral("walk_cost")], QStringLiteral("23294"));  // maze 42's, as counted by hand's formula
    EXPECT_EQ(tree[QStringLiteral("cells")], QStringLiteral("432"));
    const QMap<QString, QString> one = InfoStatistics({"--maze", "7", "--columns", "1", "--rows", "1"});
    EXPECT_EQ(one[QStringLiteral("walk_cost")], QStringLiteral("0"));
    EXPECT_EQ(one[QStringLiteral("difficulty")], QStringLiteral("0.0"));
    EXPECT_EQ(one[QStringLiteral("dead_end_depths")], QString());
}

TEST(CliStatistics, OnlyInfoAndDumpTakeIt) {
    for (const QStringList& args : {QStringList{"render", "--statistics", "x.png"}, QStringList{"sheet", "--statistics", "x.pdf"}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_TRUE(r.err.contains("--statistics")) << r.err.constData();
    }
}

TEST(CliSheetDifficulty, BoundsHoldForEveryMazeAndTheLabelsShowItsGrade) {
    const Book book({"--maze", "8", "--count", "6", "--per-page", "6", "--min-difficulty", "2.5", "--max-difficulty",
                     "3.5", "--show-difficulty"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QList<GradedLabel> labels = GradedLabels(PdfText(book.pdf));
    ASSERT_EQ(labels.size(), 6);
    for (const GradedLabel& l : labels) {
        EXPECT_GE(l.difficulty, 2.5);
        EXPECT_LE(l.difficulty, 3.5);
        EXPECT_EQ(l.stars, 1 + int(l.difficulty / 2));
        EXPECT_EQ(InfoStatistics({"--maze", QString::number(l.number)})[QStringLiteral("difficulty")],
                  QString::number(l.difficulty, 'f', 1));
    }
    const QString options = RecordedOptions(book.pdf);
    EXPECT_TRUE(options.contains(QStringLiteral("--min-difficulty 2.5 --max-difficulty 3.5 --show-difficulty")))
        << options.toStdString();
}

TEST(CliSheetDifficulty, ADifficultysBandIsRecordedAsItsNumbers) {
    const Book book({"--maze", "1", "--count", "3", "--per-page", "4", "--difficulty", "easy", "--algorithm", "prim",
                     "--show-difficulty"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    for (const GradedLabel& l : GradedLabels(PdfText(book.pdf))) EXPECT_LE(l.difficulty, 3.1);
    const QString options = RecordedOptions(book.pdf);
    EXPECT_TRUE(options.contains(QStringLiteral("--min-solution-length 18 --max-difficulty 3.1")))
        << options.toStdString();
    EXPECT_FALSE(options.contains(QStringLiteral("--min-difficulty"))) << options.toStdString();
}

TEST(CliSheetDifficulty, EasierFirstSortsTheChainsMazesEachWithItsMessageAndTheRecordMakesItAgain) {
    QTemporaryDir dir;
    const QString words = WriteFile(dir.filePath(QStringLiteral("words.txt")), "ANT\nBEE\nCOW\nDOG\nELK\nFOX\n");
    const QStringList options{"--maze", "3", "--columns", "8", "--rows", "6", "--messages", words, "--per-page", "6",
                              "--show-difficulty"};
    const Book chain(options);
    const Book ordered(options + QStringList{"--order", "easier-first"});
    ASSERT_EQ(chain.result.exitCode, 0) << chain.result.err.constData();
    ASSERT_EQ(ordered.result.exitCode, 0) << ordered.result.err.constData();
    const QList<GradedLabel> found = GradedLabels(PdfText(chain.pdf)), sorted = GradedLabels(PdfText(ordered.pdf));
    ASSERT_EQ(found.size(), 6);
    ASSERT_EQ(sorted.size(), 6);
    // The chain's mazes, by difficulty; mazes of one difficulty in the chain's order.
    QList<int> places;
    for (const GradedLabel& l : sorted) {
        int place = 0;
        while (place < found.size() && found[place].number != l.number) ++place;
        ASSERT_LT(place, found.size()) << l.number;
        EXPECT_EQ(found[place].difficulty, l.difficulty);
        if (!places.isEmpty()) {
            EXPECT_LE(sorted[places.size() - 1].difficulty, l.difficulty);
            if (sorted[places.size() - 1].difficulty == l.difficulty) {
                EXPECT_LT(places.back(), place);
            }
        }
        places.append(place);
    }
    // Each maze keeps its message: the book of the same numbers listed in that order, each
    // with the message it had along the chain, is the same book.
    const QStringList all{"ANT", "BEE", "COW", "DOG", "ELK", "FOX"};
    QStringList numbers, messages;
    for (int i = 0; i < sorted.size(); ++i) {
        numbers.append(QString::number(sorted[i].number));
        messages.append(all[places[i]]);
    }
    const QString listedWords = WriteFile(dir.filePath(QStringLiteral("listed.txt")), messages.join('\n').toUtf8() + "\n");
    const Book listed({"--mazes", numbers.join(','), "--columns", "8", "--rows", "6", "--messages", listedWords,
                       "--per-page", "6", "--show-difficulty"});
    ASSERT_EQ(listed.result.exitCode, 0) << listed.result.err.constData();
    EXPECT_EQ(PdfText(listed.pdf), PdfText(ordered.pdf));

    // The record: the chain and the order, and the messages in the chain's order.
    const QString recorded = RecordedOptions(ordered.pdf);
    EXPECT_TRUE(recorded.contains(QStringLiteral("--maze 3 ")) && recorded.contains(QStringLiteral("--order easier-first")))
        << recorded.toStdString();
    WriteFile(dir.filePath(QStringLiteral("MESSAGES")), "ANT\nBEE\nCOW\nDOG\nELK\nFOX\n");
    const CliResult again = SheetAgain(recorded, dir.path());
    ASSERT_EQ(again.exitCode, 0) << again.err.constData();
    EXPECT_EQ(PdfText(dir.filePath(QStringLiteral("again.pdf"))), PdfText(ordered.pdf));
}

TEST(CliSheetDifficulty, AnOrderedBookCountsItsMazesOnTheProgressBarFirst) {
    QTemporaryDir dir;
    const QString command = QStringLiteral("'%1' sheet --count 12 --order easier-first '%2'")
                                .arg(QStringLiteral(PELORIN_CLI), dir.filePath(QStringLiteral("b.pdf")));
    // The typescript goes into the test's folder, never through the system's devices.
    const CliResult shown =
        RunProgram(QStringLiteral("script"), {"-qec", command, dir.filePath(QStringLiteral("typescript"))});
    EXPECT_EQ(shown.exitCode, 0);
    const qsizetype graded = shown.out.indexOf("graded 12/12 mazes"), pages = shown.out.indexOf("12/12 pages");
    EXPECT_GE(graded, 0) << shown.out.constData();
    EXPECT_GT(pages, graded) << shown.out.constData();
}

// Difficulty bounds that no maze can meet, or that are no difficulty, are refused at once
// with one line naming the option (or the difficulty that set the bound).
struct BadDifficulty {
    const char* what;
    QStringList options;
    const char* named;  // the line on stderr after "pelorin-cli: "
};
void PrintTo(const BadDifficulty& b, std::ostream* os) { *os << b.what; }

class CliSheetBadDifficulty : public ::testing::TestWithParam<BadDifficulty> {};

TEST_P(CliSheetBadDifficulty, IsRefusedAtOnce) {
    const BadDifficulty& b = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    const QStringList first = b.options.contains(QStringLiteral("--mazes")) ? QStringList() : QStringList{"--maze", "8"};
    const CliResult r = RunCli(QStringList{"sheet"} + first + b.options + QStringList{pdf});
    EXPECT_EQ(r.exitCode, 2) << r.err.constData();
    EXPECT_EQ(r.err, "pelorin-cli: " + QByteArray(b.named) + "\n");
    EXPECT_FALSE(QFile::exists(pdf));
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, CliSheetBadDifficulty,
    ::testing::Values(
        BadDifficulty{"above ten", {"--min-difficulty", "10.1"},
                      "--min-difficulty: '10.1' is not a difficulty: a number from 0.0 to 10.0 with at most one decimal"},
        BadDifficulty{"negative", {"--max-difficulty", "-1"},
                      "--max-difficulty: '-1' is not a difficulty: a number from 0.0 to 10.0 with at most one decimal"},
        BadDifficulty{"two decimals", {"--max-difficulty", "4.25"},
                      "--max-difficulty: '4.25' is not a difficulty: a number from 0.0 to 10.0 with at most one decimal"},
        BadDifficulty{"crossed", {"--min-difficulty", "5", "--max-difficulty", "4.9"},
                      "--min-difficulty: 5.0 is more than --max-difficulty 4.9"},
        BadDifficulty{"one cell", {"--columns", "1", "--rows", "1", "--min-difficulty", "0.1"},
                      "--min-difficulty: 0.1 is more than the highest difficulty a maze of 1 x 1 cells can have, 0.0"},
        BadDifficulty{"above what the size allows", {"--columns", "5", "--rows", "4", "--min-difficulty", "2.8"},
                      "--min-difficulty: 2.8 is more than the highest difficulty a maze of 5 x 4 cells can have, 2.7"},
        BadDifficulty{"above what the path allows",
                      {"--columns", "5", "--rows", "4", "--min-solution-length", "20", "--min-difficulty", "0.1"},
                      "--min-difficulty: 0.1 is more than the highest difficulty a maze of 5 x 4 cells with a "
                      "solution path of at least 20 cells can have, 0.0"},
        BadDifficulty{"a band above the maximum", {"--difficulty", "hard", "--max-difficulty", "2"},
                      "--difficulty hard (minimum difficulty 2.8): 2.8 is more than --max-difficulty 2.0"},
        BadDifficulty{"a minimum above the band",
                      {"--difficulty", "easy", "--algorithm", "backtracking", "--min-difficulty", "2"},
                      "--min-difficulty: 2.0 is more than --difficulty easy (maximum difficulty 0.4)"},
        BadDifficulty{"bounds on a list", {"--mazes", "1,2", "--max-difficulty", "5"},
                      "--mazes: the difficulty bounds (and --difficulty's) apply to the chain from --maze only"},
        BadDifficulty{"unknown order", {"--order", "harder-first"},
                      "--order: 'harder-first' is not one of chain, easier-first"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CliSheetDifficulty, BoundsOnTheWholeRangeAndExactlyOnAMazeTakeIt) {
    const QString first = InfoStatistics({"--maze", "1"})[QStringLiteral("difficulty")];
    for (const QStringList& bounds : {QStringList{"--min-difficulty", "0", "--max-difficulty", "10"},
                                      QStringList{"--min-difficulty", first}, QStringList{"--max-difficulty", first}}) {
        const Book book(QStringList{"--maze", "1"} + bounds);
        ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
        EXPECT_EQ(Labels(PdfText(book.pdf)).value(0).number, 1) << bounds.join(' ').toStdString();
    }
    // The whole range is no bound, and is not recorded.
    const Book whole({"--maze", "1", "--min-difficulty", "0", "--max-difficulty", "10.0"});
    EXPECT_FALSE(RecordedOptions(whole.pdf).contains(QStringLiteral("difficulty")));
}
