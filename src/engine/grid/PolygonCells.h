#pragma once
#include <cstdint>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// One side of a polygonal cell: the neighbour across it (-1 for an outer side) and the
// direction code of that neighbour. Side k runs from corner k to corner k + 1.
struct PolygonSide {
    std::int32_t neighbour = -1;
    std::uint8_t direction = 0;
    std::uint8_t corner = 0;
};

// Polygonal cells as a shape's builder lays them out: each cell's centre, corners and
// inscribed size already in the grid, and here its sides in the shape's neighbour order.
// FinishPolygonGrid adds every wall once (cell by cell, side by side: a side shared with
// an earlier cell is that cell's wall) and the links, and opens the entrance and exit
// through their outer sides of the given directions.
struct PolygonSides {
    std::vector<std::int32_t> start{0};  // sides of cell c: sides[start[c] .. start[c+1])
    std::vector<PolygonSide> sides;

    void Add(std::int32_t neighbour, std::uint8_t direction, std::uint8_t corner) {
        sides.push_back({neighbour, direction, corner});
    }
    void EndCell() { start.push_back(std::int32_t(sides.size())); }
};

struct OuterSide {
    std::int32_t cell;
    std::uint8_t direction;
};

void FinishPolygonGrid(CellGrid& grid, const PolygonSides& sides, OuterSide entrance, OuterSide exit);

// A whole number of units at least `units`, as picture sizes are (allowing for rounding
// of a value that is whole in exact arithmetic).
std::int32_t WholeUnits(double units);

}  // namespace pelorin
