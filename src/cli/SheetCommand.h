#pragma once
#include "CliRequest.h"
#include "PelorinState.h"

namespace pelorin::cli {

// Writes the request's book to its FILE: the mazes of the state's settings and display
// flags from the state's maze number on (or from the request's list). Shows a progress
// bar on a terminal unless quiet. A book that cannot be made throws UsageError; a failed
// write prints one line and returns 1. Nothing but the complete file is ever left.
int RunSheet(const PelorinState& state, const CliRequest& request);

}  // namespace pelorin::cli
