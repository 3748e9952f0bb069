#include "SheetCommandLine.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFile>

#include "ArgumentText.h"
#include "CommandLine.h"
#include "GridCache.h"
#include "MessageGrowth.h"
#include "MessageLines.h"
#include "PathBounds.h"
#include "PrintableText.h"
#include "SheetPlan.h"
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

template <typename Table>
std::string CountList(const Table& table) {
    return Listed(table, [](const PerPageChoice& p) { return std::to_string(p.count); });
}
std::string PerPageList() { return CountList(PerPageTable()); }
std::string AnswersPerPageList() { return CountList(AnswersPerPageTable()); }
// "0.375 in up to 150 pages, 0.5 in up to 300, ...".
QString GutterTableText() {
    QStringList steps;
    for (const GutterStep& step : GutterTable())
        steps.append(QStringLiteral("%1 in up to %2%3")
                         .arg(step.inches)
                         .arg(step.pages)
                         .arg(steps.isEmpty() ? QStringLiteral(" pages") : QString()));
    return steps.join(QStringLiteral(", "));
}
std::string PaperList() { return ListedNames(PaperTable()); }
std::string LanguageList() {
    return Listed(BookLanguageTable(), [](const BookLanguage& l) { return l.code; });
}
std::string DifficultyList() { return ListedNames(DifficultyTable()); }
std::string OrderList() { return ListedNames(SheetOrderTable()); }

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

// One of a table's counts, as --per-page takes it.
template <typename Find>
std::int32_t ReadChoice(const QCommandLineParser& parser, const char* option, Find find, const std::string& list) {
    const QString text = parser.value(Name(option));
    bool ok = false;
    const int count = text.toInt(&ok);
    if (!ok || !find(count)) throw UsageError(Dashed(option) + ": " + Quoted(text) + " is not one of " + list);
    return count;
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

// A bound on the mazes' difficulty: 0 to 10, in tenths.
double ReadDifficultyBound(const QCommandLineParser& parser, const char* option) {
    const QString text = parser.value(Name(option));
    const std::optional<double> value = ReadDifficultyValue(Utf8(text));
    if (!value)
        throw UsageError(Dashed(option) + ": " + Quoted(text) + " is not a difficulty: a number from " +
                         DifficultyText(LowestDifficulty) + " to " + DifficultyText(HighestDifficulty) +
                         " with at most one decimal");
    return *value;
}

// A difficulty sets the size the options leave open and, unless given, the minimum length
// and the band of difficulties for the algorithm; messages about them then name the
// difficulty.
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
    const DifficultyBand band = difficulty->BandFor(request.settings.Algorithm);
    const std::string from = Dashed(so::Difficulty) + " " + difficulty->name;
    if (!parser.isSet(Name(so::MinDifficulty)) && DifficultyTenths(band.minimum) > DifficultyTenths(LowestDifficulty)) {
        request.sheet.MinDifficulty = band.minimum;
        request.minDifficultyFrom = from + " (minimum difficulty " + DifficultyText(band.minimum) + ")";
    }
    if (!parser.isSet(Name(so::MaxDifficulty)) && DifficultyTenths(band.maximum) < DifficultyTenths(HighestDifficulty)) {
        request.sheet.MaxDifficulty = band.maximum;
        request.maxDifficultyFrom = from + " (maximum difficulty " + DifficultyText(band.maximum) + ")";
    }
}

// Difficulty bounds that cross, or a minimum no maze of the book's size (grown as far as
// growing goes, with the shortest path the length bounds allow) can reach, are refused at
// once.
void RefuseDifficultiesNoMazeMeets(const CliRequest& request, const std::string& mazeOfSize) {
    const Worksheet& sheet = request.sheet;
    const std::string minimum = DifficultyText(sheet.MinDifficulty);
    // "--max-difficulty 4.0", or the difficulty that set it, which names its value.
    const std::string maximum = request.maxDifficultyFrom == Dashed(so::MaxDifficulty)
                                    ? request.maxDifficultyFrom + " " + DifficultyText(sheet.MaxDifficulty)
                                    : request.maxDifficultyFrom;
    if (DifficultyTenths(sheet.MinDifficulty) > DifficultyTenths(sheet.MaxDifficulty))
        throw UsageError(request.minDifficultyFrom + ": " + minimum + " is more than " + maximum);
    if (!sheet.HasMinDifficulty()) return;
    const double highest = HighestBookDifficulty(request.settings, sheet.MinSolutionLength, sheet.Grow);
    if (DifficultyTenths(sheet.MinDifficulty) > DifficultyTenths(highest))
        throw UsageError(request.minDifficultyFrom + ": " + minimum + " is more than the highest difficulty " +
                         mazeOfSize + (sheet.Grow ? " (grown as far as it goes)" : "") +
                         (sheet.MinSolutionLength != 0
                              ? " with a solution path of at least " + Counted(sheet.MinSolutionLength, "cell", "cells")
                              : std::string()) +
                         " can have, " + DifficultyText(highest));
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
    RefuseDifficultiesNoMazeMeets(request, mazeOf(size));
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
        QStringLiteral("Paper, %1 (default %2); the sizes with a point or a digit first are print-on-demand trims "
                       "in inches.")
            .arg(QString::fromStdString(PaperList()), QString::fromLatin1(PaperTable()[0].name)),
        "NAME");
    add(so::PageSize,
        QStringLiteral("Any page size instead of --page, with a unit: 150x200mm, 6x9in or 432x648pt, each side "
                       "1 to 200 in."),
        "WxH");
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
    add(so::Answers, QStringLiteral("Answer pages after the puzzles: the same mazes with their solution lines and "
                                    "message letters highlighted, laid out on their own, each labelled with its "
                                    "puzzle's position and page."));
    add(so::AnswersPerPage,
        QStringLiteral("Answers per page, %1 (default: the most at which each answer maze's cells are at least "
                       "%2 mm).")
            .arg(QString::fromStdString(AnswersPerPageList()))
            .arg(MinAnswerCellMm),
        "K");
    add(so::AnswersTitle,
        QStringLiteral("The answer pages' title (default \"%1\", or its word in the --language), of at most %2 "
                       "characters.")
            .arg(QString::fromLatin1(DefaultAnswersTitle))
            .arg(MaxSheetTextLength),
        "TEXT");
    add(so::Language,
        QStringLiteral("The language of the book's fixed words (the answer pages' title, the name line, the labels, "
                       "the start and finish marks), %1 (default %2); a text given is printed as given.")
            .arg(QString::fromStdString(LanguageList()), QString::fromLatin1(BookLanguageTable()[0].code)),
        "CODE");
    add(so::PageNumbers, QStringLiteral("Page numbers at the outer bottom corner: odd numbers on right-hand pages "
                                        "(at the bottom right, bound on the left)."));
    add(SheetFirstPage.option,
        QStringLiteral("The first page's number, %1 (default %2), which sets which pages are right-hand ones.")
            .arg(range(SheetFirstPage))
            .arg(SheetFirstPage.initial),
        "N");
    add(so::Bleed, QStringLiteral("Add 0.125 in of bleed at the top, the bottom and the outside edge (6x9 becomes "
                                  "6.125x9.25); margins are then at least 0.375 in (10 mm)."));
    add(SheetGutterMm.option,
        QStringLiteral("An inner margin on the binding's side, on alternate sides for facing pages: auto by the page "
                       "count (%1), or MM millimetres, %2; the inner margin is the larger of it and --margin, which "
                       "is then at least 0.25 in (7 mm).")
            .arg(GutterTableText(), range(SheetGutterMm)),
        "auto|MM");
    add(so::EvenPages, QStringLiteral("A blank page at the end where the page count is odd."));
    add(so::LargePrint,
        QStringLiteral("Large print on the puzzle pages: walls at least %1 mm thick, letters at least %2 mm tall "
                       "(the maze's as capitals), cells at least %3 mm, and start and finish marks.")
            .arg(LargePrintWallMm)
            .arg(LargePrintLetterMm)
            .arg(LargePrintCellMm));
    add(so::Marks, QStringLiteral("Start and finish marks: an arrow into the entrance and out of the exit, with the "
                                  "words \"%1\" and \"%2\" beside them.")
                       .arg(QString::fromLatin1(StartMarkText), QString::fromLatin1(FinishMarkText)));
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
    const auto difficultyRange = QStringLiteral("%1 to %2 with at most one decimal")
                                     .arg(QString::fromStdString(DifficultyText(LowestDifficulty)),
                                          QString::fromStdString(DifficultyText(HighestDifficulty)));
    add(so::MinDifficulty, QStringLiteral("Skip maze numbers whose difficulty is lower, %1.").arg(difficultyRange), "D");
    add(so::MaxDifficulty, QStringLiteral("Skip maze numbers whose difficulty is higher, %1.").arg(difficultyRange),
        "D");
    add(so::Difficulty,
        QStringLiteral("%1: a size, a minimum solution length and a band of difficulties, see above.")
            .arg(QString::fromStdString(DifficultyList())),
        "NAME");
    add(so::Order,
        QStringLiteral("The mazes' order, %1 (default %2): easier-first sorts them by difficulty, mazes of one "
                       "difficulty in the chain's order, each with its message; every maze is then found before "
                       "the first page.")
            .arg(QString::fromStdString(OrderList()), QString::fromLatin1(SheetOrderTable()[0].name)),
        "NAME");
    add(so::ShowDifficulty, QStringLiteral("Each puzzle's label gives its maze's difficulty and a line of 1 to 5 "
                                           "stars (one more for every 2 points)."));
    add(tool_option::Quiet, QStringLiteral("No progress bar on the terminal, and no line when the preflight passes."));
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
            "written as render writes it. A progress bar shows on a terminal.\n"
            "Before it finishes, the tool checks the PDF as a print-on-demand service would (every font embedded; "
            "all ink black, gray or the red of highlighted letters, with no transparency; every page the same "
            "size; nothing but white in the bleed or the safe margin) and says so in one line on stderr, or fails "
            "naming what is wrong, leaving a file it was to replace as it was.\n\n"
            "A maze's difficulty, %2 to %3, grows with the log of its walk cost (the expected steps of a walker "
            "taking random turns from the entrance to the exit) over the square of its path's steps: %2 for a "
            "corridor, %4 points more for each doubling.\n"
            "A difficulty sets the size (unless --columns or --rows are given), the minimum solution length and "
            "the band of difficulties (each unless given) for the algorithm:\n")
            .arg(MaxMazeSearch)
            .arg(QString::fromStdString(DifficultyText(LowestDifficulty)),
                 QString::fromStdString(DifficultyText(HighestDifficulty)))
            .arg(HighestDifficulty / std::log2(DifficultyRatioAtTop));
    const auto band = [](const DifficultyBand& b) {
        return QStringLiteral("%1-%2").arg(QString::fromStdString(DifficultyText(b.minimum)),
                                            QString::fromStdString(DifficultyText(b.maximum)));
    };
    for (const DifficultyChoice& d : DifficultyTable())
        help += QStringLiteral("  %1 %2 x %3, at least %4 (hunt), %5 (backtracking), %6 (prim); difficulty %7, %8, "
                               "%9\n")
                    .arg(QString::fromLatin1(d.name).leftJustified(7))
                    .arg(d.columns)
                    .arg(d.rows)
                    .arg(d.minHunt)
                    .arg(d.minBacktracking)
                    .arg(d.minPrim)
                    .arg(band(d.bandHunt), band(d.bandBacktracking), band(d.bandPrim));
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

    if (parser.isSet(Name(so::PerPage))) sheet.PerPage = ReadChoice(parser, so::PerPage, FindPerPage, PerPageList());
    if (parser.isSet(Name(so::Paper))) {
        const QString name = parser.value(Name(so::Paper));
        const PaperChoice* paper = FindPaper(Utf8(name));
        if (!paper) throw UsageError(Dashed(so::Paper) + ": " + Quoted(name) + " is not one of " + PaperList());
        sheet.Paper = paper->name;
    }
    if (parser.isSet(Name(so::PageSize))) {
        if (parser.isSet(Name(so::Paper))) throw UsageError("--page-size: give either --page or --page-size");
        const QString text = parser.value(Name(so::PageSize));
        const PageSizeValue size = ReadPageSize(Utf8(text));
        if (!size.problem.empty()) throw UsageError("--page-size: " + Quoted(text) + ": " + size.problem.English());
        sheet.PageSize = Utf8(text);
    }
    sheet.Landscape = parser.isSet(Name(so::Landscape));
    if (parser.isSet(Name(SheetMarginMm.option))) sheet.MarginMm = ReadNumber(parser, SheetMarginMm);
    sheet.Title = ReadText(parser, so::Title);
    sheet.Instructions = ReadText(parser, so::Instructions);
    sheet.NameLine = parser.isSet(Name(so::NameLine));
    sheet.Answers = parser.isSet(Name(so::Answers));
    for (const char* option : {so::AnswersPerPage, so::AnswersTitle})
        if (parser.isSet(Name(option)) && !sheet.Answers) throw UsageError(Dashed(option) + ": only with --answers");
    if (parser.isSet(Name(so::AnswersPerPage)))
        sheet.AnswersPerPage = ReadChoice(parser, so::AnswersPerPage, FindAnswersPerPage, AnswersPerPageList());
    if (parser.isSet(Name(so::Language))) {
        const QString code = parser.value(Name(so::Language));
        const BookLanguage* language = FindBookLanguage(Utf8(code));
        if (!language) throw UsageError("--language: " + Quoted(code) + " is not one of " + LanguageList());
        sheet.Language = language->code;
    }
    sheet.AnswersTitle = parser.isSet(Name(so::AnswersTitle)) ? ReadText(parser, so::AnswersTitle)
                                                               : BookLanguageOf(sheet.Language).answersTitle;
    sheet.PageNumbers = parser.isSet(Name(so::PageNumbers));
    if (parser.isSet(Name(SheetFirstPage.option))) sheet.FirstPage = ReadNumber(parser, SheetFirstPage);
    sheet.Bleed = parser.isSet(Name(so::Bleed));
    if (parser.isSet(Name(SheetGutterMm.option))) {
        if (SameWord(Utf8(parser.value(Name(SheetGutterMm.option))), so::GutterAuto))
            sheet.GutterAuto = true;
        else
            sheet.GutterMm = ReadNumber(parser, SheetGutterMm);
    }
    sheet.EvenPages = parser.isSet(Name(so::EvenPages));
    sheet.LargePrint = parser.isSet(Name(so::LargePrint));
    sheet.Marks = parser.isSet(Name(so::Marks));

    if (parser.isSet(Name(MinSolutionLength.option))) sheet.MinSolutionLength = ReadNumber(parser, MinSolutionLength);
    if (parser.isSet(Name(MaxSolutionLength.option))) sheet.MaxSolutionLength = ReadNumber(parser, MaxSolutionLength);
    if (parser.isSet(Name(so::MinDifficulty))) sheet.MinDifficulty = ReadDifficultyBound(parser, so::MinDifficulty);
    if (parser.isSet(Name(so::MaxDifficulty))) sheet.MaxDifficulty = ReadDifficultyBound(parser, so::MaxDifficulty);
    ReadDifficulty(parser, request);
    if (!sheet.Mazes.empty() && (sheet.MinSolutionLength != 0 || sheet.MaxSolutionLength != 0))
        throw UsageError(
            "--mazes: the solution length bounds (and --difficulty's) apply to the chain from --maze only");
    if (!sheet.Mazes.empty() && sheet.HasDifficultyBounds())
        throw UsageError("--mazes: the difficulty bounds (and --difficulty's) apply to the chain from --maze only");
    if (parser.isSet(Name(so::Order))) {
        const QString name = parser.value(Name(so::Order));
        const SheetOrderChoice* order = FindSheetOrder(Utf8(name));
        if (!order) throw UsageError(Dashed(so::Order) + ": " + Quoted(name) + " is not one of " + OrderList());
        sheet.Order = order->order;
    }
    sheet.ShowDifficulty = parser.isSet(Name(so::ShowDifficulty));
    RefuseBoundsNoMazeMeets(request);
    // The print's own rules, on the book's size as the options leave it.
    Worksheet checked = sheet;
    checked.Settings = request.settings;
    if (const std::optional<SheetProblem> problem = PrintProblem(checked))
        throw UsageError(Dashed(problem->option) + ": " + problem->text.English());
    request.quiet = parser.isSet(Name(tool_option::Quiet));
}

}  // namespace pelorin::cli
