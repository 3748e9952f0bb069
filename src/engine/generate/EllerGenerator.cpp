#include "BranchFree.h"
#include "DisjointSets.h"
#include "GraphGenerators.h"
#include "SquareCells.h"
#include "SquareSteps.h"
#include "StatesAhead.h"

namespace pelorin {

// Whether two sets join, and whether a cell goes down, are as random as the draws, so
// neither is branched on: a draw is taken or not by the count of states taken, and a join
// that is not to happen joins a cell with itself, which changes nothing.
void EllerOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                 std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const std::int32_t columns = g.square.columns;
    const std::int32_t rows = g.square.rows;
    DisjointSets sets(n);
    // A row's draws come in two runs of at most its width: each run's states are computed
    // at once (StatesAfter) and taken by position, `state` the last one taken.
    std::uint32_t state = rng.State();
    std::vector<std::uint32_t> run(std::size_t(columns) + 1);
    std::int32_t joins = 0;
    // Per set (by its naming cell) the row it was last grouped in and its group there.
    std::vector<std::int32_t> groupedInRow(std::size_t(n), -1);
    std::vector<std::int32_t> groupOf(std::size_t(n), 0);
    // The row's positions that go down, their sets and groups.
    struct Down {
        std::int32_t column, set;
    };
    std::vector<Down> down, byGroup;
    std::vector<std::int32_t> group, groupEnd;
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::int32_t* cells = g.cellAtPosition.data() + std::size_t(row) * std::size_t(columns);
        const bool lastRow = row == rows - 1;
        // The set of the cell left of the pair, carried along the row.
        std::int32_t left = cells[0] < 0 ? -1 : sets.Find(cells[0]);
        StatesAfter(state, run.data(), run.size());
        std::size_t taken = 0;
        for (std::int32_t column = 0; column + 1 < columns; ++column) {
            const std::int32_t a = cells[column], b = cells[column + 1];
            if (b < 0) continue;
            const std::int32_t right = sets.Find(b);
            if (a < 0) {
                left = right;
                continue;
            }
            const bool apart = left != right;
            const bool join = apart & (lastRow | (RandomSource::IntOf(run[taken], 2) == 0));
            taken += apart & !lastRow;
            const std::int32_t joined = sets.JoinNamed(left, Select(join, right, left));
            left = Select(join, joined, right);
            open[std::size_t(WallToward(g, a, SquareEast))] = join;
            joins += join;
        }
        if (taken > 0) state = run[taken - 1];
        if (lastRow) break;
        // The row's positions with a cell below, grouped by set in the order each set's
        // first cell comes, left to right within a group.
        const std::int32_t* below = cells + columns;
        down.clear();
        group.clear();
        std::int32_t groups = 0;
        for (std::int32_t column = 0; column < columns; ++column) {
            if (cells[column] < 0 || below[column] < 0) continue;
            const auto root = std::size_t(sets.Find(cells[column]));
            const bool first = groupedInRow[root] != row;
            groupedInRow[root] = row;
            groupOf[root] = Select(first, groups, groupOf[root]);
            groups += first;
            down.push_back({column, std::int32_t(root)});
            group.push_back(groupOf[root]);
        }
        groupEnd.assign(std::size_t(groups) + 1, 0);
        for (const std::int32_t k : group) ++groupEnd[std::size_t(k) + 1];
        for (std::size_t k = 1; k < groupEnd.size(); ++k) groupEnd[k] += groupEnd[k - 1];
        byGroup.resize(down.size());
        for (std::size_t i = 0; i < down.size(); ++i) byGroup[std::size_t(groupEnd[std::size_t(group[i])]++)] = down[i];
        // Each group in turn: NextInt(its size) at its first cell picks the one that surely
        // goes down, and each other goes down when NextInt(2) is 0. A group takes as many
        // draws as it has cells, so where each falls is known before any is drawn: the
        // pick at the group's first place, the coin of a later cell one place further on
        // than the cell, less one after the chosen cell.
        const auto count = std::int32_t(byGroup.size());
        if (count == 0) continue;
        StatesAfter(state, run.data(), std::size_t(count) + 1);
        state = run[std::size_t(count) - 1];
        for (std::int32_t i = 0, k = 0, first = 0, end = 0; i < count; ++i) {
            const bool begins = i == end;
            end = Select(begins, groupEnd[std::size_t(k)], end);
            first = Select(begins, i, first);
            k += begins;
            const std::int32_t chosen = first + RandomSource::IntOf(run[std::size_t(first)], end - first);
            const std::uint32_t coin = run[std::size_t(i + 1 - std::int32_t(chosen < i))];
            const bool goes = (i == chosen) | (RandomSource::IntOf(coin, 2) == 0);
            // The cell below is a set of its own and the smaller, so the set keeps its name.
            const Down d = byGroup[std::size_t(i)];
            open[std::size_t(WallToward(g, cells[d.column], SquareSouth))] = goes;
            sets.JoinNamed(d.set, Select(goes, below[d.column], d.set));
            joins += goes;
        }
    }
    // Sets that ended without a way down (only where positions are left out).
    if (joins < n - 1)
        for (std::size_t w = 0; w < g.walls.size(); ++w) {
            const GridWall& wall = g.walls[w];
            if (wall.b >= 0 && sets.Join(wall.a, wall.b)) open[w] = 1;
        }
    rng.SetState(state);
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
