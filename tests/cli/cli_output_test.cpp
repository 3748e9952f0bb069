// End-to-end runs of pelorin-cli: what render, info and dump produce.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "CliRun.h"
#include "DumpJson.h"
#include "GeneratedMaze.h"
#include "PelorinState.h"
#include "PictureDecode.h"
#include "RecordingCanvas.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

bool IsBlack(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) == 0; }

TEST(CliRender, PngOfTheDefaultMazeHasItsSizeAndBlackWallsWhereTheWallsAre) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("maze.png"));
    ASSERT_EQ(RunCli({"render", "--maze", "42", file}).exitCode, 0);
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(2 * 23 + 24 * 36, 2 * 23 + 18 * 36));

    const CliResult dump = RunCli({"dump", "--maze", "42"});
    ASSERT_EQ(dump.exitCode, 0);
    const QJsonArray walls = dump.Json()[QStringLiteral("walls")].toArray();
    ASSERT_EQ(walls.size(), 18);
    int checked = 0;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 24; ++c) {
            const QJsonArray cell = walls[r].toArray()[c].toArray();
            const int x = 23 + 36 * c, y = 23 + 36 * r;
            // The middle of the border below and the one to the right of the cell.
            if (r < 17) {
                EXPECT_EQ(IsBlack(image, x + 18, y + 36), cell[0].toInt() == 0) << r << "," << c;
            }
            if (c < 23) {
                EXPECT_EQ(IsBlack(image, x + 36, y + 18), cell[1].toInt() == 0) << r << "," << c;
            }
            checked += 2;
        }
    EXPECT_GT(checked, 800);
    // The outline, with the entrance and the exit open.
    EXPECT_TRUE(IsBlack(image, 23 + 100, 23));
    EXPECT_TRUE(IsBlack(image, 23, 23 + 100));
    EXPECT_FALSE(IsBlack(image, 23, 23 + 18));
    EXPECT_FALSE(IsBlack(image, 23 + 24 * 36, 23 + 17 * 36 + 18));
    EXPECT_FALSE(IsBlack(image, 5, 5));
}

TEST(CliRender, SvgAndPdfAreValidAndAnExistingFileIsReplacedWhole) {
    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("maze.svg")), pdf = dir.filePath(QStringLiteral("maze.pdf"));
    for (const QString& file : {svg, pdf}) {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
        old.close();
        ASSERT_EQ(RunCli({"render", "--maze", "7", "--box", "--letters", "--solution", "--zoom", "2", file}).exitCode,
                  0);
    }
    QSvgRenderer renderer(svg);
    EXPECT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 2 * 910, 2 * 694));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdfFile.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);  // no temporary left behind
}

// One pixel is one point up to the largest PDF page, 14400 points a side; a picture one
// pixel wider is scaled down to fit, which one line on stderr says, and still succeeds.
TEST(CliRender, APdfWiderThanAPageAllowsIsScaledDownAndSaysSo) {
    const struct {
        QStringList options;
        QSize page;        // in points, as pdfinfo reads it (rounded)
        const char* said;  // on stderr; null: nothing
    } cases[] = {
        {{"--zoom", "2", "--columns", "100", "--cell-width", "70", "--left-border", "100"},
         QSize(14400, 2 * 694),
         nullptr},
        {{"--zoom", "3", "--columns", "49", "--cell-width", "97", "--left-border", "24"},
         QSize(14206, 2053),
         "pelorin-cli: the PDF page is scaled down to 14206 x 2053 points, as a PDF page is at most 14400 points a "
         "side\n"},
    };
    for (const auto& [options, page, said] : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("wide.pdf"));
        const CliResult r = RunCli(QStringList{"render", "--maze", "5"} + options + QStringList{file});
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        EXPECT_EQ(r.err, QByteArray(said ? said : "")) << page.width();
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_EQ(DecodedSize(QStringLiteral("pdf"), pdf.readAll()), page);
    }
}

// The tool under a file size limit small enough that any large picture or book fails part
// way, started as a shell starts it: SIGXFSZ not ignored, so that the tool must ignore it
// itself to report the failed write instead of dying by the signal. "OUT" in the arguments
// is the file to write; with `toStandardOutput` the tool writes to "-", which the shell
// sends to that file.
CliResult RunCliWithFileSizeLimit(int blocks, const QStringList& args, const QString& out, bool toStandardOutput) {
    QStringList withFile = args;
    withFile.replaceInStrings(QStringLiteral("OUT"), toStandardOutput ? QStringLiteral("-") : out);
    return RunCliInShell(QStringLiteral("ulimit -f %1; o=$1; shift; exec \"$0\" \"$@\" %2")
                             .arg(blocks)
                             .arg(toStandardOutput ? QStringLiteral("> \"$o\"") : QString()),
                         QStringList{out} + withFile);
}

TEST(CliOutput, AWriteThatFailsPartWayIsOneLineWithItsCauseAndLeavesTheOldFile) {
    const QStringList large{"--maze", "1", "--columns", "100", "--rows", "100", "--letters"};
    // A small PDF fails only in the last flush, which a save that commits without checking
    // it would miss.
    const struct {
        const char* name;
        QStringList args;
        int blocks;
        bool toStandardOutput;
    } cases[] = {{"maze.png", QStringList{"render"} + large + QStringList{"OUT"}, 20, false},
                 {"maze.svg", QStringList{"render"} + large + QStringList{"OUT"}, 20, false},
                 {"maze.pdf", QStringList{"render"} + large + QStringList{"OUT"}, 20, false},
                 {"small.pdf", {"render", "--maze", "1", "OUT"}, 2, false},
                 {"stdout.png", QStringList{"render", "--format", "png"} + large + QStringList{"OUT"}, 20, true},
                 {"book.pdf", {"sheet", "--count", "60", "--letters", "OUT"}, 40, false},
                 {"stdout.pdf", {"sheet", "--count", "60", "--letters", "OUT"}, 40, true}};
    for (const auto& [name, args, blocks, toStandardOutput] : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(name));
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD\n");
        old.close();
        const CliResult r = RunCliWithFileSizeLimit(blocks, args, file, toStandardOutput);
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.constData();
        EXPECT_TRUE(r.err.contains("File too large")) << name << ": " << r.err.constData();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(name)});
        if (toStandardOutput) continue;  // the shell emptied the file for standard output
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("OLD\n")) << name;
        old.close();
    }
}

// The tool with every rename the system is asked for failing with EIO: the data is all
// written, but the replacement is refused at the very end.
CliResult RunCliWithFailingRename(const QStringList& args) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(FAILING_RENAME_PRELOAD));
#ifdef PELORIN_SANITIZED
    // The sanitizers' runtime wants to be the first library loaded; the preload comes first.
    const QString asan = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) + QStringLiteral("verify_asan_link_order=0"));
#endif
    return RunProgram(QStringLiteral(PELORIN_CLI), args, environment);
}

TEST(CliOutput, AReplacementTheSystemRefusesIsAFailureThatKeepsTheOldFile) {
    const struct {
        const char* name;
        QStringList command;
    } cases[] = {{"maze.png", {"render", "--maze", "1"}},
                 {"maze.svg", {"render", "--maze", "1"}},
                 {"book.pdf", {"sheet", "--maze", "1", "--count", "2"}}};
    for (const auto& [name, command] : cases) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QString::fromLatin1(name));
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("OLD\n");
        old.close();
        const CliResult r = RunCliWithFailingRename(command + QStringList{file});
        EXPECT_EQ(r.exitCode, 1) << name;
        EXPECT_EQ(r.err.count('\n'), 1) << name << ": " << r.err.constData();
        EXPECT_TRUE(r.err.endsWith(": Input/output error\n")) << name << ": " << r.err.constData();
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), QByteArray("OLD\n")) << name;
        old.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromLatin1(name)});
    }
}

// The tool under a limit of its address space, in KiB. The sanitizers' runtime reserves
// far more address space than any limit leaves, so these run only without them.
CliResult RunCliWithMemoryLimit(int kib, const QStringList& args) {
    return RunCliInShell(QStringLiteral("ulimit -v %1; exec \"$0\" \"$@\"").arg(kib), args);
}

// From limits at which the program cannot even be loaded (status 127, before it runs) to
// ones at which the command completes, memory runs out at every point in between: each run
// either completes or says so in one line with status 1, and leaves no file behind.
TEST(CliMemory, RunningOutAnywhereIsOneLineAndStatusOne) {
#ifdef PELORIN_SANITIZED
    GTEST_SKIP() << "the sanitizers need more address space than the limit leaves";
#endif
    const struct {
        const char* command;
        QStringList args;
    } cases[] = {
        {"dump",
         {"dump", "--ops", "--maze", "1", "--columns", "100", "--rows", "100", "--letters", "--show-message",
          "--message", "abc", "--highlight", "--solution"}},
        {"render",
         {"render", "--maze", "1", "--columns", "100", "--rows", "100", "--letters", "--solution", "--zoom", "2"}},
    };
    for (const auto& c : cases) {
        int outOfMemory = 0, complete = 0;
        for (int mib = 60; mib <= 200; mib += 10) {
            QTemporaryDir dir;
            const QStringList args =
                c.args + (c.args[0] == QLatin1String("render") ? QStringList{dir.filePath(QStringLiteral("maze.png"))}
                                                               : QStringList());
            const CliResult r = RunCliWithMemoryLimit(mib * 1024, args);
            if (r.exitCode == 127) continue;
            if (r.exitCode == 0) {
                ++complete;
                continue;
            }
            EXPECT_EQ(r.exitCode, 1) << c.command << " " << mib << " MiB: " << r.err.constData();
            EXPECT_TRUE(r.err.startsWith("pelorin-cli: not enough memory")) << c.command << " " << mib;
            EXPECT_EQ(r.err.count('\n'), 1) << c.command << " " << mib;
            EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.command << " " << mib;
            ++outOfMemory;
        }
        EXPECT_GT(outOfMemory, 0) << c.command;
        EXPECT_GT(complete, 0) << c.command;
    }
}

TEST(CliRender, OneCellMazeAtZoomTwo) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("one.png"));
    ASSERT_EQ(RunCli({"render", "--maze", "1", "--columns", "1", "--rows", "1", "--zoom", "2", file}).exitCode, 0);
    const QImage image(file);
    ASSERT_EQ(image.size(), QSize(2 * 82, 2 * 82));
    EXPECT_TRUE(IsBlack(image, 2 * 41, 2 * 23));   // top side
    EXPECT_TRUE(IsBlack(image, 2 * 41, 2 * 59));   // bottom side
    EXPECT_FALSE(IsBlack(image, 2 * 23, 2 * 41));  // left side: the entrance
    EXPECT_FALSE(IsBlack(image, 2 * 59, 2 * 41));  // right side: the exit
}

struct PathLength {
    const char* algorithm;
    int length;
};
void PrintTo(const PathLength& p, std::ostream* os) { *os << p.algorithm; }

class CliInfoPath : public ::testing::TestWithParam<PathLength> {};

TEST_P(CliInfoPath, LargeMazeHasTheKnownSolutionLength) {
    const CliResult r = RunCli(
        {"info", "--maze", "123456789", "--columns", "100", "--rows", "100", "--algorithm", GetParam().algorithm});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.Fields()[QStringLiteral("solution_length")].toInt(), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(Algorithms, CliInfoPath,
                         ::testing::Values(PathLength{"backtracking", 2497}, PathLength{"hunt", 575},
                                           PathLength{"prim", 213}),
                         [](const auto& info) { return std::string(info.param.algorithm); });

TEST(CliInfo, EveryAlgorithmAndItsLoopsAndMixGrowTheProgramsMaze) {
    // The tool's solution length and next number against the same maze grown in-process:
    // the next number is where the generator's draws, and then the loops', left the source.
    const struct {
        QStringList args;
        AlgorithmCode code;
        std::int32_t mix, loops;
    } cases[] = {
        {{"--algorithm", "wilson"}, algWilson, 50, 0},
        {{"--algorithm", "Aldous-Broder", "--loops", "100"}, algAldousBroder, 50, 100},
        {{"--algorithm", "kruskal", "--loops", "1"}, algKruskal, 50, 1},
        {{"--algorithm", "eller"}, algEller, 50, 0},
        {{"--algorithm", "growing-tree"}, algGrowingTree, 50, 0},
        {{"--algorithm", "growing-tree", "--mix", "0", "--loops", "40"}, algGrowingTree, 0, 40},
        {{"--mix", "100", "--algorithm", "growing-tree"}, algGrowingTree, 100, 0},
        {{"--algorithm", "binary-tree"}, algBinaryTree, 50, 0},
        {{"--algorithm", "sidewinder", "--loops", "25"}, algSidewinder, 50, 25},
        {{"--algorithm", "division"}, algDivision, 50, 0},
        {{"--loops", "30"}, algHunt, 50, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult r = RunCli(QStringList{"info", "--maze", "4242", "--columns", "30"} + c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        MazeSettings s = DefaultSettings();
        s.W = 30;
        s.Algorithm = c.code;
        s.Shape.Mix = c.mix;
        s.Shape.Loops = c.loops;
        const GeneratedMaze m = Generate(s, {}, 4242);
        EXPECT_EQ(r.Fields()[QStringLiteral("solution_length")].toInt(), m.SolutionLength);
        EXPECT_EQ(r.Fields()[QStringLiteral("next_maze_number")].toInt(), m.NextMazeNumber());
    }
}

TEST(CliInfo, FourLinesWithTheCaptionAndTheNumberNewMazeWouldTake) {
    const CliResult r = RunCli({"info", "--maze", "-17", "--letters", "--zoom", "3"});
    ASSERT_EQ(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("caption: "));
    EXPECT_TRUE(lines[1].startsWith("maze_number: "));
    EXPECT_TRUE(lines[2].startsWith("solution_length: "));
    EXPECT_TRUE(lines[3].startsWith("next_maze_number: "));

    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(-17);
    st.Display.ShowLetters = true;
    st.View.Zoom = 3;
    RecordingCanvas nowhere;
    st.DrawMaze(nowhere, 3);
    const auto fields = r.Fields();
    EXPECT_EQ(fields[QStringLiteral("caption")].toStdString(), st.Caption);
    EXPECT_EQ(fields[QStringLiteral("maze_number")], QStringLiteral("-17"));
    EXPECT_EQ(fields[QStringLiteral("next_maze_number")].toInt(), rng.SignedState());
    EXPECT_TRUE(st.Caption.ends_with(" (Zoom: 3x)"));
}

TEST(CliInfo, WithoutAMazeNumberTheClockSeedsItAndRandTakesItsSuccessor) {
    const CliResult clock = RunCli({"info"});
    ASSERT_EQ(clock.exitCode, 0);
    const qint64 seed = clock.Fields()[QStringLiteral("maze_number")].toLongLong();
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 86400000);
    // Hex and decimal texts name the same maze.
    EXPECT_EQ(RunCli({"info", "--maze", "$FFFFFFFF"}).out, RunCli({"info", "--maze", "-1"}).out);
    EXPECT_EQ(RunCli({"info", "--maze", "RANDOM"}).exitCode, 0);
}

TEST(CliDump, LettersWithAHighlightedMessageSpellItAlongThePath) {
    for (const bool solution : {false, true}) {
        QStringList args{"dump",      "--maze",    "99",    "--columns",      "8",           "--rows", "6",
                         "--letters", "--message", "HELLO", "--show-message", "--highlight", "--ops"};
        if (solution) args << "--solution";
        const CliResult r = RunCli(args);
        ASSERT_EQ(r.exitCode, 0) << r.err.constData();
        const QJsonObject o = r.Json();
        for (const char* key : {"maze_number", "caption", "columns", "rows", "walls", "path", "solution_length",
                                "fitted_message", "letters", "highlighted", "enlarged", "next_maze_number", "ops"})
            EXPECT_TRUE(o.contains(QLatin1String(key))) << key;
        EXPECT_EQ(o[QStringLiteral("columns")].toInt(), 8);
        EXPECT_EQ(o[QStringLiteral("rows")].toInt(), 6);
        const QJsonArray path = o[QStringLiteral("path")].toArray();
        ASSERT_EQ(path.size(), o[QStringLiteral("solution_length")].toInt());
        EXPECT_EQ(path.last().toArray(), (QJsonArray{0, 0, -1, -1, 0}));
        EXPECT_EQ(path.first().toArray()[0].toInt(), 7);
        EXPECT_EQ(path.first().toArray()[1].toInt(), 5);
        EXPECT_EQ(o[QStringLiteral("fitted_message")].toString().size(), path.size());

        // Reading the highlighted letters from the start cell to the end cell spells HELLO.
        const QJsonArray letters = o[QStringLiteral("letters")].toArray();
        const QJsonArray highlighted = o[QStringLiteral("highlighted")].toArray();
        const QJsonArray enlarged = o[QStringLiteral("enlarged")].toArray();
        ASSERT_EQ(letters.size(), 6);
        QString spelled;
        for (qsizetype i = path.size() - 1; i >= 0; --i) {
            const int x = path[i].toArray()[0].toInt(), y = path[i].toArray()[1].toInt();
            if (highlighted[y].toArray()[x].toBool()) spelled += letters[y].toArray()[x].toString();
        }
        EXPECT_EQ(spelled, QStringLiteral("HELLO"));
        int highlightedCells = 0, enlargedCells = 0;
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(letters[y].toArray()[x].toString().size(), 1);
                highlightedCells += highlighted[y].toArray()[x].toBool();
                enlargedCells += enlarged[y].toArray()[x].toBool();
            }
        EXPECT_EQ(highlightedCells, 5);
        EXPECT_EQ(enlargedCells, solution ? 5 : 0);

        const QJsonArray ops = o[QStringLiteral("ops")].toArray();
        EXPECT_EQ(ops.first().toArray(), (QJsonArray{"pen_width", 3}));
        int textOuts = 0;
        for (const auto& op : ops) textOuts += op.toArray()[0].toString() == QLatin1String("text_out");
        EXPECT_EQ(textOuts, 8 * 6);
    }
}

// The grids of other shapes draw arcs: dump --ops gives centre, radius, start and sweep,
// as the recording surface's text does.
TEST(CliDump, ArcOpsCarryCentreRadiusAndAngles) {
    RecordingCanvas rec;
    rec.Arc(100, -7, 36, -90, 22.5);
    ASSERT_EQ(rec.ops.size(), 1u);
    EXPECT_EQ(ToString(rec.ops[0]), "arc 100 -7 36 -90 22.5");
    EXPECT_EQ(cli::OpToJson(rec.ops[0]), (QJsonArray{"arc", 100, -7, 36, -90, 22.5}));
}

TEST(CliDump, HiddenLayersAreNullAndOpsOnlyOnRequest) {
    const CliResult r = RunCli({"dump", "--maze", "5", "--columns", "1", "--rows", "1"});
    ASSERT_EQ(r.exitCode, 0);
    const QJsonObject o = r.Json();
    for (const char* key : {"fitted_message", "letters", "highlighted", "enlarged"})
        EXPECT_TRUE(o[QLatin1String(key)].isNull()) << key;
    EXPECT_FALSE(o.contains(QStringLiteral("ops")));
    EXPECT_EQ(o[QStringLiteral("walls")].toArray(), (QJsonArray{QJsonArray{QJsonArray{0, 0}}}));
    EXPECT_EQ(o[QStringLiteral("solution_length")].toInt(), 1);
}

TEST(CliDump, TextPositionsUseTheRealFontAtHighZoom) {
    const CliResult r =
        RunCli({"dump", "--maze", "3", "--columns", "2", "--rows", "2", "--letters", "--zoom", "100", "--ops"});
    ASSERT_EQ(r.exitCode, 0);
    for (const auto& op : r.Json()[QStringLiteral("ops")].toArray()) {
        const QJsonArray a = op.toArray();
        if (a[0].toString() != QLatin1String("text_out")) continue;
        // A letter of 1200 pixels is centred in its 3600-pixel cell with the font's own
        // height, ascent plus descent, which is more than the 1200 of the character.
        const int x = a[1].toInt(), y = a[2].toInt();
        EXPECT_GT((x - 2300) % 3600, 1000) << x;
        EXPECT_LT((y - 2300) % 3600, 1200 - 30) << y;
        EXPECT_GT((y - 2300) % 3600, 900) << y;
    }
}

}  // namespace
