#pragma once
#include <cstdint>
#include <vector>

#include "CellGrid.h"
#include "Random.h"

namespace pelorin {

// Opens loops into a tree of open walls. Its dead ends (cells other than the entrance and
// the exit with one open wall to a neighbour), D of them in cell order, give
// round(percent x D / 100) picks: the i-th (from 0) is NextInt(D - i) places further along
// the list, swapped into place i. Each picked cell, a dead end or no longer one, opens the
// wall to one of its walled neighbours, NextInt(their count) choosing in neighbour order
// (no draw, and nothing opened, where it has none). No draws at all for percent 0.
// Returns the number of cells picked, each of which counts as a dead end opened.
std::int32_t OpenLoops(const CellGrid& grid, std::int32_t percent, RandomSource& rng, std::vector<std::uint8_t>& open);

}  // namespace pelorin
