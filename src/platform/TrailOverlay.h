#pragma once
#include <cstdint>

#include <QColor>

#include "CellGeometry.h"
#include "MazeWalk.h"
#include "SurfaceGeometry.h"
#include "render.h"

class QPainter;

namespace pelorin {

// A walk through the maze drawn over the maze's layers, on screen only: the cells left
// behind faintly tinted, the trail as a line through the centres of its cells and the
// marker as a filled circle in its last cell, all in one colour of their own (not the
// walls' black, the solution's gray or the message's red).
QColor TrailColour();
// The tint of the cells left behind: the trail colour, mostly transparent, so that walls
// and letters show through it.
QColor LeftBehindTint();

// The box of the marker's circle when it stands in `cell`, in surface pixels.
Box64 MarkerBox(const CellGeometry& g, WalkCell cell);

// Paints `walk` over the maze of `in` at `scale`; nothing when the walk is not on a grid
// of the maze's size. Only what reaches the painter's device is drawn, so any offsets
// are safe.
void DrawTrailOverlay(QPainter& painter, const LayerInput& in, std::int32_t scale, const MazeWalk& walk);

}  // namespace pelorin
