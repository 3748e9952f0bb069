#include "CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

#include "UsageError.h"
#include "MazeSettings.h"
#include "letters.h"

namespace pelorin::cli {

namespace {

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

std::int64_t ParseWhole(const QString& option, const QString& text, std::int64_t min, std::int64_t max) {
    const std::string range = std::to_string(min) + " to " + std::to_string(max);
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(text).hasMatch())
        throw UsageError("--" + Utf8(option) + ": '" + Utf8(text) + "' is not a whole number (" + range + ")");
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        throw UsageError("--" + Utf8(option) + ": " + Utf8(text) + " is out of range (" + range + ")");
    return value;
}

// "hunt, backtracking, prim": the algorithms' option values in the list's order.
std::string AlgorithmNames() {
    std::string names;
    for (const AlgorithmSpec& a : AlgorithmTable()) names += (names.empty() ? "" : ", ") + std::string(a.name);
    return names;
}

AlgorithmCode ParseAlgorithm(const QString& text) {
    if (const AlgorithmSpec* a = FindAlgorithm(std::string_view(Utf8(text)))) return a->code;
    throw UsageError("--algorithm: '" + Utf8(text) + "' is not one of " + AlgorithmNames());
}

// The message is single-byte text of limited length, as the message dialog takes.
std::string ParseMessage(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            throw UsageError("--message: only characters U+0000 to U+00FF can be drawn");
    if (std::size_t(text.size()) > MaxMessageLength)
        throw UsageError("--message: at most " + std::to_string(MaxMessageLength) + " characters");
    return text.toLatin1().toStdString();
}

QString SettingHelp(const SettingSpec& spec) {
    return QStringLiteral("%1, %2 to %3 (default %4).")
        .arg(QString::fromLatin1(spec.about))
        .arg(spec.minimum)
        .arg(spec.maximum)
        .arg(spec.initial);
}

CliRequest::Command ParseCommand(const QString& text) {
    if (text == QLatin1String("render")) return CliRequest::Command::Render;
    if (text == QLatin1String("info")) return CliRequest::Command::Info;
    if (text == QLatin1String("dump")) return CliRequest::Command::Dump;
    throw UsageError("command: '" + Utf8(text) + "' is not one of render, info, dump");
}

}  // namespace

CliRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws Pelorin mazes without a window, with the same paint pass as the program.\n"
        "\n"
        "  render [options] FILE  writes the picture at --zoom, borders included, on white,\n"
        "                         to FILE ending in .png, .svg or .pdf (one pixel is one\n"
        "                         point in a PDF); the file is replaced only when complete.\n"
        "                         A PNG may be at most 32767 pixels a side and 2^27 pixels.\n"
        "  info [options]         prints caption:, maze_number:, solution_length: and\n"
        "                         next_maze_number: (what \"Generate New Maze\" would take).\n"
        "  dump [options] [--ops] prints one JSON object: maze_number, caption, columns, rows,\n"
        "                         walls ([down, right] per cell, 1 = open), path ([X, Y, FromX,\n"
        "                         FromY, Dist], end cell first), solution_length,\n"
        "                         fitted_message, letters, highlighted, enlarged,\n"
        "                         next_maze_number, and with --ops the drawing operations.\n"
        "\n"
        "Settings not given keep the program's start-up values; pen width and tail are then\n"
        "lowered to fit the cells unless --no-auto-correct. --maze rand takes the number the\n"
        "program would: the successor of the clock's maze under the given settings.\n"
        "Bad input prints one line on stderr and exits with status 2 without writing anything."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("render, info or dump."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("render only: the .png, .svg or .pdf to write."),
                                 QStringLiteral("[FILE]"));

    const QCommandLineOption maze(QStringLiteral("maze"),
                                  QStringLiteral("Maze number: signed decimal, hexadecimal after $, x, X, 0x or 0X "
                                                 "(32 bits), or a text starting with \"rand\" for a new maze as "
                                                 "\"Set Maze #\" takes it. Default: seeded from the clock."),
                                  QStringLiteral("TEXT"));
    parser.addOption(maze);
    for (const SettingSpec& spec : SettingTable())
        parser.addOption(QCommandLineOption(QString::fromLatin1(spec.option), SettingHelp(spec), QStringLiteral("N")));
    const QCommandLineOption algorithm(
        QStringLiteral("algorithm"),
        QString::fromStdString(AlgorithmNames() + " (default " + AlgorithmTable()[0].name + ")."),
        QStringLiteral("NAME"));
    const QCommandLineOption box(QStringLiteral("box"), QStringLiteral("Box style instead of traditional walls."));
    const QCommandLineOption noAutoCorrect(QStringLiteral("no-auto-correct"),
                                           QStringLiteral("Keep pen width and tail as given; otherwise they are "
                                                          "lowered to fit the cell size, as after the options dialog."));
    const QCommandLineOption letters(QStringLiteral("letters"), QStringLiteral("Show the letter grid."));
    const QCommandLineOption message(QStringLiteral("message"),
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
    for (const auto* o : {&algorithm, &box, &noAutoCorrect, &letters, &message, &showMessage, &highlight, &solution,
                          &zoom, &offsetX, &offsetY, &ops})
        parser.addOption(*o);

    if (!parser.parse(arguments)) throw UsageError(Utf8(parser.errorText()));
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();

    CliRequest request;
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty()) throw UsageError("command: missing, one of render, info, dump (see --help)");
    request.command = ParseCommand(positional[0]);
    if (request.command == CliRequest::Command::Render) {
        if (positional.size() != 2) throw UsageError("render: exactly one FILE (.png, .svg or .pdf) is needed");
        request.file = positional[1];
    } else if (positional.size() != 1) {
        throw UsageError(Utf8(positional[0]) + ": unexpected argument '" + Utf8(positional[1]) + "'");
    }

    if (parser.isSet(maze)) {
        const QByteArray text = parser.value(maze).toUtf8();
        request.maze = ParseMazeNumberText(std::string_view(text.constData(), std::size_t(text.size())));
        if (request.maze->kind == MazeNumberEntry::Kind::Invalid)
            throw UsageError("--maze: '" + text.toStdString() +
                             "' is no maze number (signed decimal -2147483648 to 2147483647, hexadecimal up to "
                             "FFFFFFFF after $, x, X, 0x or 0X, or a text starting with rand)");
    }
    for (const SettingSpec& spec : SettingTable()) {
        const QString name = QString::fromLatin1(spec.option);
        if (parser.isSet(name))
            request.settings.*spec.field = std::int32_t(ParseWhole(name, parser.value(name), spec.minimum, spec.maximum));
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
    return request;
}

}  // namespace pelorin::cli
