#pragma once
#include <QStringList>

#include "CliRequest.h"

namespace pelorin::cli {

// Reads the arguments as DecodeArguments gives them (the program name first). Asked for
// the help or the version, it answers with that text to print; throws UsageError on
// anything it cannot accept.
CliRequest ParseCommandLine(const QStringList& arguments);

}  // namespace pelorin::cli
