// Wilson's and Aldous-Broder: two ways to a uniform spanning tree, both by random walks.
#include <array>
#include <stdexcept>

#include "GraphGenerators.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// The steps of a random walk: from a cell, NextInt(its degree) picks the link. Where a
// cell's four neighbours lie at the same cell-number offsets, in order, as those of the
// grid's first cell of four (the rectangle's inner cells), the step is that offset, picked
// by the draw's top two bits (NextInt(4)): the walk then waits on no load per step, only
// on an addition, while the test of which kind the cell is is a well-guessed branch.
class WalkSteps {
public:
    explicit WalkSteps(const CellGrid& g) : g_(g), regular_(std::size_t(g.CellCount()), 0) {
        const std::int32_t n = g.CellCount();
        std::int32_t first = 0;
        while (first < n && g.Degree(first) != 4) ++first;
        if (first == n) return;
        for (std::size_t k = 0; k < 4; ++k) offset_[k] = g.Links(first)[k].cell - first;
        for (std::int32_t c = 0; c < n; ++c) {
            if (g.Degree(c) != 4) continue;
            bool same = true;
            for (std::size_t k = 0; k < 4; ++k) same &= g.Links(c)[k].cell - c == offset_[k];
            regular_[std::size_t(c)] = same;
        }
    }
    // The cell the draw reaching `state` leads to from `cell`, and in `pick` the link it
    // takes (0 to degree - 1).
    std::int32_t Next(std::int32_t cell, std::uint32_t state, std::int32_t& pick) const {
        if (regular_[std::size_t(cell)]) [[likely]] {
            pick = std::int32_t(state >> 30);
            return cell + offset_[std::size_t(pick)];
        }
        pick = RandomSource::IntOf(state, g_.Degree(cell));
        return g_.Links(cell)[std::size_t(pick)].cell;
    }
    // The neighbour across a cell's link `pick`, by the same offsets.
    std::int32_t Across(std::int32_t cell, std::int32_t pick) const {
        if (regular_[std::size_t(cell)]) [[likely]] return cell + offset_[std::size_t(pick)];
        return g_.Links(cell)[std::size_t(pick)].cell;
    }

private:
    const CellGrid& g_;
    std::vector<std::uint8_t> regular_;
    std::array<std::int32_t, 4> offset_{};
};

}  // namespace

void WilsonOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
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
