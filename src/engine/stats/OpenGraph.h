#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// A maze's passages as a graph of its own: each cell's neighbours through open walls, in
// the grid's neighbour order, in one flat array (the entrance and exit openings, outer
// walls, are none). Built in one pass over the links; the measures then walk it without
// looking at a wall again.
struct OpenGraph {
    std::vector<std::int32_t> start;  // CellCount() + 1 entries
    std::vector<std::int32_t> next;   // each passage twice, once from each of its cells

    std::int32_t Degree(std::int32_t cell) const {
        return start[std::size_t(cell) + 1] - start[std::size_t(cell)];
    }
    std::span<const std::int32_t> Neighbours(std::int32_t cell) const {
        return {next.data() + start[std::size_t(cell)], std::size_t(Degree(cell))};
    }
    std::int64_t Passages() const { return std::int64_t(next.size()) / 2; }
};

OpenGraph OpenGraphOf(const CellGrid& grid, std::span<const std::uint8_t> open);

}  // namespace pelorin
