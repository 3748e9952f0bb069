#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "CellGrid.h"
#include "GenMaze.h"

namespace pelorin {

// The rectangle's wall grid and solution list beside the graph's open walls and path, on a
// square-celled grid (the wall grid has its lattice's rows and columns). Generators on
// grids give open walls and a path; the rectangle's own layers and the walk read the wall
// grid and the list. No draws.

// Each Right flag opens the wall east of its cell, each Down flag the wall south of it;
// the entrance and exit walls are open, every other outer wall closed.
void OpenFromWalls(const CellGrid& grid, const AAWallExists& walls, std::vector<std::uint8_t>& open);
// The other way: `walls` sized to the lattice, a flag set for each open wall between two
// cells; outer walls are not kept in a wall grid.
void WallsFromOpen(const CellGrid& grid, std::span<const std::uint8_t> open, AAWallExists& walls);

// The list's cells from the start cell (its last element) to the end cell.
void PathFromSolution(const CellGrid& grid, const SolutionList& solution, std::vector<std::int32_t>& path);
// The list of a path given entrance first: end cell first, each element's From the cell
// before it on the path and Dist its steps from the start.
void SolutionFromPath(const CellGrid& grid, std::span<const std::int32_t> path, SolutionList& solution);

}  // namespace pelorin
