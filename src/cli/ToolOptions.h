#pragma once
#include <vector>

#include <QCommandLineOption>
#include <QString>

#include "CliRequest.h"
#include "LetterLanguages.h"

namespace pelorin::cli {

// The tool's options by group: the maze options every command takes, the view options of
// the commands that draw at a zoom, the statistics of the commands that describe a maze,
// each command's own, and the help options. The help
// lists each group once under its heading; the parser refuses an option whose group the
// command does not take.
enum class OptionGroup { Maze, View, Statistics, Render, Dump, Sheet, Help };

struct ToolOption {
    QCommandLineOption option;
    OptionGroup group;
};

// Every option, in the order the help lists them within their group.
const std::vector<ToolOption>& ToolOptions();

// The group of the option named `name` (any of its names).
OptionGroup GroupOf(const QString& name);

// Whether `command` takes the options of `group`.
bool Takes(CliRequest::Command command, OptionGroup group);

// "render", "sheet", ...
QString CommandName(CliRequest::Command command);
// The commands that draw or describe mazes, in the help's order.
std::vector<CliRequest::Command> MazeCommands();

// The names of the options read by name below and in the sheet's options.
namespace tool_option {
inline constexpr const char* Maze = "maze";
inline constexpr const char* Algorithm = "algorithm";
inline constexpr const char* NoAutoCorrect = "no-auto-correct";
inline constexpr const char* Box = "box";
inline constexpr const char* Letters = "letters";
inline constexpr const char* LettersLanguage = LetterLanguageOptionName;
inline constexpr const char* Message = "message";
inline constexpr const char* ShowMessage = "show-message";
inline constexpr const char* Highlight = "highlight";
inline constexpr const char* Solution = "solution";
inline constexpr const char* Zoom = "zoom";
inline constexpr const char* OffsetX = "offset-x";
inline constexpr const char* OffsetY = "offset-y";
inline constexpr const char* Format = "format";
inline constexpr const char* Ops = "ops";
inline constexpr const char* Grid = "grid";
inline constexpr const char* Statistics = "statistics";
inline constexpr const char* Quiet = "quiet";
inline constexpr const char* Help = "help";
inline constexpr const char* HelpAll = "help-all";
inline constexpr const char* Version = "version";
}  // namespace tool_option

}  // namespace pelorin::cli
