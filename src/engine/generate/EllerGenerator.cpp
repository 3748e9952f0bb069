#include <numeric>
#include <optional>

#include "BranchFree.h"
#include "DisjointSets.h"
#include "GraphGenerators.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// The sets as the rows see them, one way of keeping them per class. A set is named, for
// one row, by what Name gives for any of its cells there; which name a set gets never
// affects a draw.
//   BeginRow(cells)       the row's cells (-1 where a position is left out) come next
//   Name(column)          the name of the set of the row's cell at column
//   Join(a, b)            joins the sets named a and b (maybe one already), names the result
//   Down(column, name, group, goes)
//                         the cell at column of set `name`, the row's group-th set, opens
//                         down or not (`goes`); the cell below is a set of its own
//   EndRow(groups)        the row's sets (`groups` of them went down) are done with
//   All(open)             the sets of all cells, as the open walls join them
//   NameCount()           names are below this

// Union-find over all cells: the cell below that opens down joins the set.
class CellSets {
public:
    explicit CellSets(const CellGrid& g) : sets_(g.CellCount()), n_(g.CellCount()), columns_(g.square.columns) {}
    void BeginRow(const std::int32_t* cells) { cells_ = cells; }
    std::int32_t Name(std::int32_t column) { return sets_.Find(cells_[column]); }
    std::int32_t Join(std::int32_t a, std::int32_t b) { return sets_.JoinNamed(a, b); }
    void Down(std::int32_t column, std::int32_t name, std::int32_t, bool goes) {
        // The cell below is the smaller set, so the set keeps its name.
        sets_.JoinNamed(name, Select(goes, cells_[column + columns_], name));
    }
    void EndRow(std::int32_t) {}
    DisjointSets& All(const std::vector<std::uint8_t>&) { return sets_; }
    std::int32_t NameCount() const { return n_; }

private:
    DisjointSets sets_;
    std::int32_t n_, columns_;
    const std::int32_t* cells_ = nullptr;
};

// A label per position of the row alone, and a union-find over the labels of the row:
// a few hundred bytes that stay at hand, where the sets of all cells spread over the
// whole maze. A row's sets that went down are labelled by their group in the next row,
// every other cell there by a label of its own; the sets of all cells are needed only
// where some ended without a way down, and are then read off the open walls.
class RowLabels {
public:
    explicit RowLabels(const CellGrid& g)
        : g_(g), label_(std::size_t(g.square.columns)), next_(std::size_t(g.square.columns), -1),
          up_(std::size_t(g.square.columns)) {
        std::iota(label_.begin(), label_.end(), 0);
        std::iota(up_.begin(), up_.end(), 0);
    }
    void BeginRow(const std::int32_t*) {}
    // A label is nearly always its set's name or one step below it: two looks settle that,
    // so the one branch nearly always goes the same way; only a longer way up takes the loop.
    std::int32_t Name(std::int32_t column) {
        std::int32_t l = up_[std::size_t(label_[std::size_t(column)])];
        std::int32_t up = up_[std::size_t(l)];
        if (up == l) return l;
        while (up != l) {
            l = up;
            up = up_[std::size_t(l)];
        }
        up_[std::size_t(label_[std::size_t(column)])] = l;
        return l;
    }
    std::int32_t Join(std::int32_t a, std::int32_t b) {
        up_[std::size_t(b)] = a;
        return a;
    }
    void Down(std::int32_t column, std::int32_t, std::int32_t group, bool goes) {
        next_[std::size_t(column)] = Select(goes, group, -1);
    }
    void EndRow(std::int32_t groups) {
        std::int32_t fresh = groups;
        for (std::size_t column = 0; column < label_.size(); ++column) {
            const std::int32_t l = next_[column];
            const bool own = l < 0;
            label_[column] = Select(own, fresh, l);
            fresh += own;
            next_[column] = -1;
            up_[column] = std::int32_t(column);  // every label names a set of its own again
        }
    }
    DisjointSets& All(const std::vector<std::uint8_t>& open) {
        all_.emplace(g_.CellCount());
        for (std::size_t w = 0; w < g_.walls.size(); ++w)
            if (open[w] && g_.walls[w].b >= 0) all_->Join(g_.walls[w].a, g_.walls[w].b);
        return *all_;
    }
    std::int32_t NameCount() const { return g_.square.columns; }

private:
    const CellGrid& g_;
    std::vector<std::int32_t> label_, next_, up_;
    std::optional<DisjointSets> all_;
};

// Writes a row's walls between cells: per position the east wall's as eastOpen says, and
// where `below` has a cell, the south wall's as southOpen says.
void WriteWalls(const CellGrid& g, const std::int32_t* cells, const std::int32_t* below, const std::int32_t* eastOpen,
                const std::int32_t* southOpen, std::uint8_t* open) {
    const std::int32_t columns = g.square.columns;
    const GridLink* const links = g.links.data();
    const std::int32_t* const linkStart = g.linkStart.data();
    for (std::int32_t column = 0; column < columns; ++column) {
        const std::int32_t c = cells[column];
        if (c < 0) continue;
        const bool east = column + 1 < columns && cells[column + 1] >= 0;
        const bool west = column > 0 && cells[column - 1] >= 0;
        // A square cell's east link comes first, its south link after those east and west.
        const GridLink* const at = links + linkStart[c];
        if (east) open[at[0].wall] = std::uint8_t(eastOpen[column]);
        if (below && below[column] >= 0) open[at[int(east) + int(west)].wall] = std::uint8_t(southOpen[column]);
    }
}

// Whether two sets join, and whether a cell goes down, are as random as the draws, so
// neither is branched on: a draw is taken or not by the count of states taken, and a join
// that is not to happen joins a set with itself, which changes nothing.
template <class Sets>
void EllerRows(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const std::int32_t columns = g.square.columns;
    const std::int32_t rows = g.square.rows;
    Sets sets(g);
    // A row's draws come in two runs of at most its width: each run's states are computed
    // at once (StatesAfter) and taken by position, `state` the last one taken.
    std::uint32_t state = rng.State();
    std::vector<std::uint32_t> runStore(std::size_t(columns) + 1);
    std::uint32_t* const run = runStore.data();
    std::int32_t joins = 0;
    // Per set name the row it was last grouped in and its group there.
    std::vector<std::int32_t> groupedInRow(std::size_t(sets.NameCount()), -1);
    std::vector<std::int32_t> groupOf(std::size_t(sets.NameCount()), 0);
    // The row's positions with a cell below: their sets, walls, groups and places within
    // the group, and per group its size and where it starts. The walls a row opens
    // or closes are written after its draws: a store of a byte may change any memory as far
    // as the compiler knows, and would have it load every array's address again.
    struct Down {
        std::int32_t column, set, group, rank;
    };
    const auto width = static_cast<std::size_t>(columns);
    std::vector<Down> downStore(width);
    std::vector<std::int32_t> sizeStore(width), startStore(width), eastStore(width), southStore(width);
    Down* const down = downStore.data();
    std::int32_t* const size = sizeStore.data();
    std::int32_t* const start = startStore.data();
    std::int32_t* const eastOpen = eastStore.data();
    std::int32_t* const southOpen = southStore.data();
    std::uint8_t* const isOpen = open.data();
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::int32_t* cells = g.cellAtPosition.data() + std::size_t(row) * std::size_t(columns);
        const bool lastRow = row == rows - 1;
        sets.BeginRow(cells);
        // The set of the cell left of the pair, carried along the row.
        std::int32_t left = cells[0] < 0 ? -1 : sets.Name(0);
        StatesAfter(state, run, std::size_t(columns) + 1);
        std::size_t taken = 0;
        for (std::int32_t column = 0; column + 1 < columns; ++column) {
            const std::int32_t a = cells[column], b = cells[column + 1];
            if (b < 0) continue;
            const std::int32_t right = sets.Name(column + 1);
            if (a < 0) {
                left = right;
                continue;
            }
            const bool apart = left != right;
            const bool join = apart & (lastRow | (RandomSource::IntOf(run[taken], 2) == 0));
            taken += apart & !lastRow;
            const std::int32_t joined = sets.Join(left, Select(join, right, left));
            left = Select(join, joined, right);
            eastOpen[column] = join;
            joins += join;
        }
        if (taken > 0) state = run[taken - 1];
        if (lastRow) {
            WriteWalls(g, cells, nullptr, eastOpen, southOpen, isOpen);
            break;
        }
        // The row's positions with a cell below, grouped by set in the order each set's
        // first cell comes, left to right within a group.
        const std::int32_t* below = cells + columns;
        std::int32_t count = 0, groups = 0;
        for (std::int32_t column = 0; column < columns; ++column) {
            if (cells[column] < 0 || below[column] < 0) continue;
            const auto name = std::size_t(sets.Name(column));
            const bool first = groupedInRow[name] != row;
            groupedInRow[name] = row;
            groupOf[name] = Select(first, groups, groupOf[name]);
            groups += first;
            const std::int32_t k = groupOf[name];
            const std::int32_t rank = Select(first, 0, size[k]);
            size[k] = rank + 1;
            down[count++] = {column, std::int32_t(name), k, rank};
        }
        for (std::int32_t k = 0, at = 0; k < groups; ++k) {
            start[k] = at;
            at += size[k];
        }
        // Each group in turn: NextInt(its size) at its first cell picks the one that surely
        // goes down, and each other goes down when NextInt(2) is 0. A group takes as many
        // draws as it has cells, so where each falls is known before any is drawn: the
        // pick at the group's first place, the coin of a later cell one place further on
        // than the cell, less one after the chosen cell. So the cells are taken left to
        // right, each at its place among the draws.
        if (count > 0) {
            StatesAfter(state, run, std::size_t(count) + 1);
            state = run[count - 1];
        }
        for (std::int32_t i = 0; i < count; ++i) {
            const Down d = down[i];
            const std::int32_t first = start[d.group], place = first + d.rank;
            const std::int32_t chosen = first + RandomSource::IntOf(run[first], size[d.group]);
            const std::uint32_t coin = run[place + 1 - std::int32_t(chosen < place)];
            const bool goes = (place == chosen) | (RandomSource::IntOf(coin, 2) == 0);
            southOpen[d.column] = goes;
            sets.Down(d.column, d.set, d.group, goes);
            joins += goes;
        }
        WriteWalls(g, cells, below, eastOpen, southOpen, isOpen);
        sets.EndRow(groups);
    }
    // Sets that ended without a way down (only where positions are left out).
    if (joins < n - 1) {
        DisjointSets& all = sets.All(open);
        for (std::size_t w = 0; w < g.walls.size(); ++w) {
            const GridWall& wall = g.walls[w];
            if (wall.b >= 0 && all.Join(wall.a, wall.b)) open[w] = 1;
        }
    }
    rng.SetState(state);
    AppendOpenPath(g, open, path);
}

}  // namespace

void EllerOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                 std::vector<std::int32_t>& path, std::int32_t) {
    EllerRows<RowLabels>(g, rng, open, path);
}

void EllerOnCellSets(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path, std::int32_t) {
    EllerRows<CellSets>(g, rng, open, path);
}

}  // namespace pelorin
