#pragma once
#include <QStringList>

#include "CliRequest.h"

namespace pelorin::cli {

// Reads the arguments as DecodeArguments gives them (the program name first). Asked for
// the help or the version, it answers with that text to print; throws UsageError on
// anything it cannot accept.
CliRequest ParseCommandLine(const QStringList& arguments);

// The value of a whole-number option within [min, max]; throws UsageError naming the
// option and the range otherwise.
std::int64_t ParseWhole(const QString& option, const QString& text, std::int64_t min, std::int64_t max);

}  // namespace pelorin::cli
