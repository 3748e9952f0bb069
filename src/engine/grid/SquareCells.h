#pragma once
#include <cstdint>
#include <span>

#include "CellGrid.h"

namespace pelorin {

// The direction codes of square cells, in the neighbour order of every square-celled grid
// (the order of the rectangle's direction draws).
inline constexpr std::uint8_t SquareEast = 0, SquareWest = 1, SquareSouth = 2, SquareNorth = 3;

// The grid of the square-celled shapes: the positions of `lattice` whose flag in `kept`
// (columns x rows, row by row) is 1, or every position when `kept` is empty. Cells are
// numbered row by row; each cell's neighbours come east, west, south, north. Walls come
// cell by cell: the outer north and west walls where the cell has no such neighbour, then
// its east and south walls (between cells or outer), so each wall once. The entrance is
// the leftmost cell of the topmost row, opened on its left; the exit the rightmost cell of
// the bottom-most row, opened on its right. The kept cells must be connected (a mask keeps
// only its largest piece).
CellGrid BuildSquareGrid(const SquareLattice& lattice, std::span<const std::uint8_t> kept = {});

}  // namespace pelorin
