#pragma once
#include "PelorinState.h"

namespace pelorin::cli {

// Grows the maze and prints the caption, the maze number, the path length and the number
// "Generate New Maze" would take next, one per line (control characters of the caption
// escaped). Throws Failure when standard output does not take them.
int RunInfo(PelorinState& state);

}  // namespace pelorin::cli
