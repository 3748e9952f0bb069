#include "SheetCommandLine.h"

#include <QFile>

#include "CommandLine.h"
#include "MessageLines.h"
#include "SheetSettings.h"
#include "UsageError.h"
#include "letters.h"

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

std::int32_t ReadNumber(const QCommandLineParser& parser, const SheetNumber& number) {
    return std::int32_t(
        ParseWhole(Name(number.option), parser.value(Name(number.option)), number.minimum, number.maximum));
}

std::string ReadText(const QCommandLineParser& parser, const char* option) {
    const QString text = parser.value(Name(option));
    if (text.size() > MaxSheetTextLength)
        throw UsageError(Dashed(option) + ": at most " + std::to_string(MaxSheetTextLength) + " characters");
    return Utf8(text);
}

std::vector<std::int32_t> ReadMazeList(const QString& text) {
    std::vector<std::int32_t> mazes;
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QByteArray bytes = item.trimmed().toUtf8();
        const MazeNumberEntry entry =
            ParseMazeNumberText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        if (entry.kind != MazeNumberEntry::Kind::Number)
            throw UsageError("--mazes: '" + bytes.toStdString() +
                             "' is no maze number (as --maze takes one, not rand)");
        mazes.push_back(entry.value);
    }
    if (mazes.size() > std::size_t(SheetCount.maximum))
        throw UsageError("--mazes: at most " + std::to_string(SheetCount.maximum) + " maze numbers");
    return mazes;
}

std::vector<SheetMessage> ReadMessagesFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw UsageError("--messages: cannot read '" + Utf8(path) + "': " + Utf8(file.errorString()));
    std::vector<SheetMessage> messages;
    try {
        messages = ParseMessageLines(file.readAll());
    } catch (const MessageLineError& e) {
        throw UsageError("--messages: '" + Utf8(path) + "' " + e.what());
    }
    if (messages.empty()) throw UsageError("--messages: '" + Utf8(path) + "' holds no message");
    return messages;
}

// The count: as given, or the length of the list that sets it; a list must be long
// enough for the count.
std::int32_t ReadCount(const QCommandLineParser& parser, const Worksheet& sheet) {
    std::size_t listed = SIZE_MAX;
    if (!sheet.Mazes.empty()) listed = sheet.Mazes.size();
    if (!sheet.Messages.empty()) listed = std::min(listed, sheet.Messages.size());
    if (!parser.isSet(Name(SheetCount.option))) {
        if (listed == SIZE_MAX) return SheetCount.initial;
        if (listed > std::size_t(SheetCount.maximum))
            throw UsageError("--messages: " + std::to_string(listed) + " messages, more than a book's " +
                             std::to_string(SheetCount.maximum) + " mazes; give --count");
        return std::int32_t(listed);
    }
    const std::int32_t count = ReadNumber(parser, SheetCount);
    if (!sheet.Mazes.empty() && std::size_t(count) > sheet.Mazes.size())
        throw UsageError("--count: " + std::to_string(count) + " is more than the " +
                         std::to_string(sheet.Mazes.size()) + " maze numbers of --mazes");
    if (!sheet.Messages.empty() && std::size_t(count) > sheet.Messages.size())
        throw UsageError("--count: " + std::to_string(count) + " is more than the " +
                         std::to_string(sheet.Messages.size()) + " messages of --messages");
    return count;
}

// The sheet's own options, by name, for refusing them elsewhere.
std::vector<const char*> SheetOptionNames() {
    return {SheetCount.option,
            so::PerPage,
            so::Paper,
            so::Landscape,
            SheetMarginMm.option,
            so::Title,
            so::Instructions,
            so::NameLine,
            so::Answers,
            so::Mazes,
            so::Messages,
            so::Grow,
            MinSolutionLength.option,
            MaxSolutionLength.option,
            so::Difficulty,
            "quiet"};
}

void ReadDifficulty(const QCommandLineParser& parser, CliRequest& request) {
    if (!parser.isSet(Name(so::Difficulty))) return;
    const QString name = parser.value(Name(so::Difficulty));
    const DifficultyChoice* difficulty = FindDifficulty(Utf8(name));
    if (!difficulty) throw UsageError("--difficulty: '" + Utf8(name) + "' is not one of " + DifficultyList());
    // Explicit settings win over the difficulty's.
    if (!parser.isSet(QStringLiteral("columns"))) request.settings.W = difficulty->columns;
    if (!parser.isSet(QStringLiteral("rows"))) request.settings.H = difficulty->rows;
    if (!parser.isSet(Name(MinSolutionLength.option)))
        request.sheet.MinSolutionLength = difficulty->MinimumFor(request.settings.Algorithm);
}

}  // namespace

void AddSheetOptions(QCommandLineParser& parser) {
    const auto add = [&](const char* name, const QString& about, const char* value = nullptr) {
        parser.addOption(value ? QCommandLineOption(Name(name), about, QString::fromLatin1(value))
                               : QCommandLineOption(Name(name), about));
    };
    const auto range = [](const SheetNumber& n) { return QStringLiteral("%1 to %2").arg(n.minimum).arg(n.maximum); };
    add(SheetCount.option,
        QStringLiteral("sheet only: how many mazes, %1 (default %2, or as many as --mazes or --messages give).")
            .arg(range(SheetCount))
            .arg(SheetCount.initial),
        "N");
    add(so::PerPage,
        QStringLiteral("sheet only: mazes per page, %1 (default %2).")
            .arg(QString::fromStdString(PerPageList()))
            .arg(PerPageTable()[0].count),
        "K");
    add(so::Paper,
        QStringLiteral("sheet only: paper, %1 (default %2).")
            .arg(QString::fromStdString(PaperList()), QString::fromLatin1(PaperTable()[0].name)),
        "NAME");
    add(so::Landscape, QStringLiteral("sheet only: landscape pages."));
    add(SheetMarginMm.option,
        QStringLiteral("sheet only: page margins in millimetres, %1 (default %2).")
            .arg(range(SheetMarginMm))
            .arg(SheetMarginMm.initial),
        "MM");
    add(so::Title,
        QStringLiteral("sheet only: a title at the top of every puzzle page (at most %1 characters).")
            .arg(MaxSheetTextLength),
        "TEXT");
    add(so::Instructions,
        QStringLiteral("sheet only: a line under the title (at most %1 characters).").arg(MaxSheetTextLength), "TEXT");
    add(so::NameLine, QStringLiteral("sheet only: a \"%1\" line under them.").arg(QString::fromLatin1(NameLineText)));
    add(so::Answers, QStringLiteral("sheet only: answer pages titled \"%1\" after the puzzles: the same mazes in "
                                    "the same places with their solution lines and message letters highlighted.")
                         .arg(QString::fromLatin1(AnswersTitle)));
    add(so::Mazes, QStringLiteral("sheet only: the maze numbers, comma-separated, instead of the chain from --maze."),
        "N1,N2,...");
    add(so::Messages,
        QStringLiteral("sheet only: one message per line (UTF-8, blank lines skipped), the i-th along "
                       "the path of the i-th maze, with letters and messages shown."),
        "FILE");
    add(so::Grow, QStringLiteral("sheet only: enlarge a maze whose path is too short for its message (aspect kept, "
                                 "up to 100 a side) instead of failing."));
    add(MinSolutionLength.option,
        QStringLiteral("sheet only: skip maze numbers whose solution path is shorter, %1.")
            .arg(range(MinSolutionLength)),
        "L");
    add(MaxSolutionLength.option,
        QStringLiteral("sheet only: skip maze numbers whose solution path is longer, %1.")
            .arg(range(MaxSolutionLength)),
        "L");
    add(so::Difficulty, QStringLiteral("sheet only: %1, see above.").arg(QString::fromStdString(DifficultyList())),
        "NAME");
    add("quiet", QStringLiteral("sheet only: no progress bar on the terminal."));
}

QString SheetCommandHelp() {
    QString help = QStringLiteral(
                       "  sheet [options] FILE   writes a book of worksheets to FILE ending in .pdf: --count\n"
                       "                         mazes, --per-page on a page, each with its position and maze\n"
                       "                         number under it, and with --answers an answer key after them.\n"
                       "                         The first maze is --maze; each next one takes the number the\n"
                       "                         one before left (\"Generate New Maze\"), skipping numbers\n"
                       "                         outside the solution length bounds (it stops after %1\n"
                       "                         numbers without a match). --zoom, --offset-x, --offset-y and\n"
                       "                         --solution do not apply. A progress bar shows on a terminal.\n"
                       "                         A failed write exits with status 1.\n"
                       "  --difficulty sets the size (unless --columns or --rows are given) and the\n"
                       "  minimum solution length (unless given) for the algorithm:\n")
                       .arg(MaxMazeSearch);
    for (const DifficultyChoice& d : DifficultyTable())
        help += QStringLiteral("    %1 %2 x %3, at least %4 (hunt), %5 (backtracking), %6 (prim)\n")
                    .arg(QString::fromLatin1(d.name).leftJustified(7))
                    .arg(d.columns)
                    .arg(d.rows)
                    .arg(d.minHunt)
                    .arg(d.minBacktracking)
                    .arg(d.minPrim);
    return help;
}

void ReadSheetOptions(const QCommandLineParser& parser, CliRequest& request) {
    if (request.command != CliRequest::Command::Sheet) {
        for (const char* name : SheetOptionNames())
            if (parser.isSet(Name(name))) throw UsageError(Dashed(name) + ": only the sheet command takes it");
        return;
    }
    for (const char* name : {"zoom", "offset-x", "offset-y", "solution"})
        if (parser.isSet(Name(name)))
            throw UsageError(Dashed(name) + ": the sheet command does not take it (answer pages show solutions)");

    Worksheet& sheet = request.sheet;
    if (parser.isSet(Name(so::Mazes))) {
        if (request.maze) throw UsageError("--mazes: give either --maze or --mazes");
        sheet.Mazes = ReadMazeList(parser.value(Name(so::Mazes)));
    }
    if (parser.isSet(Name(so::Messages))) {
        if (parser.isSet(QStringLiteral("message")))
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
            throw UsageError("--per-page: '" + Utf8(text) + "' is not one of " + PerPageList());
        sheet.PerPage = perPage;
    }
    if (parser.isSet(Name(so::Paper))) {
        const QString name = parser.value(Name(so::Paper));
        if (!FindPaper(Utf8(name)))
            throw UsageError(Dashed(so::Paper) + ": '" + Utf8(name) + "' is not one of " + PaperList());
        sheet.Paper = Utf8(name);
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
    if (sheet.MaxSolutionLength != 0 && sheet.MinSolutionLength > sheet.MaxSolutionLength)
        throw UsageError("--min-solution-length: " + std::to_string(sheet.MinSolutionLength) +
                         " is more than --max-solution-length " + std::to_string(sheet.MaxSolutionLength));
    if (!sheet.Mazes.empty() && (sheet.MinSolutionLength != 0 || sheet.MaxSolutionLength != 0))
        throw UsageError(
            "--mazes: the solution length bounds (and --difficulty's) apply to the chain from --maze only");
    request.quiet = parser.isSet(QStringLiteral("quiet"));
}

}  // namespace pelorin::cli
