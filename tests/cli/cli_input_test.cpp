// Bad input to pelorin-cli: one line on stderr naming the option, status 2, nothing written.
// The line shows control characters and bytes that are not UTF-8 escaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "CliRun.h"
#include "SheetProbe.h"

using namespace pelorin::test;

namespace {

// One line: nothing below U+0020 but its final newline, no DEL, no C1 control.
bool IsOnePrintableLine(const QByteArray& err) {
    if (err.count('\n') != 1 || !err.endsWith('\n')) return false;
    const QString text = QString::fromUtf8(err.chopped(1));
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return false;
    return text.toUtf8() == err.chopped(1);
}

// Bad input's answer: status 2, one printable line on stderr naming what was wrong,
// nothing on stdout and nothing written.
void ExpectRefused(const CliResult& r, const char* what, const char* named, const QTemporaryDir& dir) {
    EXPECT_EQ(r.exitCode, 2) << what;
    EXPECT_TRUE(r.out.isEmpty()) << what;
    EXPECT_EQ(r.err.count('\n'), 1) << what << ": " << r.err.constData();
    EXPECT_TRUE(IsOnePrintableLine(r.err)) << what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.contains(named)) << what << ": " << r.err.constData();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty()) << what;
}

struct BadInput {
    const char* what;
    QStringList args;   // "OUT" stands for a file in a fresh directory
    const char* named;  // what the message must name
};
void PrintTo(const BadInput& b, std::ostream* os) { *os << b.what; }

class CliBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(CliBadInput, ExitsWithTwoAndOneLineAndWritesNothing) {
    const BadInput& bad = GetParam();
    QTemporaryDir dir;
    QStringList args = bad.args;
    for (QString& a : args) a.replace(QStringLiteral("OUT"), dir.path());
    ExpectRefused(RunCli(args), bad.what, bad.named, dir);
}

const QString kPng = QStringLiteral("OUT/maze.png");

INSTANTIATE_TEST_SUITE_P(
    Classes, CliBadInput,
    ::testing::Values(
        BadInput{"maze not a number", {"render", "--maze", "ran", kPng}, "--maze"},
        BadInput{"maze with trailing space", {"info", "--maze", "42 "}, "--maze"},
        BadInput{"maze out of int32", {"info", "--maze", "2147483648"}, "--maze"},
        BadInput{"unknown algorithm", {"render", "--algorithm", "dijkstra", kPng}, "hunt, backtracking, prim"},
        BadInput{"unknown letters language", {"render", "--letters-language", "pt", kPng},
                 "--letters-language: 'pt' is not one of en, de, fr, es, it, nl, pt_BR"},
        BadInput{"letters language in capitals", {"info", "--letters-language", "DE"}, "--letters-language: 'DE'"},
        BadInput{"letters language with a hyphen", {"dump", "--letters-language", "pt-BR"}, "'pt-BR' is not one of"},
        BadInput{"empty letters language", {"sheet", "--letters-language", "", "OUT/book.pdf"}, "--letters-language: ''"},
        BadInput{"letters language twice", {"info", "--letters-language", "de", "--letters-language", "fr"},
                 "--letters-language: given more than once"},
        BadInput{"mix without the growing tree", {"info", "--mix", "30"}, "--mix: only with --algorithm growing-tree"},
        BadInput{"mix with another algorithm", {"info", "--algorithm", "wilson", "--mix", "0"}, "growing-tree"},
        BadInput{"mix above 100", {"info", "--algorithm", "growing-tree", "--mix", "101"}, "0 to 100"},
        BadInput{"loops below 0", {"info", "--loops", "-1"}, "--loops"},
        BadInput{"loops above 100", {"info", "--loops", "101"}, "0 to 100"},
        BadInput{"rings without the circle", {"info", "--rings", "5"}, "--rings: only the circle shape takes it"},
        BadInput{"columns too small", {"render", "--columns", "0", kPng}, "1 to 100"},
        BadInput{"rows too large", {"info", "--rows", "101"}, "--rows"},
        BadInput{"cell width not a number", {"info", "--cell-width", "wide"}, "--cell-width"},
        BadInput{"tail negative", {"info", "--tail", "-1"}, "0 to 100"},
        BadInput{"pen width zero", {"info", "--pen-width", "0"}, "--pen-width"},
        BadInput{"zoom too large", {"render", "--zoom", "101", kPng}, "--zoom"},
        BadInput{"offset beyond int32", {"info", "--offset-x", "2147483648"}, "-2147483648 to 2147483647"},
        BadInput{"unknown option", {"render", "--colour", "red", kPng}, "colour"},
        BadInput{"unknown command", {"draw", kPng}, "render, info, dump"},
        BadInput{"show message without one", {"render", "--letters", "--show-message", kPng}, "--show-message"},
        BadInput{"show a blank message", {"info", "--show-message", "--message", "  \t "}, "--show-message"},
        BadInput{"message too long", {"info", "--message", QString(256, QLatin1Char('a'))}, "--message"},
        BadInput{"message beyond single bytes", {"info", "--message", QString::fromUtf8("\u20ac")}, "--message"},
        BadInput{"ops outside dump", {"info", "--ops"}, "--ops"},
        BadInput{"unsupported extension", {"render", "OUT/maze.bmp"}, ".png, .svg or .pdf"},
        BadInput{"missing directory", {"render", "OUT/none/maze.png"}, "cannot write"},
        BadInput{"missing file", {"render", "--maze", "1"}, "FILE"},
        BadInput{"empty file name with a format", {"render", "--format", "svg", ""}, "FILE: the name is empty"},
        BadInput{"empty book name", {"sheet", ""}, "sheet: exactly one FILE ending in .pdf"},
        BadInput{"picture too large for png", {"render", "--zoom", "100", kPng}, "--zoom"},
        BadInput{"option repeated, the first bad", {"info", "--zoom", "abc", "--zoom", "5"}, "--zoom"},
        BadInput{"option repeated with equals", {"info", "--maze=1", "--maze=2"}, "--maze"},
        BadInput{"flag repeated", {"render", "--letters", "--letters", kPng}, "--letters"},
        BadInput{"newline in a value", {"info", "--zoom", "1\n2"}, "'1\\n2'"},
        BadInput{"line feed after a number", {"info", "--zoom", "5\n"}, "'5\\n'"},
        BadInput{"escape sequence in a value", {"info", "--algorithm", "\x1b[2Jprim"}, "'\\x1b[2Jprim'"},
        BadInput{"every control character and DEL in a value",
                 {"info", "--algorithm",
                  "<\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15"
                  "\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f\x7f>"},
                 "'<\\x01\\x02\\x03\\x04\\x05\\x06\\x07\\x08\\t\\n\\x0b\\x0c\\r\\x0e\\x0f\\x10\\x11\\x12\\x13"
                 "\\x14\\x15\\x16\\x17\\x18\\x19\\x1a\\x1b\\x1c\\x1d\\x1e\\x1f\\x7f>'"},
        BadInput{"carriage return in a file name", {"render", "OUT/a\rb.bmp"}, "a\\rb.bmp"},
        BadInput{"C1 control in an option name", {"info", QString::fromUtf8("--x\u009b2J")}, "x\\u009b2J"},
        BadInput{"newline in the command", {"in\nfo"}, "in\\nfo"},
        BadInput{"direction override in a value", {"info", "--algorithm", QString::fromUtf8("\u202eprim")},
                 "'\\u202eprim'"},
        // U+1F480's low surrogate, U+DC80, is also the first byte mark: shown as the character.
        BadInput{"characters beyond U+FFFF in a value", {"info", "--algorithm", QString::fromUtf8("\U0001F480\U0001F600")},
                 "'\U0001F480\U0001F600'"},
        BadInput{"Qt's platform option", {"-platform", "nosuch", "info", "--maze", "1"}, "Unknown option"},
        BadInput{"standard output without a format", {"render", "--maze", "1", "-"}, "--format"},
        BadInput{"unknown format", {"render", "--format", "bmp", "-"}, "png, svg, pdf"},
        BadInput{"format outside render", {"info", "--format", "png"}, "--format"},
        BadInput{"line feed in a book's name", {"sheet", "OUT/new\nline/book.pdf"}, "new\\nline/book.pdf"},
        BadInput{"escape sequence in a messages file's name",
                 {"sheet", "--messages", "OUT/\x1b[2Jwords.txt", "OUT/book.pdf"},
                 "--messages: cannot read '"},
        BadInput{"escape sequence in a paper's name", {"sheet", "--page", "a4\x1b[2J", "OUT/book.pdf"},
                 "'a4\\x1b[2J'"},
        BadInput{"help of no command", {"help", "draw"}, "'draw' is not one of render, info, dump, sheet"},
        BadInput{"help of two commands", {"help", "render", "info"}, "help: unexpected argument 'info'"},
        BadInput{"view option on a sheet", {"sheet", "--offset-x", "3", "OUT/book.pdf"},
                 "--offset-x: only the render, info and dump commands take it"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Arguments of raw bytes reach the checks exactly as given: a byte-order mark is kept,
// bytes that are not UTF-8 are named as such.
struct RawBadInput {
    const char* what;
    QString arguments;  // shell words after the tool; OUT is a fresh directory
    const char* named;
};
void PrintTo(const RawBadInput& b, std::ostream* os) { *os << b.what; }

class CliRawBadInput : public ::testing::TestWithParam<RawBadInput> {};

TEST_P(CliRawBadInput, ExitsWithTwoAndOneEscapedLine) {
    const RawBadInput& bad = GetParam();
    QTemporaryDir dir;
    QString arguments = bad.arguments;
    arguments.replace(QStringLiteral("OUT"), dir.path());
    ExpectRefused(RunCliInShell(QStringLiteral("exec \"$0\" ") + arguments), bad.what, bad.named, dir);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, CliRawBadInput,
    ::testing::Values(
        RawBadInput{"byte-order mark before a maze number", "info --maze " + ShellBytes("\xef\xbb\xbf" "42"),
                    "--maze: '\\ufeff42'"},
        RawBadInput{"message not UTF-8", "info --message " + ShellBytes("a\xff" "b"), "not valid UTF-8"},
        RawBadInput{"message with an overlong form", "info --message " + ShellBytes("a\xc1\x81"), "not valid UTF-8"},
        RawBadInput{"message with an encoded surrogate", "info --message " + ShellBytes("\xed\xa0\x80"),
                    "not valid UTF-8"},
        RawBadInput{"message cut inside a character", "info --message " + ShellBytes("caf\xc3"), "not valid UTF-8"},
        RawBadInput{"algorithm not UTF-8", "info --algorithm " + ShellBytes("pr\xffim"), "'pr\\xffim'"},
        RawBadInput{"file name not UTF-8", "render OUT/" + ShellBytes("m\xff.png"), "UTF-8"},
        RawBadInput{"title not UTF-8", "sheet --title " + ShellBytes("a\xff" "b") + " OUT/book.pdf",
                    "--title: the text is not valid UTF-8"},
        RawBadInput{"instructions not UTF-8", "sheet --instructions " + ShellBytes("a\xc3") + " OUT/book.pdf",
                    "--instructions: the text is not valid UTF-8"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// Characters beyond U+FFFF are valid UTF-8 like any other, in file names and in values;
// their low surrogates (U+DC80 for U+1F480, U+DCA9 for U+1F4A9) are not byte marks.
TEST(CliText, CharactersBeyondTheBasicPlaneAreAccepted) {
    QTemporaryDir dir;
    const QString skull = QString::fromUtf8("\U0001F480"), pile = QString::fromUtf8("\U0001F4A9");
    const QString picture = skull + QString::fromUtf8(" \U0001F600.png"), book = pile + QStringLiteral(".pdf");
    const CliResult rendered = RunCli({"render", "--maze", "1", dir.filePath(picture)});
    EXPECT_EQ(rendered.exitCode, 0) << rendered.err.constData();
    const QString title = QStringLiteral("Week ") + skull + pile;
    const CliResult sheet = RunCli({"sheet", "--maze", "1", "--title", title, dir.filePath(book)});
    EXPECT_EQ(sheet.exitCode, 0) << sheet.err.constData();
    QStringList written = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expected{book, picture};
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);
    EXPECT_EQ(PdfInfo(dir.filePath(book))[QStringLiteral("Title")], title);
}

// The option lines of a help text: "  --zoom <N>  Zoom, ..." gives "--zoom".
QStringList OptionsListed(const QByteArray& help) {
    static const QRegularExpression line(QStringLiteral("^  (-[a-z], )?(--[a-z-]+)"),
                                         QRegularExpression::MultilineOption);
    QStringList options;
    for (auto it = line.globalMatch(QString::fromUtf8(help)); it.hasNext();) options.append(it.next().captured(2));
    return options;
}

// Each command has its own help, the same however it is asked for, listing exactly the
// options the command takes: its own, then the shared groups under their headings.
struct CommandHelp {
    const char* command;
    QStringList lists;     // some of the options it takes
    QStringList omits;     // some it does not
    QStringList headings;  // in this order
};
void PrintTo(const CommandHelp& h, std::ostream* os) { *os << h.command; }

class CliCommandHelp : public ::testing::TestWithParam<CommandHelp> {};

TEST_P(CliCommandHelp, ListsTheCommandsOptionsHoweverAskedFor) {
    const CommandHelp& h = GetParam();
    const QString command = QString::fromLatin1(h.command);
    const CliResult help = RunCli({"help", command});
    ASSERT_EQ(help.exitCode, 0) << help.err.constData();
    EXPECT_TRUE(help.err.isEmpty());
    EXPECT_TRUE(help.out.startsWith("Usage: pelorin-cli " + command.toUtf8() + " [options]")) << help.out.constData();
    for (const QStringList& other : {QStringList{command, "--help"}, QStringList{"--help", command},
                                     QStringList{command, "-h", "--maze", "not a number"}})
        EXPECT_EQ(RunCli(other).out, help.out) << other.join(' ').toStdString();
    const QStringList listed = OptionsListed(help.out);
    for (const QString& option : h.lists) EXPECT_EQ(listed.count(option), 1) << option.toStdString();
    for (const QString& option : h.omits) EXPECT_FALSE(listed.contains(option)) << option.toStdString();
    qsizetype at = 0;
    for (const QString& heading : h.headings) {
        const qsizetype found = help.out.indexOf(("\n" + heading + ":\n").toUtf8(), at);
        EXPECT_GE(found, at) << heading.toStdString();
        at = std::max(found, at);
    }
    for (const QByteArray& line : help.out.split('\n')) EXPECT_LE(line.size(), 79) << line.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliCommandHelp,
    ::testing::Values(
        CommandHelp{"render",
                    {"--format", "--zoom", "--solution", "--maze", "--columns", "--letters", "--help"},
                    {"--ops", "--count", "--quiet"},
                    {"Render options", "View options (render, info, dump)", "Maze options (every command)",
                     "Help options"}},
        CommandHelp{"info", {"--zoom", "--maze", "--algorithm"}, {"--format", "--ops", "--title"},
                    {"View options (render, info, dump)", "Maze options (every command)"}},
        CommandHelp{"dump", {"--ops", "--offset-x", "--message"}, {"--format", "--count"},
                    {"Dump options", "View options (render, info, dump)", "Maze options (every command)"}},
        CommandHelp{"sheet",
                    {"--count", "--messages", "--difficulty", "--quiet", "--maze", "--box", "--version"},
                    {"--zoom", "--solution", "--offset-y", "--format", "--ops"},
                    {"Sheet options", "Maze options (every command)", "Help options"}}),
    [](const auto& info) { return std::string(info.param.command); });

TEST(CliHelp, TheOverviewNamesTheCommandsAndTheSharedOptions) {
    const CliResult help = RunCli({"--help"});
    ASSERT_EQ(help.exitCode, 0);
    EXPECT_EQ(RunCli({"help"}).out, help.out);
    EXPECT_EQ(RunCli({"-h"}).out, help.out);
    for (const char* word : {"render [options] FILE", "info [options]", "dump [options]", "sheet [options] FILE",
                             "help [COMMAND]", "Maze options (every command):", "status 2", "status 1"})
        EXPECT_TRUE(help.out.contains(word)) << word;
    const QStringList listed = OptionsListed(help.out);
    EXPECT_TRUE(listed.contains(QStringLiteral("--maze")));
    EXPECT_TRUE(listed.contains(QStringLiteral("--help-all")));
    EXPECT_FALSE(listed.contains(QStringLiteral("--count")));
    EXPECT_FALSE(listed.contains(QStringLiteral("--zoom")));
}

// --help-all is every command's help: each option once, with or without a command.
TEST(CliHelp, HelpAllListsEveryOptionOnce) {
    const CliResult all = RunCli({"--help-all"});
    ASSERT_EQ(all.exitCode, 0);
    const QStringList listed = OptionsListed(all.out);
    EXPECT_EQ(listed.size(), QSet<QString>(listed.begin(), listed.end()).size()) << listed.join(' ').toStdString();
    for (const char* command : {"render", "info", "dump", "sheet"}) {
        EXPECT_TRUE(all.out.contains("Usage: pelorin-cli " + QByteArray(command))) << command;
        for (const QString& option : OptionsListed(RunCli({"help", command}).out))
            EXPECT_TRUE(listed.contains(option)) << command << " " << option.toStdString();
    }
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("maze.png"));
    for (const QStringList& args : {QStringList{"info", "--help-all"}, QStringList{"render", "--maze", "1", "--help-all", png}}) {
        const CliResult r = RunCli(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_EQ(r.out, all.out) << args.join(' ').toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << args.join(' ').toStdString();
    }
    EXPECT_FALSE(QFile::exists(png));
    EXPECT_FALSE(all.out.contains("Qt")) << "no claim of Qt's options, which the tool does not take";
}

TEST(CliPlatform, NeverNeedsADisplayWhateverTheEnvironmentSays) {
    const CliResult offscreen = RunCli({"info", "--maze", "1"});
    ASSERT_EQ(offscreen.exitCode, 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("DISPLAY"), QString());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const CliResult r = RunProgram(QStringLiteral(PELORIN_CLI), {"info", "--maze", "1"}, environment);
    EXPECT_EQ(r.exitCode, 0) << r.err.constData();
    EXPECT_EQ(r.out, offscreen.out);
}

// Every language's name, the first and the last of the list among them, is taken by every
// command; the letters change, the next maze number does not.
TEST(CliSettings, EveryLettersLanguageKeepsTheNextMazeNumber) {
    const QStringList maze{"--maze", "815", "--letters", "--show-message", "--message", "HI"};
    const CliResult english = RunCli(QStringList{"dump"} + maze);
    ASSERT_EQ(english.exitCode, 0) << english.err.constData();
    for (const char* name : {"en", "de", "fr", "es", "it", "nl", "pt_BR"}) {
        const QStringList chosen = maze + QStringList{"--letters-language", name};
        const CliResult dump = RunCli(QStringList{"dump"} + chosen);
        ASSERT_EQ(dump.exitCode, 0) << name << ": " << dump.err.constData();
        const QJsonObject a = english.Json(), b = dump.Json();
        EXPECT_EQ(b[QStringLiteral("next_maze_number")], a[QStringLiteral("next_maze_number")]) << name;
        EXPECT_EQ(b[QStringLiteral("highlighted")], a[QStringLiteral("highlighted")]) << name;
        EXPECT_EQ(b[QStringLiteral("letters")] == a[QStringLiteral("letters")], std::string_view(name) == "en") << name;
        const CliResult info = RunCli(QStringList{"info"} + chosen);
        EXPECT_EQ(info.Fields()[QStringLiteral("next_maze_number")],
                  QString::number(a[QStringLiteral("next_maze_number")].toInteger()))
            << name;
    }
}

TEST(CliSettings, AutoCorrectLowersThePenUnlessTurnedOff) {
    // Box style, cells of 5: the pen falls to 0 (the thinnest line) unless auto-correct is off.
    const auto firstPen = [](QStringList extra) {
        QStringList args{"dump", "--maze", "1", "--box", "--cell-width", "5", "--ops"};
        args += extra;
        const CliResult r = RunCli(args);
        return r.Json()[QStringLiteral("ops")].toArray()[0].toArray()[1].toInt();
    };
    EXPECT_EQ(firstPen({}), 0);
    EXPECT_EQ(firstPen({"--no-auto-correct"}), 3);
    EXPECT_EQ(firstPen({"--pen-width", "2", "--no-auto-correct", "--zoom", "4"}), 8);
}

}  // namespace
