// The text a picture and info carry: the SVG and PDF title is the caption of the pass that
// drew the picture, any message the program accepts gives well-formed SVG, every info line
// stays one line whatever the message holds, and an accented letter of the filler is that
// letter in every format.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliRun.h"
#include "GeneratedMaze.h"
#include "PictureDecode.h"

using namespace pelorin::test;

namespace {

QString SvgTitle(const QString& file) {
    QByteArray title = ToolOutput(
        QStringLiteral("xmllint"),
        {QStringLiteral("--xpath"), QStringLiteral("string(/*[local-name()='svg']/*[local-name()='title'])"), file});
    if (title.endsWith('\n')) title.chop(1);  // xmllint ends what it prints with a line feed
    return QString::fromUtf8(title);
}

QString PdfTitle(const QString& file) {
    static const QRegularExpression title(QStringLiteral("^Title: +(.*)$"), QRegularExpression::MultilineOption);
    return title.match(QString::fromUtf8(ToolOutput(QStringLiteral("pdfinfo"), {file}))).captured(1);
}

class CliPictureTitle : public ::testing::TestWithParam<std::tuple<const char*, QStringList>> {};

TEST_P(CliPictureTitle, IsTheCaptionThePassBuilt) {
    const auto& [format, args] = GetParam();
    const CliResult info = RunCli(QStringList{"info"} + args);
    ASSERT_EQ(info.exitCode, 0) << info.err.constData();
    const QString caption = info.Fields()[QStringLiteral("caption")];
    ASSERT_TRUE(caption.contains(QLatin1String("Solution Length: ")) || caption.contains(QLatin1String("Message: ")));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("maze.") + QLatin1String(format));
    const CliResult render = RunCli(QStringList{"render"} + args + QStringList{file});
    ASSERT_EQ(render.exitCode, 0) << render.err.constData();
    EXPECT_EQ(QLatin1String(format) == QLatin1String("svg") ? SvgTitle(file) : PdfTitle(file), caption);
}

INSTANTIATE_TEST_SUITE_P(Formats, CliPictureTitle,
                         ::testing::Combine(::testing::Values("svg", "pdf"),
                                            ::testing::Values(QStringList{"--maze", "42"},
                                                              QStringList{"--maze", "7", "--letters", "--show-message",
                                                                          "--message", "Hello & <you>", "--zoom", "2"},
                                                              QStringList{"--maze", "-5", "--columns", "3", "--rows",
                                                                          "2", "--show-message", "--message",
                                                                          QString::fromUtf8("caf\u00e9")})));

// Messages of every kind of character the program takes: controls, XML's own
// characters, Latin-1 beyond ASCII.
const QString kHostileMessages[] = {
    QStringLiteral("a\x01"
                   "b"),
    QStringLiteral("\x1b[31mred\x1b[0m"),
    QStringLiteral("tab\there\nnew\rline"),
    QStringLiteral("\x7f and \u0085 and \u009b"),
    QStringLiteral("]]> & < > \" ' &amp;"),
    QString::fromUtf8("\u00ff\u00e9\u00a0\u00ad"),
};

class CliHostileMessage : public ::testing::TestWithParam<QString> {};

TEST_P(CliHostileMessage, GivesWellFormedSvg) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("maze.svg"));
    const CliResult r = RunCli({"render", "--maze", "3", "--columns", "6", "--rows", "5", "--letters", "--show-message",
                                "--highlight", "--solution", "--message", GetParam(), file});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file});
    ASSERT_TRUE(xmllint.waitForFinished(60000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().constData();
    QFile svg(file);
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(DecodesWithSize(QStringLiteral("svg"), svg.readAll(), QSize(2 * 23 + 6 * 36, 2 * 23 + 5 * 36)));
}

TEST_P(CliHostileMessage, LeavesEveryInfoLineOneLine) {
    const CliResult r = RunCli({"info", "--maze", "3", "--show-message", "--message", GetParam()});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    const QList<QByteArray> lines = r.out.split('\n');
    ASSERT_EQ(lines.size(), 5) << r.out.constData();  // four lines and nothing after the last newline
    EXPECT_TRUE(lines[0].startsWith("caption: "));
    EXPECT_TRUE(lines[1].startsWith("maze_number: 3"));
    EXPECT_TRUE(lines[2].startsWith("solution_length: "));
    EXPECT_TRUE(lines[3].startsWith("next_maze_number: "));
    EXPECT_TRUE(lines[4].isEmpty());
    for (const QChar c : QString::fromUtf8(lines[0])) EXPECT_NE(c.category(), QChar::Other_Control) << int(c.unicode());
}

INSTANTIATE_TEST_SUITE_P(Messages, CliHostileMessage, ::testing::ValuesIn(kHostileMessages));

// The first maze number from 0 on whose 1 x 1 maze has the Latin-1 letter `letter` in the
// language's letters.
std::int32_t OneCellMazeWith(pelorin::LetterLanguage language, char letter) {
    pelorin::MazeSettings settings = pelorin::DefaultSettings();
    settings.W = settings.H = 1;
    pelorin::DisplayOptions display;
    display.ShowLetters = true;
    display.LettersLanguage = language;
    for (std::int32_t n = 0;; ++n)
        if (pelorin::Generate(settings, display, n).Letters.at(0).ch == letter) return n;
}

struct AccentedLetter {
    pelorin::LetterLanguage language;
    const char* utf8;
    const char* plain;  // the letter it is not drawn as
};
void PrintTo(const AccentedLetter& a, std::ostream* os) { *os << pelorin::LetterLanguageOf(a.language).name; }

class CliAccentedFiller : public ::testing::TestWithParam<AccentedLetter> {};

// A filler letter beyond ASCII is the letter itself: SVG and PDF carry it as text, and the
// PNG draws it as the same letter given as the message does.
TEST_P(CliAccentedFiller, IsThatLetterInEveryFormat) {
    const QString letter = QString::fromUtf8(GetParam().utf8);
    ASSERT_EQ(letter.size(), 1);
    const pelorin::LetterLanguageEntry& language = pelorin::LetterLanguageOf(GetParam().language);
    const QString maze = QString::number(OneCellMazeWith(language.language, char(letter[0].unicode())));
    const QStringList oneCell{"--maze", maze, "--columns", "1", "--rows", "1", "--letters", "--zoom", "3"};
    const QStringList filler = oneCell + QStringList{"--letters-language", QString::fromLatin1(language.name)};
    QTemporaryDir dir;
    const auto render = [&](const QString& name, const QStringList& args) {
        const QString file = dir.filePath(name);
        const CliResult r = RunCli(QStringList{"render"} + args + QStringList{file});
        EXPECT_EQ(r.exitCode, 0) << r.err.constData();
        return file;
    };

    const QString svg = render(QStringLiteral("maze.svg"), filler);
    EXPECT_EQ(QString::fromUtf8(ToolOutput(QStringLiteral("xmllint"),
                                           {QStringLiteral("--xpath"),
                                            QStringLiteral("string(//*[local-name()='text'])"), svg}))
                  .trimmed(),
              letter);
    const QString pdf = render(QStringLiteral("maze.pdf"), filler);
    EXPECT_EQ(QString::fromUtf8(ToolOutput(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).trimmed(), letter);

    const QImage drawn(render(QStringLiteral("filler.png"), filler));
    const QImage asMessage(
        render(QStringLiteral("message.png"), oneCell + QStringList{"--show-message", "--message", letter}));
    const QImage plain(render(QStringLiteral("plain.png"),
                              oneCell + QStringList{"--show-message", "--message", GetParam().plain}));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn, asMessage);
    EXPECT_NE(drawn, plain);
}

INSTANTIATE_TEST_SUITE_P(Letters, CliAccentedFiller,
                         ::testing::Values(AccentedLetter{pelorin::LetterLanguage::German, "\u00df", "s"},
                                           AccentedLetter{pelorin::LetterLanguage::French, "\u00e9", "e"},
                                           AccentedLetter{pelorin::LetterLanguage::PortugueseBrazil, "\u00e3", "a"}));

TEST(CliInfo, AForgedLineInTheMessageStaysInTheCaption) {
    const CliResult r = RunCli({"info", "--maze", "1", "--show-message", "--message", "x\nmaze_number: 999"});
    ASSERT_EQ(r.exitCode, 0) << r.err.constData();
    int numberLines = 0;
    for (const QByteArray& line : r.out.split('\n')) numberLines += line.startsWith("maze_number: ");
    EXPECT_EQ(numberLines, 1);
    EXPECT_TRUE(r.out.contains("x\\nmaze_number: 999"));
    EXPECT_EQ(r.Fields()[QStringLiteral("maze_number")], QStringLiteral("1"));
}

}  // namespace
