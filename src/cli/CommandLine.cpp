#include "CommandLine.h"

#include <optional>
#include <string>
#include <vector>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include "ArgumentText.h"
#include "CliHelp.h"
#include "MazeSettings.h"
#include "OutputFile.h"
#include "PrintableText.h"
#include "ShapeOptions.h"
#include "SheetCommandLine.h"
#include "ToolOptions.h"
#include "UsageError.h"
#include "Wording.h"
#include "letters.h"

namespace pelorin::cli {

namespace to = tool_option;

namespace {

constexpr std::int64_t kInt32Min = -2147483648LL;
constexpr std::int64_t kInt32Max = 2147483647LL;

QString Name(const char* option) { return QString::fromLatin1(option); }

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

AlgorithmCode ParseAlgorithm(const QString& text) {
    if (const AlgorithmEntry* a = FindAlgorithm(std::string_view(text.toStdString()))) return a->code;
    throw UsageError("--algorithm: " + Quoted(text) + " is not one of " + AlgorithmNames());
}

LetterLanguage ParseLetterLanguage(const QString& text) {
    if (const LetterLanguageEntry* l = FindLetterLanguage(std::string_view(text.toStdString()))) return l->language;
    throw UsageError("--" + std::string(to::LettersLanguage) + ": " + Quoted(text) + " is not one of " +
                     std::string(LetterLanguageNames()));
}

// The message is single-byte text of limited length, as the message dialog takes.
std::string ParseMessage(const QString& text) {
    if (!IsValidUtf8(text)) throw UsageError("--message: the text is not valid UTF-8");
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            throw UsageError("--message: only characters U+0000 to U+00FF can be drawn");
    if (std::size_t(text.size()) > MaxMessageLength)
        throw UsageError("--message: at most " + std::to_string(MaxMessageLength) + " characters");
    return text.toLatin1().toStdString();
}

CliRequest::Command ParseCommand(const QString& text) {
    for (const CliRequest::Command command : MazeCommands())
        if (text == CommandName(command)) return command;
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

// Each option goes with the commands of its group.
void RefuseOptionsOfOtherCommands(const QCommandLineParser& parser, CliRequest::Command command) {
    for (const QString& name : parser.optionNames()) {
        const OptionGroup group = GroupOf(name);
        if (Takes(command, group)) continue;
        const std::vector<CliRequest::Command> commands = MazeCommands();
        const auto takers = Kept(commands, [group](CliRequest::Command c) { return Takes(c, group); });
        const auto named = [](CliRequest::Command c) { return CommandName(c).toStdString(); };
        throw UsageError(OptionName(name) + ": only the " + Listed(takers, named, " and ") +
                         (takers.size() == 1 ? " command takes it" : " commands take it"));
    }
}

// The file to render and its format: from --format when given, otherwise from the file's
// ending; standard output ("-") has no ending.
PictureFormat ParseFormat(const QCommandLineParser& parser, const QString& file) {
    if (parser.isSet(Name(to::Format))) {
        if (const auto named = PictureFormatNamed(parser.value(Name(to::Format)))) return *named;
        throw UsageError("--format: " + Quoted(parser.value(Name(to::Format))) + " is not one of " +
                         PictureFormatNames());
    }
    if (file == kStandardOutputPath)
        throw UsageError("--format: writing to standard output (-) needs --format " + PictureFormatNames());
    if (const auto ending = PictureFormatOf(file)) return *ending;
    throw UsageError("FILE: " + Quoted(file) + " must end in .png, .svg or .pdf");
}

// The help asked for: --help-all, `help [COMMAND]`, or --help with or without a command.
std::optional<QString> HelpAsked(const QCommandLineParser& parser) {
    const QStringList positional = parser.positionalArguments();
    const bool helpCommand = !positional.isEmpty() && positional[0] == CommandName(CliRequest::Command::Help);
    if (parser.isSet(Name(to::HelpAll))) return AllCommandsHelp();
    if (!helpCommand && !parser.isSet(Name(to::Help))) return std::nullopt;
    const QStringList words = helpCommand ? positional.mid(1) : positional.mid(0, 1);
    if (words.isEmpty()) return OverviewHelp();
    if (helpCommand && words.size() > 1) throw UsageError("help: unexpected argument " + Quoted(words[1]));
    return CommandHelp(ParseCommand(words[0]));
}

// The command and its FILE.
void ReadCommand(const QCommandLineParser& parser, CliRequest& request) {
    const QStringList positional = parser.positionalArguments();
    if (positional.isEmpty())
        throw UsageError("command: missing, one of render, info, dump, sheet (see --help)");
    request.command = ParseCommand(positional[0]);
    using Command = CliRequest::Command;
    if (request.command == Command::Render) {
        if (positional.size() != 2) throw UsageError("render: exactly one FILE (.png, .svg or .pdf) is needed");
        request.file = positional[1];
        if (request.file.isEmpty()) throw UsageError("FILE: the name is empty");
        if (!IsValidUtf8(request.file)) throw UsageError("FILE: the name is not valid UTF-8");
        request.format = ParseFormat(parser, request.file);
    } else if (request.command == Command::Sheet) {
        if (positional.size() != 2 || !(positional[1] == kStandardOutputPath ||
                                        positional[1].endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)))
            throw UsageError("sheet: exactly one FILE ending in .pdf (or - for standard output) is needed");
        request.file = positional[1];
        if (!IsValidUtf8(request.file)) throw UsageError("FILE: the name is not valid UTF-8");
    } else if (positional.size() != 1) {
        throw UsageError(positional[0].toStdString() + ": unexpected argument " + Quoted(positional[1]));
    }
}

void ReadMazeOptions(const QCommandLineParser& parser, CliRequest& request) {
    if (parser.isSet(Name(to::Maze))) {
        // The maze number rules read the bytes exactly as given.
        const QString given = parser.value(Name(to::Maze));
        const QByteArray text = ArgumentBytes(given);
        request.maze = ParseMazeNumberText(std::string_view(text.constData(), std::size_t(text.size())));
        if (request.maze->kind == MazeNumberEntry::Kind::Invalid)
            throw UsageError("--maze: " + Quoted(given) +
                             " is no maze number (signed decimal -2147483648 to 2147483647, hexadecimal up to "
                             "FFFFFFFF after $, x, X, 0x or 0X, or a text starting with rand)");
    }
    for (const SettingEntry& entry : SettingTable()) {
        const QString name = Name(entry.option);
        if (parser.isSet(name))
            request.settings.*entry.field = std::int32_t(ParseWhole(name, parser.value(name), entry.minimum, entry.maximum));
    }
    if (parser.isSet(Name(to::Algorithm))) request.settings.Algorithm = ParseAlgorithm(parser.value(Name(to::Algorithm)));
    ReadShapeOptions(parser, request.settings);
    if (const std::string problem = AlgorithmShapeProblem(request.settings); !problem.empty())
        throw UsageError("--algorithm: " + problem);
    request.settings.AutoCorrect = !parser.isSet(Name(to::NoAutoCorrect));
    DisplayOptions& display = request.display;
    display.IsTraditional = !parser.isSet(Name(to::Box));
    display.ShowLetters = parser.isSet(Name(to::Letters));
    if (parser.isSet(Name(to::LettersLanguage)))
        display.LettersLanguage = ParseLetterLanguage(parser.value(Name(to::LettersLanguage)));
    if (parser.isSet(Name(to::Message))) display.Message = ParseMessage(parser.value(Name(to::Message)));
    display.ShowMsg = parser.isSet(Name(to::ShowMessage));
    // A book of messages shows them whether or not --show-message says so.
    const bool messageList = parser.isSet(Name(sheet_option::Messages));
    if (display.ShowMsg && !messageList && IsBlankText(display.Message))
        throw UsageError("--show-message: the message is blank; give a --message with a visible character");
    display.Hilight = parser.isSet(Name(to::Highlight));
}

void ReadViewOptions(const QCommandLineParser& parser, CliRequest& request) {
    request.display.ShowSolution = parser.isSet(Name(to::Solution));
    if (parser.isSet(Name(to::Zoom)))
        request.view.Zoom = std::int32_t(ParseWhole(Name(to::Zoom), parser.value(Name(to::Zoom)), MinZoom, MaxZoom));
    for (const auto& [option, offset] : {std::pair{to::OffsetX, &ViewState::OffsetX}, {to::OffsetY, &ViewState::OffsetY}})
        if (parser.isSet(Name(option)))
            request.view.*offset = std::int32_t(ParseWhole(Name(option), parser.value(Name(option)), kInt32Min, kInt32Max));
}

}  // namespace

CliRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const ToolOption& o : ToolOptions()) parser.addOption(o.option);

    CliRequest request;
    if (!parser.parse(arguments)) throw UsageError(EscapeControls(parser.errorText()).toStdString());
    if (const std::optional<QString> help = HelpAsked(parser)) {
        request.command = CliRequest::Command::Help;
        request.answer = *help;
        return request;
    }
    if (parser.isSet(Name(to::Version))) {
        request.command = CliRequest::Command::Version;
        request.answer = QCoreApplication::applicationName() + QLatin1Char(' ') +
                         QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return request;
    }
    RefuseRepeats(parser);
    ReadCommand(parser, request);
    RefuseOptionsOfOtherCommands(parser, request.command);
    ReadMazeOptions(parser, request);
    ReadViewOptions(parser, request);
    request.ops = parser.isSet(Name(to::Ops));
    request.grid = parser.isSet(Name(to::Grid));
    request.statistics = parser.isSet(Name(to::Statistics));
    ReadSheetOptions(parser, request);
    return request;
}

}  // namespace pelorin::cli
