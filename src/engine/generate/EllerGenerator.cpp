#include "DisjointSets.h"
#include "GraphGenerators.h"
#include "SquareCells.h"
#include "SquareSteps.h"

namespace pelorin {

void EllerOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                 std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const std::int32_t columns = g.square.columns;
    const std::int32_t rows = g.square.rows;
    DisjointSets sets(n);
    // Per set (by its naming cell) the row it was last grouped in and its group there.
    std::vector<std::int32_t> groupedInRow(std::size_t(n), -1);
    std::vector<std::int32_t> groupOf(std::size_t(n), 0);
    std::vector<std::int32_t> down, group, groupStart, byGroup;
    for (std::int32_t row = 0; row < rows; ++row) {
        const bool lastRow = row == rows - 1;
        for (std::int32_t column = 0; column + 1 < columns; ++column) {
            const std::int32_t a = g.CellAtPosition(column, row);
            const std::int32_t b = g.CellAtPosition(column + 1, row);
            if (a < 0 || b < 0 || sets.Find(a) == sets.Find(b)) continue;
            if (lastRow || rng.NextInt(2) == 0) {
                sets.Join(a, b);
                open[std::size_t(WallToward(g, a, SquareEast))] = 1;
            }
        }
        if (lastRow) break;
        // The row's cells with a cell below, grouped by set in the order each set's first
        // cell comes, left to right within a group.
        down.clear();
        group.clear();
        std::int32_t groups = 0;
        for (std::int32_t column = 0; column < columns; ++column) {
            const std::int32_t c = g.CellAtPosition(column, row);
            if (c < 0 || g.CellAtPosition(column, row + 1) < 0) continue;
            const auto root = std::size_t(sets.Find(c));
            if (groupedInRow[root] != row) {
                groupedInRow[root] = row;
                groupOf[root] = groups++;
            }
            down.push_back(c);
            group.push_back(groupOf[root]);
        }
        groupStart.assign(std::size_t(groups) + 1, 0);
        for (const std::int32_t k : group) ++groupStart[std::size_t(k) + 1];
        for (std::size_t k = 1; k < groupStart.size(); ++k) groupStart[k] += groupStart[k - 1];
        byGroup.resize(down.size());
        for (std::size_t i = 0; i < down.size(); ++i) byGroup[std::size_t(groupStart[std::size_t(group[i])]++)] = down[i];
        for (std::int32_t k = 0, first = 0; k < groups; ++k) {
            const std::int32_t end = groupStart[std::size_t(k)];
            const std::int32_t chosen = first + rng.NextInt(end - first);
            for (std::int32_t i = first; i < end; ++i) {
                if (i != chosen && rng.NextInt(2) != 0) continue;
                const std::int32_t c = byGroup[std::size_t(i)];
                open[std::size_t(WallToward(g, c, SquareSouth))] = 1;
                sets.Join(c, g.CellAtPosition(g.cellColumn[std::size_t(c)], row + 1));
            }
            first = end;
        }
    }
    // Sets that ended without a way down (only where positions are left out).
    for (std::size_t w = 0; w < g.walls.size(); ++w) {
        const GridWall& wall = g.walls[w];
        if (wall.b >= 0 && sets.Join(wall.a, wall.b)) open[w] = 1;
    }
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
