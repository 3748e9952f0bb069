#pragma once
#include <vector>

#include "PelorinState.h"
#include "RecordingCanvas.h"

namespace pelorin::cli {

// Runs the paint pass at the state's zoom on a Qt surface of one pixel, so that text is
// placed with the real font metrics without an image of the picture's size, and returns
// the operations it issued.
std::vector<CanvasOp> RunRecordedPass(PelorinState& state);

}  // namespace pelorin::cli
