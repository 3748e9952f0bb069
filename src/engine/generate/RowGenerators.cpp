// Binary tree and sidewinder: row-and-column generators of the rectangle.
#include "GraphGenerators.h"
#include "SquareCells.h"
#include "SquareSteps.h"

namespace pelorin {

void BinaryTreeOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t) {
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        const std::int32_t west = WallToward(g, c, SquareWest);
        const std::int32_t north = WallToward(g, c, SquareNorth);
        std::int32_t chosen = west >= 0 ? west : north;
        if (west >= 0 && north >= 0 && rng.NextInt(2) != 0) chosen = north;
        if (chosen >= 0) open[std::size_t(chosen)] = 1;
    }
    AppendOpenPath(g, open, path);
}

void SidewinderOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t columns = g.square.columns;
    for (std::int32_t row = 0; row < g.square.rows; ++row) {
        std::int32_t runStart = 0;
        for (std::int32_t column = 0; column < columns; ++column) {
            const std::int32_t c = g.CellAtPosition(column, row);
            const bool lastColumn = column == columns - 1;
            if (row == 0) {
                if (!lastColumn) open[std::size_t(WallToward(g, c, SquareEast))] = 1;
                continue;
            }
            if (lastColumn || rng.NextInt(2) == 0) {
                const std::int32_t up = g.CellAtPosition(runStart + rng.NextInt(column - runStart + 1), row);
                open[std::size_t(WallToward(g, up, SquareNorth))] = 1;
                runStart = column + 1;
            } else {
                open[std::size_t(WallToward(g, c, SquareEast))] = 1;
            }
        }
    }
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
