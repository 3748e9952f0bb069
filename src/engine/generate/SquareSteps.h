#pragma once
#include <cstdint>

#include "CellGrid.h"

namespace pelorin {

// The wall from a cell to its neighbour in a direction of the square cells (SquareEast,
// ...), or -1 where it has none.
inline std::int32_t WallToward(const CellGrid& grid, std::int32_t cell, std::uint8_t direction) {
    for (const GridLink& link : grid.Links(cell))
        if (link.direction == direction) return link.wall;
    return -1;
}

}  // namespace pelorin
