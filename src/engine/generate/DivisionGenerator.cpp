#include "GraphGenerators.h"
#include "SquareCells.h"
#include "SquareSteps.h"

namespace pelorin {

namespace {

struct Chamber {
    std::int32_t column, row, width, height;
};

}  // namespace

void DivisionOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                    std::vector<std::int32_t>& path, std::int32_t) {
    if (g.CellCount() == 0) return;
    for (std::size_t w = 0; w < g.walls.size(); ++w) open[w] = g.walls[w].b >= 0 ? 1 : 0;
    // Depth first, the first part on top of the stack.
    std::vector<Chamber> chambers{{0, 0, g.square.columns, g.square.rows}};
    while (!chambers.empty()) {
        const Chamber ch = chambers.back();
        chambers.pop_back();
        if (ch.width < 2 || ch.height < 2) continue;
        const bool betweenRows = ch.height > ch.width || (ch.height == ch.width && rng.NextInt(2) == 0);
        if (betweenRows) {
            const std::int32_t above = rng.NextInt(ch.height - 1) + 1;  // rows in the first part
            const std::int32_t passage = rng.NextInt(ch.width);
            for (std::int32_t i = 0; i < ch.width; ++i)
                if (i != passage)
                    open[std::size_t(WallToward(g, g.CellAtPosition(ch.column + i, ch.row + above - 1), SquareSouth))] = 0;
            chambers.push_back({ch.column, ch.row + above, ch.width, ch.height - above});
            chambers.push_back({ch.column, ch.row, ch.width, above});
        } else {
            const std::int32_t left = rng.NextInt(ch.width - 1) + 1;  // columns in the first part
            const std::int32_t passage = rng.NextInt(ch.height);
            for (std::int32_t i = 0; i < ch.height; ++i)
                if (i != passage)
                    open[std::size_t(WallToward(g, g.CellAtPosition(ch.column + left - 1, ch.row + i), SquareEast))] = 0;
            chambers.push_back({ch.column + left, ch.row, ch.width - left, ch.height});
            chambers.push_back({ch.column, ch.row, left, ch.height});
        }
    }
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
