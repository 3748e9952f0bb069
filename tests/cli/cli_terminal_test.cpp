// pelorin-cli on a terminal: the progress bar of sheet, fitted to the terminal and cleared
// when a signal ends the tool, and binary output refused on it. The terminal is a
// pseudo-terminal of script(1), whose size the command sets with stty.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliRun.h"
#include "TerminalProgress.h"

using namespace pelorin::cli;
using namespace pelorin::test;
using std::chrono::duration;

namespace {

struct Line {
    std::int32_t done, total;
    double seconds;
    int columns;
    const char* shown;
};

TEST(ProgressLine, FitsTheWidthAndHoldsTheEstimateBack) {
    const Line lines[] = {
        // The bar takes what the text leaves of all but the last column.
        {3, 10, 1.0, 30, "[####------------] 3/10 pages"},
        {10, 10, 1.0, 30, "[###############] 10/10 pages"},
        {1, 1, 0.1, 30, "[##################] 1/1 page"},
        // The time left only once five pages and two seconds have passed.
        {4, 10, 60.0, 40, "[##########----------------] 4/10 pages"},
        {5, 10, 1.999, 40, "[#############-------------] 5/10 pages"},
        {5, 10, 2.0, 40, "[#######--------] 5/10 pages, 0:02 left"},
        {5, 20, 40.0, 40, "[###------------] 5/20 pages, 2:00 left"},
        {20, 20, 40.0, 40, "[#########################] 20/20 pages"},
        // A bar of ten at the least; narrower, the text alone, cut to the width.
        {3, 10, 1.0, 24, "[###-------] 3/10 pages"},
        {3, 10, 1.0, 23, "3/10 pages"},
        {3, 10, 1.0, 6, "3/10 "},
        {3, 10, 1.0, 1, ""},
    };
    for (const Line& l : lines)
        EXPECT_EQ(ProgressLine(l.done, l.total, duration<double>(l.seconds), l.columns), l.shown)
            << l.done << "/" << l.total << " after " << l.seconds << " s on " << l.columns << " columns";
}

TEST(TerminalColumns, FromTheTerminalElseColumnsElseEighty) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);  // no terminal: no size of its own
    const char* saved = std::getenv("COLUMNS");
    const std::string kept = saved ? saved : "";
    const struct {
        const char* columns;
        int width;
    } cases[] = {{"57", 57}, {"0", 80}, {"wide", 80}, {"57x", 80}, {nullptr, 80}};
    for (const auto& c : cases) {
        if (c.columns)
            ::setenv("COLUMNS", c.columns, 1);
        else
            ::unsetenv("COLUMNS");
        EXPECT_EQ(TerminalColumns(pipeEnds[0]), c.width) << (c.columns ? c.columns : "unset");
    }
    if (saved)
        ::setenv("COLUMNS", kept.c_str(), 1);
    else
        ::unsetenv("COLUMNS");
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
}

// Runs `command` (sh: "$TOOL" is the tool, "$B" a book in `dir`, "$T" the typescript) on a pseudo-terminal of
// `columns`; what the terminal showed is the result's out.
CliResult RunOnTerminal(const QString& command, int columns, const QTemporaryDir& dir) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TOOL"), QStringLiteral(PELORIN_CLI));
    environment.insert(QStringLiteral("T"), dir.filePath(QStringLiteral("typescript")));
    environment.insert(QStringLiteral("B"), dir.filePath(QStringLiteral("book.pdf")));
    environment.insert(QStringLiteral("SHELL"), QStringLiteral("/bin/sh"));
    environment.remove(QStringLiteral("COLUMNS"));
    return RunProgram(QStringLiteral("script"),
                      {"-qefc", QStringLiteral("stty cols %1 rows 24; %2").arg(columns).arg(command),
                       dir.filePath(QStringLiteral("typescript"))},
                      environment);
}

// The bar's lines as drawn: each "\r" starts one, "\x1b[K" ends it (the line that the
// preflight passed, which names its pages too, ends otherwise).
QStringList BarLines(const QByteArray& shown) {
    QStringList lines;
    for (const QByteArray& piece : shown.split('\r')) {
        const QString line = QString::fromUtf8(piece).remove(QStringLiteral("\x1b[K"));
        if (line.endsWith(QStringLiteral(" pages"))) lines.append(line);
    }
    return lines;
}

TEST(CliTerminal, TheProgressBarFillsTheTerminalsWidth) {
    for (const int columns : {40, 120}) {
        QTemporaryDir dir;
        const CliResult r = RunOnTerminal(QStringLiteral("exec \"$TOOL\" sheet --maze 1 --count 30 \"$B\""), columns, dir);
        ASSERT_EQ(r.exitCode, 0) << r.out.constData();
        const QStringList lines = BarLines(r.out);
        ASSERT_FALSE(lines.isEmpty()) << r.out.constData();
        for (const QString& line : lines) EXPECT_EQ(line.size(), columns - 1) << line.toStdString();
        // The book's bar to its last page, then the preflight's to its last, then cleared
        // for the preflight's line.
        const qsizetype checking = lines.indexOf(QRegularExpression(QStringLiteral(".*\\] checked \\d+/30 pages")));
        ASSERT_GT(checking, 0) << r.out.constData();
        EXPECT_TRUE(lines[checking - 1].endsWith(QStringLiteral("] 30/30 pages"))) << lines[checking - 1].toStdString();
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral("] checked 30/30 pages"))) << lines.last().toStdString();
        EXPECT_TRUE(r.out.contains("pages\x1b[K\r\x1b[Kpelorin-cli: preflight passed: 30 pages")) << "the bar is cleared";
    }
}

TEST(CliTerminal, TheProgressBarIsDrawnAgainAtANewWidth) {
    QTemporaryDir dir;
    // Once the bar shows, the terminal (fd 3: a background command's input is no terminal)
    // narrows from 80 columns to 60; once a bar of the new width (at most 43 wide, where the
    // old ones are at least 47) has been drawn, the book is stopped.
    const CliResult r = RunOnTerminal(
        QStringLiteral("exec 3<&0; (until grep -q /10000.page \"$T\"; do sleep 0.1; done; stty cols 60 <&3; "
                       "until grep -Eq '\\[[#-]{10,43}\\] [0-9]+/10000 page' \"$T\"; do sleep 0.1; done; "
                       "kill -INT $$) & exec \"$TOOL\" sheet --maze 1 --count 10000 --letters \"$B\""),
        80, dir);
    const QStringList lines = BarLines(r.out);
    ASSERT_GE(lines.size(), 2) << r.out.constData();
    EXPECT_EQ(lines.first().size(), 79) << lines.first().toStdString();
    EXPECT_EQ(lines.last().size(), 59) << lines.last().toStdString();
}

// Sets how this process, and so the tool it starts, takes a signal, until it goes.
class SignalDisposition {
public:
    SignalDisposition(int signal, void (*handler)(int)) : signal_(signal), previous_(std::signal(signal, handler)) {}
    ~SignalDisposition() { std::signal(signal_, previous_); }
    SignalDisposition(const SignalDisposition&) = delete;
    SignalDisposition& operator=(const SignalDisposition&) = delete;

private:
    int signal_;
    void (*previous_)(int);
};

// An interrupt, a termination or a hangup clears the bar's line, then ends the tool as the
// signal would have, leaving no book. A signal the tool was started ignoring (nohup) stays
// ignored: the termination after it ends the tool.
TEST(CliTerminal, ASignalClearsTheBarsLineBeforeItEndsTheTool) {
    const struct {
        const char* sent;  // the signals sent, one after the other
        int ignored;          // the signal the tool starts ignoring; 0: none
        int status;
    } cases[] = {{"INT", 0, 130}, {"TERM", 0, 143}, {"HUP", 0, 129}, {"HUP TERM", SIGHUP, 143}};
    for (const auto& c : cases) {
        // Whatever this test was started with, the tool starts with these taken as by default.
        const SignalDisposition interrupt(SIGINT, SIG_DFL), terminate(SIGTERM, SIG_DFL);
        const SignalDisposition hangup(SIGHUP, c.ignored == SIGHUP ? SIG_IGN : SIG_DFL);
        QTemporaryDir dir;
        const CliResult r = RunOnTerminal(
            QStringLiteral("(until grep -q /10000.page \"$T\"; do sleep 0.1; done; "
                           "for s in %1; do kill -$s $$; sleep 0.5; done) & "
                           "exec \"$TOOL\" sheet --maze 1 --count 10000 --letters \"$B\"")
                .arg(QString::fromLatin1(c.sent)),
            80, dir);
        EXPECT_EQ(r.exitCode, c.status) << c.sent;
        EXPECT_TRUE(r.out.contains(" pages")) << c.sent << ": " << r.out.constData();
        EXPECT_TRUE(r.out.endsWith("\r\x1b[K")) << c.sent << ": " << r.out.right(120).toStdString();
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("book.pdf")))) << c.sent;
    }
}

// A PNG or a PDF would only garble a terminal: refused there (and written anywhere else);
// an SVG is text.
TEST(CliTerminal, BinaryOutputIsRefusedOnATerminal) {
    const struct {
        const char* command;
        int exitCode;
        const char* shown;
    } cases[] = {
        {"render --maze 1 --format png -", 2, "standard output (-) is a terminal"},
        {"render --maze 1 --format pdf -", 2, "standard output (-) is a terminal"},
        {"sheet --maze 1 -", 2, "standard output (-) is a terminal"},
        {"render --maze 1 --format svg -", 0, "<svg"},
        {"render --maze 1 --format png - | wc -c", 0, "\n"},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const CliResult r =
            RunOnTerminal(QStringLiteral("\"$TOOL\" %1").arg(QString::fromLatin1(c.command)), 80, dir);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.command << ": " << r.out.constData();
        EXPECT_TRUE(r.out.contains(c.shown)) << c.command << ": " << r.out.left(300).constData();
        EXPECT_FALSE(r.out.contains("PNG")) << c.command;
        if (c.exitCode == 0) {
            EXPECT_FALSE(r.out.contains("pelorin-cli:")) << c.command << ": " << r.out.left(300).constData();
        }
    }
}

}  // namespace
