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
// The same without a search, for a cell known to have the neighbour: a square cell's east
// link comes first, its south link after those east and west it has.
inline std::int32_t EastWall(const CellGrid& grid, std::int32_t cell) {
    return grid.links[std::size_t(grid.linkStart[std::size_t(cell)])].wall;
}
inline std::int32_t SouthWall(const CellGrid& grid, std::int32_t cell, bool hasEast, bool hasWest) {
    return grid.links[std::size_t(grid.linkStart[std::size_t(cell)] + hasEast + hasWest)].wall;
}

}  // namespace pelorin
