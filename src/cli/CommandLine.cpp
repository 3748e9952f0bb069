#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include "ArgumentText.h"
#include "MazeSettings.h"
#include "OutputFile.h"
#include "PictureWriter.h"
#include "PrintableText.h"
#include "SheetCommandLine.h"
#include "UsageError.h"
#include "letters.h"

namespace pelorin::cli {

namespace {

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

}  // namespace

std::int64_t ParseWhole(const QString& option, const QString& text, std::int64_t min, std::int64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    // Anchored at the very end: "$" alone would let a final line feed through.
    static const QRegularExpression wholeNumber(QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]+")));
    if (!wholeNumber.match(text).hasMatch())
        throw UsageError("--" + option.toStdString() + ": " + Quoted(text) + " is not a whole number (" + range + ")");
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        throw UsageError("--" + option.toStdString() + ": " + text.toStdString() + " is out of range (" + range + ")");
    return value;
}

namespace {

// "hunt, backtracking, prim": the algorithms' option values in the list's order.
std::string AlgorithmNames() {
    std::string names;
    for (const AlgorithmEntry& a : AlgorithmTable()) names += (names.empty() ? "" : ", ") + std::string(a.name);
    return names;
}

AlgorithmCode ParseAlgorithm(const QString& text) {
    if (const AlgorithmEntry* a = FindAlgorithm(std::string_view(text.toStdString()))) return a->code;
    throw UsageError("--algorithm: " + Quoted(text) + " is not one of " + AlgorithmNames());
}

// The message is single-byte text of limited length, as the message dialog takes.
std::string ParseMessage(const QString& text) {
    if (!IsValidUtf8(text)) throw UsageError("--message: the text is not valid UTF-8");
    for (const QChar c : text)
        if (c.unicode() > 0xFF) throw UsageError("--message: only characters U+0000 to U+00FF can be drawn");
    if (std::size_t(text.size()) > MaxMessageLength)
        throw UsageError("--message: at most " + std::to_string(MaxMessageLength) + " characters");
    return text.toLatin1().toStdString();
}

QString SettingHelp(const SettingEntry& entry) {
    return QStringLiteral("%1, %2 to %3 (default %4).")
        .arg(QString::fromLatin1(entry.about))
        .arg(entry.minimum)
        .arg(entry.maximum)
        .arg(entry.initial);
}

CliRequest::Command ParseCommand(const QString& text) {
    if (text == QLatin1String("render")) return CliRequest::Command::Render;
    if (text == QLatin1String("info")) return CliRequest::Command::Info;
    if (text == QLatin1String("dump")) return CliRequest::Command::Dump;
    if (text == QLatin1String("sheet")) return CliRequest::Command::Sheet;
    throw UsageError("command: " + Quoted(text) + " is not one of render, info, dump, sheet");
}

// "--zoom", or "-h" for a name of one letter.
std::string OptionName(const QString& name) { return (name.size() == 1 ? "-" : "--") + name.toStdString(); }

// Each option is given once: a repeated one would be checked only in its last value.
void RefuseRepeats(const QCommandLineParser& parser) {
    QStringList seen;
    for (const QString& name : parser.optionNames()) {
        if (seen.contains(name)) throw UsageError(OptionName(name) + ": given more than once; give it once");
        seen.append(name);
    }
}

// The file to render and its format: from --format when given, otherwise from the file's
// ending; standard output ("-") has no ending.
PictureFormat ParseFormat(const QCommandLineParser& parser, const QCommandLineOption& format, const QString& file) {
    if (parser.isSet(format)) {
        if (const auto named = PictureFormatNamed(parser.value(format))) return *named;
        throw UsageError("--format: " + Quoted(parser.value(format)) + " is not one of " + PictureFormatNames());
    }
    if (file == kStandardOutputPath)
        throw UsageError("--format: writing to standard output (-) needs --format " + PictureFormatNames());
    if (const auto ending = PictureFormatOf(file)) return *ending;
    throw UsageError("FILE: " + Quoted(file) + " must end in .png, .svg or .pdf");
}

}  // namespace

CliRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws Pelorin mazes without a window, with the same paint pass as the program.\n"
                       "\n"
                       "  render [options] FILE  writes the picture at --zoom, borders included, on white,\n"
                       "                         to FILE ending in .png, .svg or .pdf; the file is replaced\n"
                       "                         only when complete. A PNG may be at most 32767 pixels a\n"
                       "                         side and 2^27 pixels. In a PDF one pixel is one point, up\n"
                       "                         to %1 points (200 inches) a side: a larger picture is\n"
                       "                         scaled down to fit, and a line on stderr says so.\n"
                       "                         FILE - is standard output (with --format); a FIFO or a\n"
                       "                         character device is written directly.\n"
                       "  info [options]         prints caption:, maze_number:, solution_length: and\n"
                       "                         next_maze_number: (what \"Generate New Maze\" would take).\n"
                       "  dump [options] [--ops] prints one JSON object: maze_number, caption, columns, rows,\n"
                       "                         walls ([down, right] per cell, 1 = open), path ([X, Y, FromX,\n"
                       "                         FromY, Dist], end cell first), solution_length,\n"
                       "                         fitted_message, letters, highlighted, enlarged,\n"
                       "                         next_maze_number, and with --ops the drawing operations.\n"
                       "%2"
                       "\n"
                       "Settings not given keep the program's start-up values; pen width and tail are then\n"
                       "lowered to fit the cells unless --no-auto-correct. --maze rand takes the number the\n"
                       "program would: the successor of the clock's maze under the given settings.\n"
                       "Bad input prints one line on stderr and exits with status 2 without writing anything.\n"
                       "A failure to write or to allocate memory prints one line on stderr and exits with\n"
                       "status 1; a file that was to be replaced is left as it was.")
            .arg(QString::number(kMaxPdfPagePoints), SheetCommandHelp()));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("render, info, dump or sheet."));
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("render: the .png, .svg or .pdf to write; sheet: the .pdf."),
                                 QStringLiteral("[FILE]"));

    const QCommandLineOption maze(QStringLiteral("maze"),
                                  QStringLiteral("Maze number: signed decimal, hexadecimal after $, x, X, 0x or 0X "
                                                 "(32 bits), or a text starting with \"rand\" for a new maze as "
                                                 "\"Set Maze #\" takes it. Default: seeded from the clock."),
                                  QStringLiteral("TEXT"));
    parser.addOption(maze);
    for (const SettingEntry& entry : SettingTable())
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(entry.option), SettingHelp(entry), QStringLiteral("N")));
    const QCommandLineOption algorithm(
        QStringLiteral("algorithm"),
        QString::fromStdString(AlgorithmNames() + " (default " + AlgorithmTable()[0].name + ")."),
        QStringLiteral("NAME"));
    const QCommandLineOption box(QStringLiteral("box"), QStringLiteral("Box style instead of traditional walls."));
    const QCommandLineOption noAutoCorrect(
        QStringLiteral("no-auto-correct"),
        QStringLiteral("Keep pen width and tail as given; otherwise they are "
                       "lowered to fit the cell size, as after the options dialog."));
    const QCommandLineOption letters(QStringLiteral("letters"), QStringLiteral("Show the letter grid."));
    const QCommandLineOption message(
        QStringLiteral("message"),
        QStringLiteral("The message, at most %1 characters up to U+00FF.").arg(MaxMessageLength),
        QStringLiteral("TEXT"));
    const QCommandLineOption showMessage(QStringLiteral("show-message"),
                                         QStringLiteral("Lay the message along the solution path (refused when the "
                                                        "message is blank)."));
    const QCommandLineOption highlight(QStringLiteral("highlight"), QStringLiteral("Highlight the message letters."));
    const QCommandLineOption solution(QStringLiteral("solution"), QStringLiteral("Show the solution line."));
    const QCommandLineOption zoom(
        QStringLiteral("zoom"),
        QStringLiteral("Zoom, %1 to %2 (default %3).").arg(MinZoom).arg(MaxZoom).arg(ViewState{}.Zoom),
        QStringLiteral("N"));
    const QCommandLineOption offsetX(QStringLiteral("offset-x"),
                                     QStringLiteral("Pan offset in pixels, -2147483648 to 2147483647 (default 0)."),
                                     QStringLiteral("N"));
    const QCommandLineOption offsetY(QStringLiteral("offset-y"),
                                     QStringLiteral("Pan offset in pixels, -2147483648 to 2147483647 (default 0)."),
                                     QStringLiteral("N"));
    const QCommandLineOption ops(QStringLiteral("ops"), QStringLiteral("dump only: add the drawing operations."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("render only: the format, %1; by default FILE's ending decides.")
                                        .arg(QString::fromStdString(PictureFormatNames())),
                                    QStringLiteral("NAME"));
    for (const auto* o : {&algorithm, &box, &noAutoCorrect, &letters, &message, &showMessage, &highlight, &solution,
                          &zoom, &offsetX, &offsetY, &ops, &format})
        parser.addOption(*o);
    AddSheetOptions(parser);

    CliRequest request;
    if (!parser.parse(arguments)) throw UsageError(EscapeControls(parser.errorText()).toStdString());
    // The tool takes none of Qt's own options, so --help-all has nothing to add to the help.
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        request.command = CliRequest::Command::Help;
        request.answer = parser.helpText();
        return request;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        request.command = CliRequest::Command::Version;
        request.answer = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    RefuseRepeats(parser);

    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) throw UsageError("command: missing, one of render, info, dump, sheet (see --help)");
    request.command = ParseCommand(positional[0]);
    if (request.command == CliRequest::Command::Render) {
        if (positional.size() != 2) throw UsageError("render: exactly one FILE (.png, .svg or .pdf) is needed");
        request.file = positional[1];
        if (!IsValidUtf8(request.file)) throw UsageError("FILE: the name is not valid UTF-8");
        request.format = ParseFormat(parser, format, request.file);
    } else if (request.command == CliRequest::Command::Sheet) {
        if (positional.size() != 2 || !positional[1].endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            throw UsageError("sheet: exactly one FILE ending in .pdf is needed");
        request.file = positional[1];
        if (!IsValidUtf8(request.file)) throw UsageError("FILE: the name is not valid UTF-8");
    } else if (positional.size() != 1) {
        throw UsageError(positional[0].toStdString() + ": unexpected argument " + Quoted(positional[1]));
    }

    if (parser.isSet(maze)) {
        // The maze number rules read the bytes exactly as given.
        const QByteArray text = ArgumentBytes(parser.value(maze));
        request.maze = ParseMazeNumberText(std::string_view(text.constData(), std::size_t(text.size())));
        if (request.maze->kind == MazeNumberEntry::Kind::Invalid)
            throw UsageError("--maze: " + Quoted(parser.value(maze)) +
                             " is no maze number (signed decimal -2147483648 to 2147483647, hexadecimal up to "
                             "FFFFFFFF after $, x, X, 0x or 0X, or a text starting with rand)");
    }
    for (const SettingEntry& entry : SettingTable()) {
        const QString name = QString::fromLatin1(entry.option);
        if (parser.isSet(name))
            request.settings.*entry.field =
                std::int32_t(ParseWhole(name, parser.value(name), entry.minimum, entry.maximum));
    }
    if (parser.isSet(algorithm)) request.settings.Algorithm = ParseAlgorithm(parser.value(algorithm));
    request.settings.AutoCorrect = !parser.isSet(noAutoCorrect);
    DisplayOptions& display = request.display;
    display.IsTraditional = !parser.isSet(box);
    display.ShowLetters = parser.isSet(letters);
    if (parser.isSet(message)) display.Message = ParseMessage(parser.value(message));
    display.ShowMsg = parser.isSet(showMessage);
    if (display.ShowMsg && IsBlankText(display.Message))
        throw UsageError("--show-message: the message is blank; give a --message with a visible character");
    display.Hilight = parser.isSet(highlight);
    display.ShowSolution = parser.isSet(solution);
    if (parser.isSet(zoom))
        request.view.Zoom = std::int32_t(ParseWhole(QStringLiteral("zoom"), parser.value(zoom), MinZoom, MaxZoom));
    if (parser.isSet(offsetX))
        request.view.OffsetX =
            std::int32_t(ParseWhole(QStringLiteral("offset-x"), parser.value(offsetX), kInt32Min, kInt32Max));
    if (parser.isSet(offsetY))
        request.view.OffsetY =
            std::int32_t(ParseWhole(QStringLiteral("offset-y"), parser.value(offsetY), kInt32Min, kInt32Max));
    request.ops = parser.isSet(ops);
    if (request.ops && request.command != CliRequest::Command::Dump)
        throw UsageError("--ops: only the dump command takes it");
    if (parser.isSet(format) && request.command != CliRequest::Command::Render)
        throw UsageError("--format: only the render command takes it");
    ReadSheetOptions(parser, request);
    return request;
}

}  // namespace pelorin::cli
