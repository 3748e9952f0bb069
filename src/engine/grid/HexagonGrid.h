#pragma once
#include "CellGrid.h"
#include "MazeSettings.h"
#include "ShapeTable.h"

namespace pelorin {

// Direction codes of hexagonal cells, clockwise from north: the neighbour order.
inline constexpr std::uint8_t HexNorth = 0, HexNorthEast = 1, HexSouthEast = 2, HexSouth = 3, HexSouthWest = 4,
                              HexNorthWest = 5;

// Regular hexagons with flat tops, as wide across their flats (top to bottom) as the cell
// width, in columns whose every other one is shifted half a cell down. In a rectangle's
// outline: columns x rows, the odd columns shifted down; in their own outline: a hexagon
// of `Side` cells along each side. Cells are numbered row by row (by the height of their
// centres, then left to right). Entrance: the top cell of the leftmost column, opened on
// its north-west side; exit: the bottom cell of the rightmost column, opened on its
// south-east side. The borders are the rectangle's.
CellGrid BuildHexagonGrid(const MazeSettings& settings);
GridSize HexagonPictureSize(const MazeSettings& settings);

}  // namespace pelorin
