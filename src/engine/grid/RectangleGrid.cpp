#include "RectangleGrid.h"

#include "SquareCells.h"

namespace pelorin {

CellGrid BuildRectangleGrid(const MazeSettings& s) {
    return BuildSquareGrid({s.W, s.H, s.WI, s.HI, s.PicLeft, s.PicTop});
}

// The cells and a border on each side.
GridSize RectanglePictureSize(const MazeSettings& s) { return {2 * s.PicLeft + s.W * s.WI, 2 * s.PicTop + s.H * s.HI}; }

}  // namespace pelorin
