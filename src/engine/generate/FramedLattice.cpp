#include "FramedLattice.h"

#include <algorithm>

#include "SquareCells.h"

namespace pelorin {

FramedLattice::FramedLattice(const CellGrid& grid)
    : g(grid),
      stride(grid.square.columns + 2),
      positions(PositionsOf(grid)),
      step{1, -1, stride, -stride},
      cellAt(positions, -1),
      linked(positions, 0) {
    static_assert(SquareEast == 0 && SquareWest == 1 && SquareSouth == 2 && SquareNorth == 3);
    const std::int32_t columns = g.square.columns;
    for (std::int32_t row = 0; row < g.square.rows; ++row)
        std::copy_n(g.cellAtPosition.data() + std::size_t(row) * std::size_t(columns), columns,
                    cellAt.data() + (row + 1) * stride + 1);
    // Through pointers that cannot alias, so that the compiler takes many positions at once.
    const std::ptrdiff_t S = stride;
    const std::int32_t* __restrict const cell = cellAt.data();
    std::uint8_t* __restrict const sets = linked.data();
    for (std::ptrdiff_t p = S; p < std::ptrdiff_t(positions) - S; ++p)
        sets[p] = std::uint8_t((cell[p + 1] >= 0) | (cell[p - 1] >= 0) << 1 | (cell[p + S] >= 0) << 2 | (cell[p - S] >= 0) << 3);
}

}  // namespace pelorin
