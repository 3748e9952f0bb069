#pragma once
#include "PelorinState.h"

namespace pelorin::cli {

// Runs the pass and prints what it drew as one JSON object, with the operations when
// `withOps` is set.
int RunDump(PelorinState& state, bool withOps);

}  // namespace pelorin::cli
