#include "SheetCommandLine.h"

#include <algorithm>

#include <QFile>

#include "ArgumentText.h"
#include "CommandLine.h"
#include "GridCache.h"
#include "MessageGrowth.h"
#include "MessageLines.h"
#include "PathBounds.h"
#include "PrintableText.h"
#include "ShapeTable.h"
#include "SheetSettings.h"
#include "ToolOptions.h"
#include "UsageError.h"
#include "Wording.h"

namespace pelorin::cli {

namespace so = sheet_option;

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }
QString Name(const char* option) { return QString::fromLatin1(option); }
std::string Dashed(const char* option) {
    std::string dashed = "--";
    dashed.append(option);
    return dashed;
}

// "a, b, c": the items' texts in order.
template <typename Range, typename Text>
std::string Join(const Range& items, Text text) {
    std::string list;
    for (const auto& item : items) {
        if (!list.empty()) list += ", ";
        list += text(item);
    }
    return list;
}

std::string PerPageList() {
    return Join(PerPageTable(), [](const PerPageChoice& p) { return std::to_string(p.count); });
}
std::string PaperList() {
    return Join(PaperTable(), [](const PaperChoice& p) { return std::string(p.name); });
}
std::string DifficultyList() {
    return Join(DifficultyTable(), [](const DifficultyChoice& d) { return std::string(d.name); });
}

// The option name of a maze setting.
QString SettingOption(std::int32_t MazeSettings::*field) {
    for (const SettingEntry& entry : SettingTable())
        if (entry.field == field) return Name(entry.option);
    return QString();
}

std::int32_t ReadNumber(const QCommandLineParser& parser, const SheetNumber& number) {
    return std::int32_t(
        ParseWhole(Name(number.option), parser.value(Name(number.option)), number.minimum, number.maximum));
}

// A title or instructions: one line of UTF-8 text within its length.
std::string ReadText(const QCommandLineParser& parser, const char* option) {
    const QString text = parser.value(Name(option));
    if (!IsValidUtf8(text)) throw UsageError(Dashed(option) + ": the text is not valid UTF-8");
    const std::string utf8 = Utf8(text);
    if (const std::string problem = SheetTextProblem(utf8); !problem.empty())
        throw UsageError(Dashed(option) + ": " + problem);
    return utf8;
}

std::vector<std::int32_t> ReadMazeList(const QString& text) {
    std::vector<std::int32_t> mazes;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QByteArray bytes = ArgumentBytes(item.trimmed());
        const MazeNumberEntry entry =
            ParseMazeNumberText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (entry.kind != MazeNumberEntry::Kind::Number)
            throw UsageError("--mazes: " + Quoted(item.trimmed()) + " is no maze number (as --maze takes one, not rand)");
        mazes.push_back(entry.value);
    }
    if (mazes.size() > std::size_t(SheetCount.maximum))
        throw UsageError("--mazes: at most " + std::to_string(SheetCount.maximum) + " maze numbers");
    return mazes;
}

std::vector<SheetMessage> ReadMessagesFile(const QString& path) {
    if (!IsValidUtf8(path)) throw UsageError("--messages: the name is not valid UTF-8");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError("--messages: cannot read " + Quoted(path) + ": " + Utf8(file.errorString()));
    std::vector<SheetMessage> messages;
    try {
        messages = ReadMessageLines(file);
    } catch (const MessageLineError& e) {
        throw UsageError("--messages: " + Quoted(path) + " " + e.what());
    }
    if (messages.empty()) throw UsageError("--messages: " + Quoted(path) + " holds no message");
    return messages;
}

// The count: as given, or the length of the list that sets it; a list must be long
// enough for the count, and two lists must be as long as each other.
std::int32_t ReadCount(const QCommandLineParser& parser, const Worksheet& sheet) {
    const std::size_t mazes = sheet.Mazes.size(), messages = sheet.Messages.size();
    if (mazes != 0 && messages != 0 && mazes != messages)
        throw UsageError("--messages: " + Counted(std::int64_t(messages), "message", "messages") + " for the " +
                         Counted(std::int64_t(mazes), "maze number", "maze numbers") +
                         " of --mazes; give as many of each");
    if (!parser.isSet(Name(SheetCount.option))) {
        if (mazes == 0 && messages == 0) return SheetCount.initial;
        return std::int32_t(std::max(mazes, messages));  // each list holds at most SheetCount.maximum
    }
    const std::int32_t count = ReadNumber(parser, SheetCount);
    if (mazes != 0 && std::size_t(count) > mazes)
        throw UsageError("--count: " + std::to_string(count) + " is more than the " +
                         Counted(std::int64_t(mazes), "maze number", "maze numbers") + " of --mazes");
    if (messages != 0 && std::size_t(count) > messages)
        throw UsageError("--count: " + std::to_string(count) + " is more than the " +
                         Counted(std::int64_t(messages), "message", "messages") + " of --messages");
    return count;
}

// A difficulty sets the size the options leave open and, unless given, the minimum for
// the algorithm; messages about that minimum then name the difficulty.
void ReadDifficulty(const QCommandLineParser& parser, CliRequest& request) {
    if (!parser.isSet(Name(so::Difficulty))) return;
    const QString name = parser.value(Name(so::Difficulty));
    const DifficultyChoice* difficulty = FindDifficulty(Utf8(name));
    if (!difficulty) throw UsageError("--difficulty: " + Quoted(name) + " is not one of " + DifficultyList());
    if (!parser.isSet(SettingOption(&MazeSettings::W))) request.settings.W = difficulty->columns;
    if (!parser.isSet(SettingOption(&MazeSettings::H))) request.settings.H = difficulty->rows;
    if (!parser.isSet(Name(MinSolutionLength.option))) {
        request.sheet.MinSolutionLength = difficulty->MinimumFor(request.settings.Algorithm);
        request.minimumFrom = Dashed(so::Difficulty) + " " + difficulty->name + " (minimum solution length " +
                              std::to_string(request.sheet.MinSolutionLength) + ")";
    }
}

// Bounds that no maze of the book's size can meet are refused at once rather than
// searched for. A maze that grows for its message may become as large as growing goes.
void RefuseBoundsNoMazeMeets(const CliRequest& request) {
    const Worksheet& sheet = request.sheet;
    const MazeSettings& size = request.settings;
    const MazeSettings largest = sheet.Grow ? LargestGrownSize(size) : size;
    const PathLengths bounds = PossiblePathLengths(size);
    const std::int32_t longest = std::max(bounds.longest, PossiblePathLengths(largest).longest);
    const std::int32_t shortest = bounds.shortest;
    const auto mazeOf = [](const MazeSettings& s) {
        if (!UsesColumnsAndRows(s.Shape))
            return "a " + std::string(ShapeOf(s.Shape.Kind).name) + " maze of " + std::to_string(GridFor(s)->CellCount()) +
                   " cells";
        return "a maze of " + std::to_string(s.W) + " x " + std::to_string(s.H) + " cells";
    };
    const std::string minimum = std::to_string(sheet.MinSolutionLength);
    if (sheet.MaxSolutionLength != 0 && sheet.MinSolutionLength > sheet.MaxSolutionLength)
        throw UsageError(request.minimumFrom + ": " + minimum + " is more than --max-solution-length " +
                         std::to_string(sheet.MaxSolutionLength));
    if (sheet.MinSolutionLength > longest)
        throw UsageError(request.minimumFrom + ": " + minimum + " is more than the longest solution path " +
                         mazeOf(sheet.Grow ? largest : size) + (sheet.Grow ? " (grown as far as it goes)" : "") +
                         " can have, " + Counted(longest, "cell", "cells"));
    if (sheet.MaxSolutionLength != 0 && sheet.MaxSolutionLength < shortest)
        throw UsageError("--max-solution-length: " + std::to_string(sheet.MaxSolutionLength) +
                         " is less than the shortest solution path " + mazeOf(size) + " can have, " +
                         Counted(shortest, "cell", "cells"));
}

}  // namespace

std::vector<QCommandLineOption> SheetOptions() {
    std::vector<QCommandLineOption> options;
    const auto add = [&](const char* name, const QString& about, const char* value = nullptr) {
        options.push_back(value ? QCommandLineOption(Name(name), about, QString::fromLatin1(value))
                                : QCommandLineOption(Name(name), about));
    };
    const auto range = [](const SheetNumber& n) { return QStringLiteral("%1 to %2").arg(n.minimum).arg(n.maximum); };
    add(SheetCount.option,
        QStringLiteral("How many mazes, %1 (default %2, or as many as --mazes or --messages give).")
            .arg(range(SheetCount))
            .arg(SheetCount.initial),
        "N");
    add(so::PerPage,
        QStringLiteral("Mazes per page, %1 (default %2).")
            .arg(QString::fromStdString(PerPageList()))
            .arg(PerPageTable()[0].count),
        "K");
    add(so::Paper,
        QStringLiteral("Paper, %1 (default %2).")
            .arg(QString::fromStdString(PaperList()), QString::fromLatin1(PaperTable()[0].name)),
        "NAME");
    add(so::Landscape, QStringLiteral("Landscape pages."));
    add(SheetMarginMm.option,
        QStringLiteral("Page margins in millimetres, %1 (default %2).").arg(range(SheetMarginMm)).arg(SheetMarginMm.initial),
        "MM");
    add(so::Title,
        QStringLiteral("A title at the top of every puzzle page: one line of at most %1 characters.")
            .arg(MaxSheetTextLength),
        "TEXT");
    add(so::Instructions,
        QStringLiteral("A line under the title, of at most %1 characters.").arg(MaxSheetTextLength), "TEXT");
    add(so::NameLine, QStringLiteral("A \"%1\" line under them.").arg(QString::fromLatin1(NameLineText)));
    add(so::Answers, QStringLiteral("Answer pages titled \"%1\" after the puzzles: the same mazes in the same places "
                                    "with their solution lines and message letters highlighted.")
                         .arg(QString::fromLatin1(AnswersTitle)));
    add(so::Mazes, QStringLiteral("The maze numbers, comma-separated, instead of the chain from --maze."),
        "N1,N2,...");
    add(so::Messages,
        QStringLiteral("One message per line (UTF-8, blank lines skipped, a tab taken as a space, at most %1), "
                       "the i-th along the path of the i-th maze, with letters and messages shown.")
            .arg(MaxMessageCount),
        "FILE");
    add(so::Grow, QStringLiteral("Enlarge a maze whose path is too short for its message (aspect kept, up to 100 "
                                 "a side) instead of failing."));
    add(MinSolutionLength.option,
        QStringLiteral("Skip maze numbers whose solution path is shorter, %1.").arg(range(MinSolutionLength)), "L");
    add(MaxSolutionLength.option,
        QStringLiteral("Skip maze numbers whose solution path is longer, %1.").arg(range(MaxSolutionLength)), "L");
    add(so::Difficulty,
        QStringLiteral("%1: a size and a minimum solution length, see above.")
            .arg(QString::fromStdString(DifficultyList())),
        "NAME");
    add(tool_option::Quiet, QStringLiteral("No progress bar on the terminal."));
    return options;
}

QString SheetCommandHelp() {
    QString help =
        QStringLiteral(
            "Writes a book of worksheets to FILE ending in .pdf, or to standard output (-): --count mazes, "
            "--per-page on a page, each with its position and maze number under it, and with --answers an answer "
            "key after them. The first maze is --maze; each next one takes the number the one before left "
            "(\"Generate New Maze\"), skipping numbers outside the solution length bounds: bounds no maze of the "
            "size can meet are refused at once, and the search stops after %1 numbers without a match. FILE is "
            "written as render writes it. A progress bar shows on a terminal.\n\n"
            "A difficulty sets the size (unless --columns or --rows are given) and the minimum solution length "
            "(unless given) for the algorithm:\n")
            .arg(MaxMazeSearch);
    for (const DifficultyChoice& d : DifficultyTable())
        help += QStringLiteral("  %1 %2 x %3, at least %4 (hunt), %5 (backtracking), %6 (prim)\n")
                    .arg(QString::fromLatin1(d.name).leftJustified(7))
                    .arg(d.columns)
                    .arg(d.rows)
                    .arg(d.minHunt)
                    .arg(d.minBacktracking)
                    .arg(d.minPrim);
    return help;
}

void ReadSheetOptions(const QCommandLineParser& parser, CliRequest& request) {
    if (request.command != CliRequest::Command::Sheet) return;
    Worksheet& sheet = request.sheet;
    if (parser.isSet(Name(so::Mazes))) {
        if (request.maze) throw UsageError("--mazes: give either --maze or --mazes");
        sheet.Mazes = ReadMazeList(parser.value(Name(so::Mazes)));
    }
    if (parser.isSet(Name(so::Messages))) {
        if (parser.isSet(Name(tool_option::Message)))
            throw UsageError("--message: --messages gives every maze its own message");
        sheet.Messages = ReadMessagesFile(parser.value(Name(so::Messages)));
    }
    sheet.Grow = parser.isSet(Name(so::Grow));
    if (sheet.Grow && sheet.Messages.empty()) throw UsageError("--grow: only with --messages");
    sheet.Count = ReadCount(parser, sheet);

    if (parser.isSet(Name(so::PerPage))) {
        const QString text = parser.value(Name(so::PerPage));
        bool ok = false;
        const int perPage = text.toInt(&ok);
        if (!ok || !FindPerPage(perPage))
            throw UsageError("--per-page: " + Quoted(text) + " is not one of " + PerPageList());
        sheet.PerPage = perPage;
    }
    if (parser.isSet(Name(so::Paper))) {
        const QString name = parser.value(Name(so::Paper));
        const PaperChoice* paper = FindPaper(Utf8(name));
        if (!paper) throw UsageError(Dashed(so::Paper) + ": " + Quoted(name) + " is not one of " + PaperList());
        sheet.Paper = paper->name;
    }
    sheet.Landscape = parser.isSet(Name(so::Landscape));
    if (parser.isSet(Name(SheetMarginMm.option))) sheet.MarginMm = ReadNumber(parser, SheetMarginMm);
    sheet.Title = ReadText(parser, so::Title);
    sheet.Instructions = ReadText(parser, so::Instructions);
    sheet.NameLine = parser.isSet(Name(so::NameLine));
    sheet.Answers = parser.isSet(Name(so::Answers));

    if (parser.isSet(Name(MinSolutionLength.option))) sheet.MinSolutionLength = ReadNumber(parser, MinSolutionLength);
    if (parser.isSet(Name(MaxSolutionLength.option))) sheet.MaxSolutionLength = ReadNumber(parser, MaxSolutionLength);
    ReadDifficulty(parser, request);
    if (!sheet.Mazes.empty() && (sheet.MinSolutionLength != 0 || sheet.MaxSolutionLength != 0))
        throw UsageError(
            "--mazes: the solution length bounds (and --difficulty's) apply to the chain from --maze only");
    RefuseBoundsNoMazeMeets(request);
    request.quiet = parser.isSet(Name(tool_option::Quiet));
}

}  // namespace pelorin::cli
