// Wilson's and Aldous-Broder: two ways to a uniform spanning tree, both by random walks.
#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "DirectionSets.h"
#include "FramedLattice.h"
#include "GraphGenerators.h"
#include "RegularCells.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// The steps of a random walk: from a cell, NextInt(its degree) picks the link. From a
// regular cell (RegularCells) the step is its offset, picked by the draw's top two bits
// (NextInt(4)): the walk then waits on no load per step, only on an addition.
class WalkSteps {
public:
    explicit WalkSteps(const CellGrid& g) : g_(g), regular_(g) {}
    // The cell the draw reaching `state` leads to from `cell`, and in `pick` the link it
    // takes (0 to degree - 1).
    std::int32_t Next(std::int32_t cell, std::uint32_t state, std::int32_t& pick) const {
        if (regular_.Has(cell)) [[likely]] {
            pick = std::int32_t(state >> 30);
            return regular_.Across(cell, pick);
        }
        pick = RandomSource::IntOf(state, g_.Degree(cell));
        return g_.Links(cell)[std::size_t(pick)].cell;
    }
    // The neighbour across a cell's link `pick`, by the same offsets.
    std::int32_t Across(std::int32_t cell, std::int32_t pick) const {
        if (regular_.Has(cell)) [[likely]] return regular_.Across(cell, pick);
        return g_.Links(cell)[std::size_t(pick)].cell;
    }

private:
    const CellGrid& g_;
    const RegularCells regular_;
};

// Wilson's on square cells (the rectangle and masks), on their framed lattice, with one
// byte per position: the direction the walk last left it by, and flags for whatever stops
// a plain step, so that a step from a cell with all four neighbours is a shift, an
// addition, a store and one load. An edge's byte holds its set of directions too, so that
// its step waits on one load of a table (kFreeInBand), not on the count of its neighbours. Positions
// without a cell count as in the tree: no walk reaches them, and the search for the walks'
// starts passes them. Cells are numbered in position order, so the walks start in cell
// order by going through the positions. The loop erasure and the path follow the
// directions, so that each step back waits on no load of the links.
constexpr std::uint8_t kLeftBy = 0x03, kSetOf = 0x3C, kEdge = 0x40, kInTree = 0x80;
constexpr std::uint32_t kSetShift = 2;

// The place in kFreeInBand of an edge's draw, by the set its byte holds.
std::uint32_t EdgeDraw(std::uint8_t flags, std::uint32_t state) {
    return (std::uint32_t(flags & kSetOf) >> kSetShift) * 8 + DrawBand(state);
}

// The first position from `from` whose byte is not in the tree, eight at a time: which
// cells the walks have left out is as random as the walks.
constexpr std::size_t kWord = sizeof(std::uint64_t);
std::ptrdiff_t NextFree(const std::uint8_t* at, std::ptrdiff_t from) {
    constexpr std::uint64_t kTaken = 0x0101010101010101u * kInTree;
    for (;; from += std::ptrdiff_t(kWord)) {
        std::uint64_t word;
        std::memcpy(&word, at + from, kWord);
        const std::uint64_t free = ~word & kTaken;
        if (free == 0) continue;
        if constexpr (std::endian::native == std::endian::little)
            return from + std::countr_zero(free) / 8;
        else
            return from + std::countl_zero(free) / 8;
    }
}

void WilsonOnLattice(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path) {
    const FramedLattice lattice(g);
    const std::ptrdiff_t S = lattice.stride;
    const std::ptrdiff_t step[4] = {lattice.step[0], lattice.step[1], lattice.step[2], lattice.step[3]};
    std::array<std::ptrdiff_t, kFreeInBand.size()> edgeStep;
    for (std::size_t i = 0; i < edgeStep.size(); ++i) edgeStep[i] = step[kFreeInBand[i]];
    const std::int32_t* const cellAt = lattice.cellAt.data();
    const std::uint8_t* const sets = lattice.linked.data();
    // A cell with fewer than four neighbours is an edge: its walk draws on their count.
    // Past the positions, one free byte ends the search for walks' starts, and the rest
    // pads its last word.
    std::vector<std::uint8_t> walk(lattice.positions + kWord, kInTree);
    {
        // Through pointers that cannot alias, so that the compiler takes many positions at
        // once; a position without a cell is in the tree, whatever else its byte holds.
        std::uint8_t* __restrict const w = walk.data();
        const std::int32_t* __restrict const cell = cellAt;
        const std::uint8_t* __restrict const set = sets;
        const std::size_t positions = lattice.positions;
        for (std::size_t p = 0; p < positions; ++p)
            w[p] = std::uint8_t((set[p] == 15 ? 0 : kEdge | set[p] << kSetShift) | (cell[p] < 0 ? kInTree : 0));
    }
    walk[lattice.positions] = 0;
    std::uint8_t* const at = walk.data();
    const GridLink* const links = g.links.data();
    const std::int32_t* const linkStart = g.linkStart.data();
    std::uint8_t* const opened = open.data();
    at[lattice.PositionOf(g.entrance)] |= kInTree;

    StatesAhead draws(rng);
    for (std::ptrdiff_t from = S + 1;; ++from) {
        from = NextFree(at, from);
        if (from == std::ptrdiff_t(lattice.positions)) break;
        // The walk, until it meets the tree. From an inner cell the draw's top two bits
        // (NextInt(4)) name the direction; those steps go in runs of the coming states.
        for (std::uint8_t* p = at + from;;) {
            const std::uint8_t flags = *p;
            if (flags & kInTree) break;
            if (flags & kEdge) {
                const std::uint32_t j = EdgeDraw(flags, draws.Next());
                *p = std::uint8_t((flags & ~kLeftBy) | kFreeInBand[j]);
                p += edgeStep[j];
                continue;
            }
            constexpr std::size_t kRun = StatesAhead::kMostComing;
            for (bool on = true; on;) {
                const std::uint32_t* s = draws.Coming(kRun);
                std::size_t taken = 0;
#pragma GCC unroll 8
                for (std::size_t i = 0; i < kRun; ++i) {
                    const std::uint32_t d = s[i] >> 30;
                    *p = std::uint8_t(d);
                    p += step[d];
                    taken = i + 1;
                    if (*p & (kInTree | kEdge)) {
                        on = false;
                        break;
                    }
                }
                draws.Take(taken);
            }
        }
        // The walk with its loops erased joins the tree.
        for (std::ptrdiff_t p = from; !(at[p] & kInTree);) {
            const std::uint32_t d = at[p] & kLeftBy;
            at[p] |= kInTree;
            opened[links[linkStart[cellAt[p]] + kBefore[sets[p] * 4u + d]].wall] = 1;
            p += step[d];
        }
    }
    // Each cell's byte names the direction to its parent, towards the entrance, the root.
    const std::size_t first = path.size();
    for (std::ptrdiff_t p = lattice.PositionOf(g.exit);; p += step[at[p] & kLeftBy]) {
        path.push_back(cellAt[p]);
        if (cellAt[p] == g.entrance) break;
    }
    std::reverse(path.begin() + std::ptrdiff_t(first), path.end());
}

}  // namespace

void WilsonOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                  std::vector<std::int32_t>& path, std::int32_t) {
    if (g.CellCount() == 0) return;
    if (g.SquareCells()) {
        WilsonOnLattice(g, rng, open, path);
        return;
    }
    WilsonOnCells(g, rng, open, path);
}

void WilsonOnCells(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                   std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const WalkSteps steps(g);
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> inTree(std::size_t(n), 0);
    // The link each cell of the current walk last left by: following them from the walk's
    // start is the walk with its loops erased.
    std::vector<std::uint8_t> leftBy(std::size_t(n), 0);
    StatesAhead draws(rng);
    inTree[std::size_t(g.entrance)] = 1;
    for (std::int32_t s = 0; s < n; ++s) {
        std::int32_t cur = s;
        while (!inTree[std::size_t(cur)]) {
            std::int32_t pick;
            const std::int32_t next = steps.Next(cur, draws.Next(), pick);
            leftBy[std::size_t(cur)] = std::uint8_t(pick);
            cur = next;
        }
        for (cur = s; !inTree[std::size_t(cur)];) {
            const std::int32_t pick = leftBy[std::size_t(cur)];
            const std::int32_t next = steps.Across(cur, pick);
            inTree[std::size_t(cur)] = 1;
            open[std::size_t(g.Links(cur)[std::size_t(pick)].wall)] = 1;
            parent[std::size_t(cur)] = next;
            cur = next;
        }
    }
    // Parents point towards the entrance, the root.
    AppendTreePath(g, parent, path);
}

void AldousBroderOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                        std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const WalkSteps steps(g);
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    StatesAhead draws(rng);
    std::int32_t cur = g.entrance;
    reached[std::size_t(cur)] = 1;
    for (std::int32_t count = 1; count < n;) {
        if (g.Degree(cur) == 0) throw std::logic_error("the grid's cells are not connected");
        std::int32_t pick;
        const std::int32_t next = steps.Next(cur, draws.Next(), pick);
        if (!reached[std::size_t(next)]) {
            reached[std::size_t(next)] = 1;
            open[std::size_t(g.Links(cur)[std::size_t(pick)].wall)] = 1;
            parent[std::size_t(next)] = cur;
            ++count;
        }
        cur = next;
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
