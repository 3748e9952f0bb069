#pragma once
#include <vector>

#include <QCommandLineOption>
#include <QCommandLineParser>

#include "CliRequest.h"

namespace pelorin::cli {

// The sheet command's own options, for the help and the parser.
std::vector<QCommandLineOption> SheetOptions();

// What the help says the sheet command does, with its difficulties.
QString SheetCommandHelp();

// Reads the sheet options of a sheet command into the request, once the maze settings
// are read (a difficulty sets the size they leave open and the bound their algorithm
// needs). Reads the messages file. Refuses bounds no maze of the size can meet. Throws
// UsageError.
void ReadSheetOptions(const QCommandLineParser& parser, CliRequest& request);

}  // namespace pelorin::cli
