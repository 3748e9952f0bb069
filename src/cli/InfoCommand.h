#pragma once
#include "PelorinState.h"

namespace pelorin::cli {

// Grows the maze and prints the caption, the maze number, the path length and the number
// "Generate New Maze" would take next, one per line (control characters of the caption
// escaped); with `withStatistics`, the maze's measures after them as more "key: value"
// lines (StatisticTexts, but for the path length already given). Throws Failure when
// standard output does not take them.
int RunInfo(PelorinState& state, bool withStatistics = false);

}  // namespace pelorin::cli
