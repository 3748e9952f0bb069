#pragma once
#include <cstdint>
#include <vector>

#include "CellGrid.h"
#include "Random.h"

namespace pelorin {

// Generators written once against cells and neighbours, for every shape. Each takes its
// draws only from `rng`, follows the grid's neighbour order, and leaves in `open` (one
// flag per wall, sized to the grid and all 0 on entry) the passages of a spanning tree
// grown from the entrance, and in `path` the cells from the entrance to the exit. The
// grid must be connected (GridProblem checks it) and the path empty on entry.
using GridGenerator = void (*)(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                               std::vector<std::int32_t>& path);

// A walk from the entrance: while the cell has unreached neighbours, draw
// NextInt(degree) until it names one (every draw advancing the source) and carve into
// it; when stuck, step back to the cell it came from, without a draw.
void BacktrackOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path);
// The same walk, but when stuck draw NextInt(cell count) until a reached cell, and go on
// from there (it may be stuck itself, and then hunts again).
void HuntOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path);
// From the entrance, one cell at a time: draw NextInt(cell count) until an unreached cell
// that touches a reached one, then NextInt(its reached neighbours) picks, in neighbour
// order, the one it joins.
void PrimOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path);

// Appends the tree's way from its root, the entrance, to the exit, entrance first:
// `parent` names each cell's parent, -1 at the root.
void AppendTreePath(const CellGrid& grid, const std::vector<std::int32_t>& parent, std::vector<std::int32_t>& path);

}  // namespace pelorin
