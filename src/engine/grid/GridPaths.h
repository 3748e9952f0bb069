#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// Walks through a maze's open walls (`open`: one flag per wall of the grid, 1 open).

// The open walls from a cell to its neighbours; the entrance and exit openings, being
// outer walls, never count.
std::int32_t OpenDegree(const CellGrid& grid, std::span<const std::uint8_t> open, std::int32_t cell);

// A shortest way from the entrance to the exit through open walls, entrance first: a
// breadth-first search from the exit, in each cell's neighbour order, keeping the first
// parent found. In a tree it is the one way. Empty when the exit cannot be reached.
std::vector<std::int32_t> ShortestPath(const CellGrid& grid, std::span<const std::uint8_t> open);
// The same where the open walls between cells form a tree (the one way), found faster.
std::vector<std::int32_t> TreePath(const CellGrid& grid, std::span<const std::uint8_t> open);

}  // namespace pelorin
