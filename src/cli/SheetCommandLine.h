#pragma once
#include <QCommandLineParser>

#include "CliRequest.h"

namespace pelorin::cli {

// The sheet command's own options, for --help and the parser.
void AddSheetOptions(QCommandLineParser& parser);

// What --help says about the sheet command and its difficulties, for the description.
QString SheetCommandHelp();

// Reads the sheet options into the request, once the maze settings are read (a
// difficulty sets the size they leave open and the bound their algorithm needs). Other
// commands refuse them; the sheet command refuses the options that do not apply to it
// (--zoom, --offset-x, --offset-y, --solution). Reads the messages file. Throws
// UsageError.
void ReadSheetOptions(const QCommandLineParser& parser, CliRequest& request);

}  // namespace pelorin::cli
