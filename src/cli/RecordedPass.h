#pragma once
#include <vector>

#include "PelorinState.h"
#include "RecordingCanvas.h"

namespace pelorin::cli {

// Draws the layers of the state's last grown maze at its zoom on a Qt surface of one
// pixel, so that text is placed with the real font metrics without an image of the
// picture's size, and returns the operations they issued.
std::vector<CanvasOp> RecordLayers(const PelorinState& state);

}  // namespace pelorin::cli
