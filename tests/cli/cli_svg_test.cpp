// pelorin-cli render FILE.svg: the document decoded by librsvg and xmllint against the PNG
// the tool writes of the same maze (tolerances: see SvgDecode.h).
#include <gtest/gtest.h>

#include <vector>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "CliRun.h"
#include "SvgDecode.h"

using namespace pelorin::test;

namespace {

struct Rendered {
    QImage png;
    QByteArray svg;
};

Rendered RenderBoth(const QStringList& args) {
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("maze.png")), svg = dir.filePath(QStringLiteral("maze.svg"));
    Rendered r;
    for (const QString& file : {png, svg}) {
        const CliResult run = RunCli(QStringList{QStringLiteral("render")} + args + QStringList{file});
        EXPECT_EQ(run.exitCode, 0) << run.err.constData();
    }
    r.png = QImage(png).convertToFormat(QImage::Format_RGB32);
    QFile file(svg);
    if (file.open(QIODevice::ReadOnly)) r.svg = file.readAll();
    return r;
}

QString SvgTitle(const QByteArray& svg) {
    QXmlStreamReader xml(svg);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("title"))
            return xml.readElementText();
    return QStringLiteral("(no title)");
}

// The cells of a maze at the tool's default borders and cell size.
std::vector<QRect> Cells(int columns, int rows, int zoom) {
    std::vector<QRect> cells;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) cells.emplace_back(zoom * (23 + 36 * c), zoom * (23 + 36 * r), 36 * zoom, 36 * zoom);
    return cells;
}

struct Style {
    const char* name;
    bool box;
    int zoom;
};
void PrintTo(const Style& s, std::ostream* os) { *os << s.name; }

class CliSvg : public ::testing::TestWithParam<Style> {};

// Without letters every pixel matches; the letters, the message and its highlight match
// cell by cell.
TEST_P(CliSvg, RasterisesToThePngOfTheSameMaze) {
    const Style& s = GetParam();
    QStringList maze{"--maze", "4242", "--columns", "14", "--rows", "10", "--solution", "--zoom", QString::number(s.zoom)};
    if (s.box) maze << "--box";
    const Rendered plain = RenderBoth(maze);
    ASSERT_FALSE(plain.png.isNull());
    QByteArray errors;
    const QImage plainSvg = RasteriseSvg(plain.svg, &errors);
    ASSERT_FALSE(plainSvg.isNull()) << errors.constData();
    EXPECT_EQ(DifferingPixels(plainSvg, plain.png), 0);

    const Rendered lettered = RenderBoth(maze + QStringList{"--letters", "--message", QString::fromUtf8("Pelorin <caf\u00e9> & 'you'"),
                                                          "--show-message", "--highlight"});
    EXPECT_EQ(XmlProblems(lettered.svg), QString());
    const LetterMatch m = CompareLetters(lettered.png, RasteriseSvg(lettered.svg), plain.png, Cells(14, 10, s.zoom));
    EXPECT_TRUE(m.Close()) << m.Describe();
    EXPECT_GT(m.cellsWithInk, 120);
}

INSTANTIATE_TEST_SUITE_P(Styles, CliSvg,
                         ::testing::Values(Style{"TraditionalZoom1", false, 1}, Style{"BoxZoom1", true, 1},
                                           Style{"TraditionalZoom3", false, 3}, Style{"BoxZoom2", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A message of every character the option takes: the document stays well-formed XML,
// shows what the PNG shows in every cell (the empty box of the font for a control
// character), and its title is the pass's caption without the characters XML cannot carry.
TEST(CliSvgText, AMessageOfEveryByteStaysWellFormedAndShowsWhatThePngShows) {
    QString message;
    for (int c = 1; c < 256; ++c) message += QChar(char16_t(c));
    const QStringList maze{"--maze", "2", "--algorithm", "backtracking", "--columns", "30", "--rows", "30", "--solution"};
    const QStringList args = maze + QStringList{"--letters", "--message", message, "--show-message", "--highlight"};
    const Rendered lettered = RenderBoth(args);
    ASSERT_FALSE(lettered.svg.isEmpty());
    EXPECT_EQ(XmlProblems(lettered.svg), QString());

    const Rendered plain = RenderBoth(maze);
    const LetterMatch m = CompareLetters(lettered.png, RasteriseSvg(lettered.svg), plain.png, Cells(30, 30, 1));
    EXPECT_TRUE(m.Close()) << m.Describe();

    const CliResult dump = RunCli(QStringList{"dump"} + args);
    ASSERT_EQ(dump.exitCode, 0) << dump.err.constData();
    QString caption = dump.Json()[QStringLiteral("caption")].toString();
    ASSERT_TRUE(caption.contains(message)) << "the whole message lies on the path (361 cells)";
    caption.removeIf([](QChar c) { return c.unicode() < 0x20; });
    EXPECT_EQ(SvgTitle(lettered.svg), caption);
}

TEST(CliSvgText, TheTitleIsTheCaptionInfoPrints) {
    const QStringList args{"--maze", "-17", "--letters", "--message", QString::fromUtf8("<Caf\u00e9> & \"co\""),
                           "--show-message", "--zoom", "2"};
    const CliResult info = RunCli(QStringList{"info"} + args);
    ASSERT_EQ(info.exitCode, 0);
    const QString caption = info.Fields()[QStringLiteral("caption")];
    EXPECT_TRUE(caption.contains(QString::fromUtf8("<Caf\u00e9> & \"co\""))) << caption.toStdString();
    EXPECT_EQ(SvgTitle(RenderBoth(args).svg), caption);
}

// The largest mazes with every layer stay small and well-formed.
TEST(CliSvgSize, AHundredByHundredMazeWithEveryLayerIsUnderAMegabyte) {
    for (const bool box : {false, true}) {
        QStringList args{"--maze", "1", "--columns", "100", "--rows", "100", "--letters", "--message", "HELLO",
                         "--show-message", "--highlight", "--solution"};
        if (box) args << "--box";
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("maze.svg"));
        ASSERT_EQ(RunCli(QStringList{"render"} + args + QStringList{file}).exitCode, 0);
        QFile svg(file);
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QByteArray doc = svg.readAll();
        EXPECT_LT(doc.size(), 1000000) << (box ? "box" : "traditional");
        EXPECT_GT(doc.count("<text"), 9000);
        EXPECT_EQ(XmlProblems(doc), QString());
    }
}

}  // namespace
