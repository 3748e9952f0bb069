#pragma once
#include "CliRequest.h"
#include "PelorinState.h"

namespace pelorin::cli {

// Brings the state to where the program would be after start-up and the requested
// settings: start-up defaults, the settings as the options dialog applies them, the
// display flags, the view, and the maze number as "Set Maze #" would take it.
void SetUpState(PelorinState& state, const CliRequest& request);

}  // namespace pelorin::cli
