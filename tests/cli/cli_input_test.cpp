// Bad input to pelorin-cli: one line on stderr naming the option, status 2, nothing written.
#include <gtest/gtest.h>

#include <cctype>

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include "CliRun.h"

using namespace pelorin::test;

namespace {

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
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, 2) << bad.what;
    EXPECT_TRUE(r.out.isEmpty()) << bad.what;
    EXPECT_EQ(r.err.count('\n'), 1) << bad.what << ": " << r.err.constData();
    EXPECT_TRUE(r.err.contains(bad.named)) << bad.what << ": " << r.err.constData();
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << bad.what;
}

const QString kPng = QStringLiteral("OUT/maze.png");

INSTANTIATE_TEST_SUITE_P(
    Classes, CliBadInput,
    ::testing::Values(
        BadInput{"maze not a number", {"render", "--maze", "ran", kPng}, "--maze"},
        BadInput{"maze with trailing space", {"info", "--maze", "42 "}, "--maze"},
        BadInput{"maze out of int32", {"info", "--maze", "2147483648"}, "--maze"},
        BadInput{"unknown algorithm", {"render", "--algorithm", "kruskal", kPng}, "hunt, backtracking, prim"},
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
        BadInput{"picture too large for png", {"render", "--zoom", "100", kPng}, "--zoom"}),
    [](const auto& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST(CliHelp, DocumentsEveryOptionAndCommand) {
    const CliResult r = RunCli({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char* word : {"render", "info", "dump", "--maze", "--columns", "--rows", "--cell-width", "--cell-height",
                             "--left-border", "--top-border", "--tail", "--pen-width", "--algorithm", "--box",
                             "--no-auto-correct", "--letters", "--message", "--show-message", "--highlight",
                             "--solution", "--zoom", "--offset-x", "--offset-y", "--ops"})
        EXPECT_TRUE(r.out.contains(word)) << word;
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
