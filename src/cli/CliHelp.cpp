#include "CliHelp.h"

#include <algorithm>

#include <QStringList>

#include "PictureWriter.h"
#include "SheetCommandLine.h"
#include "ToolOptions.h"

namespace pelorin::cli {

namespace {

using Command = CliRequest::Command;

constexpr qsizetype kWidth = 79;           // the longest line
constexpr qsizetype kMaxNameColumn = 32;   // where descriptions start at the latest

const QString kUsage = QStringLiteral("Usage: pelorin-cli ");

QString Heading(OptionGroup group) {
    switch (group) {
        case OptionGroup::Maze: return QStringLiteral("Maze options (every command):");
        case OptionGroup::View: return QStringLiteral("View options (render, info, dump):");
        case OptionGroup::Statistics: return QStringLiteral("Statistics options (info, dump):");
        case OptionGroup::Render: return QStringLiteral("Render options:");
        case OptionGroup::Dump: return QStringLiteral("Dump options:");
        case OptionGroup::Sheet: return QStringLiteral("Sheet options:");
        case OptionGroup::Help: break;
    }
    return QStringLiteral("Help options:");
}

// "-h, --help" or "--zoom <N>".
QString Names(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString shown = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty()) shown += QStringLiteral(" <%1>").arg(option.valueName());
    return shown;
}

// `text` in lines of at most kWidth, the first after `first` and the rest indented by
// `indent` spaces; broken at spaces only, and the spaces within a line kept.
QString Wrapped(const QString& first, const QString& text, qsizetype indent) {
    QString out = first, line;
    qsizetype column = first.size();
    bool start = true;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (!start && !word.isEmpty() && column + 1 + word.size() > kWidth) {
            out += line.trimmed() + QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            line.clear();
            column = indent;
            start = true;
        }
        if (!start) {
            line += QLatin1Char(' ');
            ++column;
        }
        line += word;
        column += word.size();
        start = false;
    }
    return out + line + QLatin1Char('\n');
}

// The group's heading and its options, one a line, the descriptions in one column.
QString Section(OptionGroup group) {
    qsizetype column = 0;
    for (const ToolOption& o : ToolOptions())
        if (o.group == group) column = std::max(column, 2 + Names(o.option).size() + 2);
    column = std::min(column, kMaxNameColumn);
    QString text = Heading(group) + QLatin1Char('\n');
    for (const ToolOption& o : ToolOptions()) {
        if (o.group != group) continue;
        const QString names = QStringLiteral("  ") + Names(o.option);
        // A name too long for the column has its description on the next line.
        const QString first = names.size() + 2 <= column
                                  ? names.leftJustified(column)
                                  : names + QLatin1Char('\n') + QString(column, QLatin1Char(' '));
        text += Wrapped(first, o.option.description(), column);
    }
    return text + QLatin1Char('\n');
}

QString Synopsis(Command command) {
    switch (command) {
        case Command::Render: return QStringLiteral("render [options] FILE");
        case Command::Info: return QStringLiteral("info [options]");
        case Command::Dump: return QStringLiteral("dump [options]");
        case Command::Sheet: return QStringLiteral("sheet [options] FILE");
        default: break;
    }
    return QStringLiteral("help [COMMAND]");
}

QString Summary(Command command) {
    switch (command) {
        case Command::Render: return QStringLiteral("writes the picture to FILE (.png, .svg or .pdf, or -)");
        case Command::Info: return QStringLiteral("prints the caption, the maze number and the solution length");
        case Command::Dump: return QStringLiteral("prints the maze as one JSON object");
        case Command::Sheet: return QStringLiteral("writes a book of worksheets to FILE (.pdf, or -)");
        default: break;
    }
    return QStringLiteral("shows a command's help: what it does and its options");
}

// Each line of `text` wrapped as a paragraph of its own; an empty line stays one.
QString Paragraphs(const QString& text) {
    QString out;
    for (const QString& paragraph : QStringView(text).trimmed().toString().split(QLatin1Char('\n')))
        out += paragraph.isEmpty() ? QStringLiteral("\n") : Wrapped(QString(), paragraph, 0);
    return out;
}

QString Description(Command command) {
    switch (command) {
        case Command::Render:
            return QStringLiteral(
                       "Writes the picture at --zoom, borders included, on white, to FILE ending in .png, .svg or "
                       ".pdf; the file is replaced only when complete. A PNG may be at most 32767 pixels a side and "
                       "2^27 pixels. In a PDF one pixel is one point, up to %1 points (200 inches) a side: a larger "
                       "picture is scaled down to fit, and a line on stderr says so. FILE - is standard output "
                       "(with --format), refused for a PNG or a PDF while it is a terminal; a FIFO or a character "
                       "device is written directly.")
                .arg(kMaxPdfPagePoints);
        case Command::Info:
            return QStringLiteral(
                "Prints caption:, maze_number:, solution_length: and next_maze_number: (the number \"Generate New "
                "Maze\" would take); with --statistics, the maze's measures after them, one a line: cells:, "
                "passages:, coverage:, dead_ends:, dead_end_share:, dead_end_depths: (depth:count ...), "
                "dead_end_depth_mean:, decision_points:, branches:, turns:, loops: (yes or no), walk_cost: (the "
                "expected steps of a random walker from the entrance to the exit), difficulty: (0 to 10) and "
                "difficulty_stars: (1 to 5).");
        case Command::Dump:
            return QStringLiteral(
                "Prints one JSON object: maze_number, caption, columns, rows, walls ([down, right] per cell, 1 = "
                "open), path ([X, Y, FromX, FromY, Dist], end cell first), solution_length, fitted_message, "
                "letters, highlighted, enlarged, next_maze_number, with --ops the drawing operations, and with "
                "--statistics a statistics object of the measures info prints (dead_end_depths an array of "
                "counts from depth 1, loops true or false).");
        case Command::Sheet: return SheetCommandHelp();
        default: break;
    }
    return QString();
}

QString Footer() {
    return Paragraphs(QStringLiteral(
        "Settings not given keep the program's start-up values; pen width and tail are then lowered to fit the "
        "cells unless --no-auto-correct. --maze rand takes the number the program would: the successor of the "
        "clock's maze under the given settings.\n"
        "Bad input prints one line on stderr and exits with status 2 without writing anything. A failure to "
        "write or to allocate memory prints one line on stderr and exits with status 1; a file that was to be "
        "replaced is left as it was."));
}

// The groups of a command's own options, then the shared ones it takes.
std::vector<OptionGroup> OwnGroups(Command command) {
    std::vector<OptionGroup> own;
    for (const OptionGroup group : {OptionGroup::Render, OptionGroup::Dump, OptionGroup::Sheet})
        if (Takes(command, group)) own.push_back(group);
    return own;
}

// Usage, description and the command's own options.
QString CommandBlock(Command command) {
    QString text = kUsage + Synopsis(command) + QLatin1Char('\n') + Paragraphs(Description(command)) + QLatin1Char('\n');
    for (const OptionGroup group : OwnGroups(command)) text += Section(group);
    return text;
}

QString OverviewHead() {
    QString text = kUsage + QStringLiteral("COMMAND [options] [FILE]\n"
                                           "Draws Pelorin mazes without a window, with the same paint pass as the "
                                           "program.\n\nCommands:\n");
    std::vector<Command> commands = MazeCommands();
    commands.push_back(Command::Help);
    for (const Command command : commands)
        text += Wrapped(QStringLiteral("  ") + Synopsis(command).leftJustified(24), Summary(command), 26);
    return text + QLatin1Char('\n');
}

}  // namespace

QString OverviewHelp() {
    return OverviewHead() +
           QStringLiteral("'pelorin-cli help COMMAND' or 'pelorin-cli COMMAND --help' shows a command's help;\n"
                          "'pelorin-cli --help-all' shows every command's.\n\n") +
           Section(OptionGroup::Maze) + Section(OptionGroup::Help) + Footer();
}

QString CommandHelp(Command command) {
    QString text = CommandBlock(command);
    if (Takes(command, OptionGroup::View)) text += Section(OptionGroup::View);
    if (Takes(command, OptionGroup::Statistics)) text += Section(OptionGroup::Statistics);
    return text + Section(OptionGroup::Maze) + Section(OptionGroup::Help) + Footer();
}

QString AllCommandsHelp() {
    QString text = OverviewHead();
    for (const Command command : MazeCommands()) text += CommandBlock(command);
    return text + Section(OptionGroup::View) + Section(OptionGroup::Statistics) + Section(OptionGroup::Maze) +
           Section(OptionGroup::Help) + Footer();
}

}  // namespace pelorin::cli
