#pragma once
#include "CellGrid.h"
#include "MazeSettings.h"
#include "ShapeTable.h"

namespace pelorin {

// Direction codes of triangular cells: the slanted sides left and right, the flat side up
// (of a cell pointing down) or down (of a cell pointing up). Neighbour order: left, right,
// then the flat side.
inline constexpr std::uint8_t TriangleLeft = 0, TriangleRight = 1, TriangleUp = 2, TriangleDown = 3;

// Equilateral triangles with sides as long as the cell width, pointing up and down in
// turn along each row. In a rectangle's outline: rows of `columns` cells, the first cell
// of the first row pointing up; in their own outline: a triangle pointing up with `Side`
// cells along its base row's up cells (row r has 2r + 1 cells). Cells are numbered row by
// row. Entrance: the first cell of the top row, opened on its left side; exit: the last
// cell of the bottom row, opened on its right side. The borders are the rectangle's.
CellGrid BuildTriangleGrid(const MazeSettings& settings);
GridSize TrianglePictureSize(const MazeSettings& settings);

}  // namespace pelorin
