// Binary tree and sidewinder: row-and-column generators of the rectangle.
#include "GraphGenerators.h"
#include "SquareCells.h"
#include "SquareSteps.h"

namespace pelorin {

// Both grow trees whose every cell's parent is known as it opens (the root is the first
// cell, the entrance), so the path needs no search.

void BinaryTreeOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t) {
    std::vector<std::int32_t> parent(std::size_t(g.CellCount()), -1);
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        const GridLink* west = LinkToward(g, c, SquareWest);
        const GridLink* north = LinkToward(g, c, SquareNorth);
        const GridLink* chosen = west ? west : north;
        if (west && north && rng.NextInt(2) != 0) chosen = north;
        if (!chosen) continue;
        open[std::size_t(chosen->wall)] = 1;
        parent[std::size_t(c)] = chosen->cell;
    }
    AppendTreePath(g, parent, path);
}

void SidewinderOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t columns = g.square.columns;
    std::vector<std::int32_t> parent(std::size_t(g.CellCount()), -1);
    for (std::int32_t row = 0; row < g.square.rows; ++row) {
        std::int32_t runStart = 0;
        for (std::int32_t column = 0; column < columns; ++column) {
            const std::int32_t c = g.CellAtPosition(column, row);
            const bool lastColumn = column == columns - 1;
            if (row == 0) {
                if (!lastColumn) open[std::size_t(WallToward(g, c, SquareEast))] = 1;
                if (column > 0) parent[std::size_t(c)] = g.CellAtPosition(column - 1, row);
                continue;
            }
            if (lastColumn || rng.NextInt(2) == 0) {
                const std::int32_t upColumn = runStart + rng.NextInt(column - runStart + 1);
                const GridLink* north = LinkToward(g, g.CellAtPosition(upColumn, row), SquareNorth);
                open[std::size_t(north->wall)] = 1;
                // The run leads to the cell that opens north, and through it up.
                for (std::int32_t j = runStart; j <= column; ++j)
                    parent[std::size_t(g.CellAtPosition(j, row))] =
                        j == upColumn ? north->cell : g.CellAtPosition(j < upColumn ? j + 1 : j - 1, row);
                runStart = column + 1;
            } else {
                open[std::size_t(WallToward(g, c, SquareEast))] = 1;
            }
        }
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
