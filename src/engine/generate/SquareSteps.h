#pragma once
#include <cstdint>

#include "CellGrid.h"

namespace pelorin {

// The link from a cell to its neighbour in a direction of the square cells (SquareEast,
// ...), or null where it has none; and the wall of that link, or -1.
inline const GridLink* LinkToward(const CellGrid& grid, std::int32_t cell, std::uint8_t direction) {
    for (const GridLink& link : grid.Links(cell))
        if (link.direction == direction) return &link;
    return nullptr;
}
inline std::int32_t WallToward(const CellGrid& grid, std::int32_t cell, std::uint8_t direction) {
    const GridLink* link = LinkToward(grid, cell, direction);
    return link ? link->wall : -1;
}

}  // namespace pelorin
