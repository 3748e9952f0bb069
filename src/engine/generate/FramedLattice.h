#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// The lattice of a square-celled grid (the rectangle, a mask) framed by a ring of empty
// positions, so that every cell's four neighbouring positions exist and a step is an
// addition: per position its cell or -1, and the directions (SquareEast ...) in which a
// cell lies beside it, which are that cell's links in their order. The walks on square
// cells build it once per maze.
struct FramedLattice {
    explicit FramedLattice(const CellGrid& grid);

    // How many positions the framed lattice of a square-celled grid has.
    static std::size_t PositionsOf(const CellGrid& grid) {
        return std::size_t(grid.square.columns + 2) * std::size_t(grid.square.rows + 2);
    }

    std::ptrdiff_t PositionOf(std::int32_t cell) const {
        return (g.cellRow[std::size_t(cell)] + 1) * stride + g.cellColumn[std::size_t(cell)] + 1;
    }

    const CellGrid& g;
    std::ptrdiff_t stride;               // positions per row, the frame's two included
    std::size_t positions;
    std::array<std::ptrdiff_t, 4> step;  // a position's change by direction
    std::vector<std::int32_t> cellAt;
    std::vector<std::uint8_t> linked;
};

}  // namespace pelorin
