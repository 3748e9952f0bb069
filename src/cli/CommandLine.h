#pragma once
#include <QStringList>

#include "CliRequest.h"

namespace pelorin::cli {

// Reads the arguments (the program name first). Prints the help or the version and exits
// when asked to; throws UsageError on anything it cannot accept.
CliRequest ParseCommandLine(const QStringList& arguments);

}  // namespace pelorin::cli
