#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "CellGrid.h"
#include "MazeSettings.h"
#include "ShapeTable.h"

namespace pelorin {

// The largest piece of kept positions (columns x rows flags, row by row), joined across
// the sides of square cells; of pieces equally large, the one reached first row by row.
// Every other flag is cleared. All clear when none is kept.
std::vector<std::uint8_t> LargestPiece(std::int32_t columns, std::int32_t rows, std::span<const std::uint8_t> kept);

// The mask's flags laid over columns x rows: a mask resolved for another size is read at
// the nearest position.
std::vector<std::uint8_t> MaskFlagsFor(const ShapeMask& mask, std::int32_t columns, std::int32_t rows);

// The rectangle's lattice (columns, rows, cell width and height, borders) with only the
// mask's largest piece kept: square cells numbered row by row. Entrance: the leftmost
// kept cell of the topmost row that has one, opened on its left; exit: the rightmost kept
// cell of the bottom-most such row, opened on its right. Throws std::invalid_argument
// when the settings carry no mask or it keeps no cell.
CellGrid BuildMaskGrid(const MazeSettings& settings);
// The rectangle's picture: the mask leaves out cells, not the lattice.
GridSize MaskPictureSize(const MazeSettings& settings);

}  // namespace pelorin
