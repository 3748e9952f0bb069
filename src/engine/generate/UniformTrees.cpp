// Wilson's and Aldous-Broder: two ways to a uniform spanning tree, both by random walks.
#include <stdexcept>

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
