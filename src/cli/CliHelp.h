#pragma once
#include <QString>

#include "CliRequest.h"

namespace pelorin::cli {

// The tool's help texts, made from the options' groups (ToolOptions) so that each option
// is described in one place. Every text lists each group of options it shows once, under
// its own heading ("Maze options (every command):"), one option a line as "  --zoom <N>"
// with its description beside it.

// `pelorin-cli --help`: the commands, the maze options and the help options.
QString OverviewHelp();

// `pelorin-cli help COMMAND`, `pelorin-cli COMMAND --help`: what the command does and
// every option it takes.
QString CommandHelp(CliRequest::Command command);

// `pelorin-cli --help-all`: every command's help, each group of options listed once.
QString AllCommandsHelp();

}  // namespace pelorin::cli
