#pragma once
#include "CliRequest.h"
#include "PelorinState.h"

namespace pelorin::cli {

// Writes the request's book to its FILE: the mazes of the state's settings and display
// flags from the state's maze number on (or from the request's list). Shows a progress
// bar on a terminal unless quiet. Writes through OutputFile, as render does. A book that
// cannot be made throws UsageError, a failed write Failure; a file to be replaced is
// replaced only by the complete book.
int RunSheet(const PelorinState& state, const CliRequest& request);

}  // namespace pelorin::cli
