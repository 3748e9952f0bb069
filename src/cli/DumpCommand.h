#pragma once
#include "PelorinState.h"

namespace pelorin::cli {

// Grows the maze and prints what a pass shows as one JSON object; with `withOps`, also
// the drawing operations of its layers on a real surface; with `withStatistics`, the
// maze's measures. Throws Failure when standard output does not take it.
int RunDump(PelorinState& state, bool withOps, bool withGrid = false, bool withStatistics = false);

}  // namespace pelorin::cli
