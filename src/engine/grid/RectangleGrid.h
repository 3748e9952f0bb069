#pragma once
#include "CellGrid.h"
#include "MazeSettings.h"
#include "ShapeTable.h"

namespace pelorin {

// The rectangle as a graph: W x H square cells of WI x HI units, the top-left one at
// (PicLeft, PicTop), with the rectangle's own entrance (left of the top-left cell) and
// exit (right of the bottom-right cell). Cell (c, r) is number r x W + c, and its centre
// lies where the solution line passes: WI div 2 and HI div 2 into the cell.
CellGrid BuildRectangleGrid(const MazeSettings& settings);
GridSize RectanglePictureSize(const MazeSettings& settings);

}  // namespace pelorin
