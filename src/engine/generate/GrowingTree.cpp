#include <algorithm>
#include <array>

#include "BranchFree.h"
#include "GraphGenerators.h"
#include "RegularCells.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// For a set of free links of four (bit k for link k) and k below its count: the k-th free
// link, in link order.
constexpr std::array<std::uint8_t, 64> kKthFree = [] {
    std::array<std::uint8_t, 64> table{};
    for (std::uint32_t free = 0; free < 16; ++free)
        for (std::uint32_t link = 0, seen = 0; link < 4; ++link)
            if (free & (1u << link)) table[free * 4 + seen++] = std::uint8_t(link);
    return table;
}();

}  // namespace

void GrowingTreeOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                       std::vector<std::int32_t>& path, std::int32_t mix) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    const GridLink* links = g.links.data();
    const std::int32_t* start = g.linkStart.data();
    std::uint8_t* opened = open.data();
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    // The regular cells' neighbours by their offsets, without loading their links.
    const RegularCells regular(g);
    // Per cell its neighbours not reached yet, kept up to date, so whether a cell leaves
    // the list is one load.
    std::vector<std::int32_t> unreached(static_cast<std::size_t>(n));
    for (std::int32_t c = 0; c < n; ++c) unreached[std::size_t(c)] = start[c + 1] - start[c];
    const auto reach = [&](std::int32_t c) {
        reached[std::size_t(c)] = 1;
        if (regular.Has(c)) {
            for (std::int32_t k = 0; k < 4; ++k) --unreached[std::size_t(regular.Across(c, k))];
            return;
        }
        for (std::int32_t i = start[c]; i < start[c + 1]; ++i) --unreached[std::size_t(links[i].cell)];
    };
    // The list, in a buffer with room on both sides: a cell leaving it closes the gap from
    // whichever side is shorter, so about a quarter of the list moves, not half. Every cell
    // joins once, at the back, so the back never passes 2n and the front only rises.
    std::vector<std::int32_t> buffer(2 * std::size_t(n));
    std::int32_t* front = buffer.data() + n;
    std::int32_t* back = front;
    *back++ = g.entrance;
    reach(g.entrance);
    StatesAhead draws(rng);
    // Between 0 and 100 a coin, NextInt(100) < mix, decides each pick; at 100 every pick is
    // random without one. Both are taken without a branch on their outcome.
    const bool coin = mix > 0 && mix < 100;
    while (back != front) {
        const auto size = std::int32_t(back - front);
        const std::uint32_t* s = draws.Coming(3);
        const bool random = (mix >= 100) | (coin & (RandomSource::IntOf(s[0], 100) < mix));
        const std::uint32_t pickState = coin ? s[1] : s[0];
        const std::int32_t pick = Select(random, RandomSource::IntOf(pickState, size), size - 1);
        const std::size_t taken = std::size_t(coin) + std::size_t(random);
        const std::int32_t c = front[pick];
        const std::int32_t freeCount = unreached[std::size_t(c)];
        if (freeCount == 0) {
            draws.Take(taken);
            // The list keeps its order, so the newest stays last.
            if (pick < size / 2) {
                std::copy_backward(front, front + pick, front + pick + 1);
                ++front;
            } else {
                std::copy(front + pick + 1, back, front + pick);
                --back;
            }
            continue;
        }
        // The k-th of the cell's unreached neighbours in neighbour order, found without a
        // branch on each.
        const std::int32_t k = RandomSource::IntOf(s[taken], freeCount);
        draws.Take(taken + 1);
        std::int32_t chosen = start[c];
        if (regular.Has(c)) {
            std::uint32_t free = 0;
            for (std::int32_t j = 0; j < 4; ++j) free |= std::uint32_t(!reached[std::size_t(regular.Across(c, j))]) << j;
            chosen += kKthFree[free * 4 + std::uint32_t(k)];
        } else {
            for (std::int32_t i = start[c], seen = 0; i < start[c + 1]; ++i) {
                const bool isFree = !reached[std::size_t(links[i].cell)];
                chosen = Select(isFree & (seen == k), i, chosen);
                seen += isFree;
            }
        }
        const GridLink& to = links[chosen];
        opened[to.wall] = 1;
        parent[std::size_t(to.cell)] = c;
        reach(to.cell);
        *back++ = to.cell;
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
