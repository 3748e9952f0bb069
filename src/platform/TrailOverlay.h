#pragma once
#include <cstdint>
#include <optional>

#include <QColor>

#include "CellGeometry.h"
#include "GridWalk.h"
#include "MazeWalk.h"
#include "SurfaceGeometry.h"
#include "render.h"

class QPainter;

namespace pelorin {

// A walk through the maze drawn on screen only, over the walls and the solution line and
// under the letters (see UnderLetters): the cells left behind faintly tinted, the trail as
// a line through the centres of its cells and the marker as a filled circle in its last
// cell, all in one colour of their own (not the walls' black, the solution's gray or the
// message's red); and, for a moment after a hint, the cell the hint points to.
QColor TrailColour();
// The tint of the cells left behind: the trail colour, mostly transparent, so that walls
// and letters show through it.
QColor LeftBehindTint();

// The hint's cell: an amber of its own, half transparent so that the walls show through.
QColor HintColour();

// The box of the marker's circle when it stands in `cell`, in surface pixels.
Box64 MarkerBox(const CellGeometry& g, WalkCell cell);

// Paints `walk` over the maze of `in` at `scale`, with `hint` (a cell of the grid or the
// one just outside the exit) marked; nothing when the walk is not on a grid of the maze's
// size. Only what reaches the painter's device is drawn, so any offsets are safe.
void DrawTrailOverlay(QPainter& painter, const LayerInput& in, std::int32_t scale, const MazeWalk& walk,
                      std::optional<WalkCell> hint = std::nullopt);

// The walk on a grid of cells of any shape, drawn the same way at the places the grid's
// layers draw its cells (GridPixels): left-behind cells tinted, the trail through the
// cells' centres, the marker a circle three fifths of the cell's inscribed size and the
// hint's cell (or, for the exit, a circle just beyond its wall). Nothing when the walk is
// not on the maze's grid.
void DrawGridTrailOverlay(QPainter& painter, const LayerInput& in, std::int32_t scale, const GridWalk& walk,
                          std::optional<GridSide> hint = std::nullopt);

// The marker's circle in `cell` of `grid` at `scale` with the pan offsets (ox, oy), in
// surface pixels without wrapping (for keeping it in view).
Box64 GridMarkerBox(const CellGrid& grid, std::int32_t scale, std::int64_t ox, std::int64_t oy, std::int32_t cell);
// The bounding box of a cell's outline, the same way.
Box64 GridCellBox(const CellGrid& grid, std::int32_t scale, std::int64_t ox, std::int64_t oy, std::int32_t cell);

}  // namespace pelorin
