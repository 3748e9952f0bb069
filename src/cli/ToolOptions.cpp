#include "ToolOptions.h"

#include "MazeSettings.h"
#include "PictureWriter.h"
#include "ShapeOptions.h"
#include "SheetCommandLine.h"
#include "ViewState.h"

namespace pelorin::cli {

namespace to = tool_option;

namespace {

QString Name(const char* name) { return QString::fromLatin1(name); }

template <class Owner>
QString SettingHelp(const NumberSetting<Owner>& entry) {
    return QStringLiteral("%1, %2 to %3 (default %4).")
        .arg(QString::fromLatin1(entry.about))
        .arg(entry.minimum)
        .arg(entry.maximum)
        .arg(entry.initial);
}

// "en English, de German, ...": the languages' names with what they stand for.
QString LetterLanguageChoices() {
    QStringList choices;
    for (const LetterLanguageEntry& l : LetterLanguageTable())
        choices.append(QStringLiteral("%1 %2").arg(QString::fromLatin1(l.name),
                                                      QString::fromLatin1(l.label).remove(QLatin1Char('&'))));
    return choices.join(QStringLiteral(", "));
}

QString AlgorithmNames() {
    QStringList names;
    for (const AlgorithmEntry& a : AlgorithmTable()) names.append(QString::fromLatin1(a.name));
    return names.join(QStringLiteral(", "));
}

std::vector<ToolOption> MakeToolOptions() {
    std::vector<ToolOption> options;
    const auto add = [&](OptionGroup group, const QStringList& names, const QString& about,
                         const QString& value = QString()) {
        options.push_back({QCommandLineOption(names, about, value), group});
    };
    const auto one = [](const char* name) { return QStringList{Name(name)}; };

    add(OptionGroup::Maze, one(to::Maze),
        QStringLiteral("Maze number: signed decimal, hexadecimal after $, x, X, 0x or 0X (32 bits), or a text "
                       "starting with \"rand\" for a new maze as \"Set Maze #\" takes it. Default: seeded from "
                       "the clock."),
        QStringLiteral("TEXT"));
    for (const SettingEntry& entry : SettingTable())
        add(OptionGroup::Maze, one(entry.option), SettingHelp(entry), QStringLiteral("N"));
    add(OptionGroup::Maze, one(to::Algorithm),
        QStringLiteral("%1 (default %2).").arg(AlgorithmNames(), QString::fromLatin1(AlgorithmTable()[0].name)),
        QStringLiteral("NAME"));
    for (ToolOption& option : ShapeToolOptions()) options.push_back(std::move(option));
    add(OptionGroup::Maze, one(to::NoAutoCorrect),
        QStringLiteral("Keep pen width and tail as given; otherwise they are lowered to fit the cell size, as "
                       "after the options dialog."));
    add(OptionGroup::Maze, one(to::Box), QStringLiteral("Box style instead of traditional walls."));
    add(OptionGroup::Maze, one(to::Letters), QStringLiteral("Show the letter grid."));
    add(OptionGroup::Maze, one(to::LettersLanguage),
        QStringLiteral("Whose letter frequencies the random letters follow (default %1): %2. Every language "
                       "takes the same draws, so the next maze number stays the same.")
            .arg(QString::fromLatin1(LetterLanguageTable()[0].name), LetterLanguageChoices()),
        QStringLiteral("NAME"));
    add(OptionGroup::Maze, one(to::Message),
        QStringLiteral("The message, at most %1 characters up to U+00FF.").arg(MaxMessageLength),
        QStringLiteral("TEXT"));
    add(OptionGroup::Maze, one(to::ShowMessage),
        QStringLiteral("Lay the message along the solution path (refused when the message is blank)."));
    add(OptionGroup::Maze, one(to::Highlight), QStringLiteral("Highlight the message letters."));

    add(OptionGroup::View, one(to::Solution), QStringLiteral("Show the solution line."));
    add(OptionGroup::View, one(to::Zoom),
        QStringLiteral("Zoom, %1 to %2 (default %3).").arg(MinZoom).arg(MaxZoom).arg(ViewState{}.Zoom),
        QStringLiteral("N"));
    for (const char* offset : {to::OffsetX, to::OffsetY})
        add(OptionGroup::View, one(offset),
            QStringLiteral("Pan offset in pixels, -2147483648 to 2147483647 (default 0)."), QStringLiteral("N"));

    add(OptionGroup::Statistics, one(to::Statistics),
        QStringLiteral("Add the maze's measures: its cells, dead ends, decision points, turns, walk cost and "
                       "difficulty (info: as more lines; dump: as a statistics object)."));

    add(OptionGroup::Render, one(to::Format),
        QStringLiteral("The format, %1; by default FILE's ending decides.")
            .arg(QString::fromStdString(PictureFormatNames())),
        QStringLiteral("NAME"));
    add(OptionGroup::Dump, one(to::Ops), QStringLiteral("Add the drawing operations."));
    add(OptionGroup::Dump, one(to::Grid),
        QStringLiteral("Add the rectangle's grid of cells, its passages and the path's cells, which every other "
                       "shape has."));
    for (QCommandLineOption& option : SheetOptions()) options.push_back({std::move(option), OptionGroup::Sheet});

    add(OptionGroup::Help, {QStringLiteral("h"), Name(to::Help)},
        QStringLiteral("Show this help: with a command, the command's."));
    add(OptionGroup::Help, one(to::HelpAll), QStringLiteral("Show the help of every command."));
    add(OptionGroup::Help, {QStringLiteral("v"), Name(to::Version)}, QStringLiteral("Show the version."));
    return options;
}

}  // namespace

const std::vector<ToolOption>& ToolOptions() {
    static const std::vector<ToolOption> options = MakeToolOptions();
    return options;
}

OptionGroup GroupOf(const QString& name) {
    for (const ToolOption& o : ToolOptions())
        if (o.option.names().contains(name)) return o.group;
    return OptionGroup::Help;  // the parser knows no other names
}

bool Takes(CliRequest::Command command, OptionGroup group) {
    using Command = CliRequest::Command;
    switch (group) {
        case OptionGroup::Maze:
        case OptionGroup::Help: return true;
        case OptionGroup::View: return command == Command::Render || command == Command::Info || command == Command::Dump;
        case OptionGroup::Statistics: return command == Command::Info || command == Command::Dump;
        case OptionGroup::Render: return command == Command::Render;
        case OptionGroup::Dump: return command == Command::Dump;
        case OptionGroup::Sheet: return command == Command::Sheet;
    }
    return false;
}

QString CommandName(CliRequest::Command command) {
    using Command = CliRequest::Command;
    switch (command) {
        case Command::Render: return QStringLiteral("render");
        case Command::Info: return QStringLiteral("info");
        case Command::Dump: return QStringLiteral("dump");
        case Command::Sheet: return QStringLiteral("sheet");
        case Command::Help: return QStringLiteral("help");
        case Command::Version: break;
    }
    return QStringLiteral("version");
}

std::vector<CliRequest::Command> MazeCommands() {
    using Command = CliRequest::Command;
    return {Command::Render, Command::Info, Command::Dump, Command::Sheet};
}

}  // namespace pelorin::cli
