#pragma once
#include "PelorinState.h"

namespace pelorin::cli {

// Grows the maze and prints the caption, the maze number, the path length and the number
// "Generate New Maze" would take next, one per line.
int RunInfo(PelorinState& state);

}  // namespace pelorin::cli
