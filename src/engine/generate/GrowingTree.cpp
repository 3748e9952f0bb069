#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "BranchFree.h"
#include "DirectionSets.h"
#include "FramedLattice.h"
#include "GraphGenerators.h"
#include "RegularCells.h"
#include "SquareCells.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// How the growing tree picks: always the newest cell (mix 0), a random one (mix 100), or
// as a coin says. Each walk is built for one of them, so that it takes only its own
// steps.
enum class PickRule { Newest, Coin, Random };

// The picks of the growing tree, from the source's coming states and without a branch on
// their outcome: between 0 and 100 a coin, NextInt(100) < mix, decides each pick; at 100
// every pick is random without one. PickFrom gives the list position of the cell to grow
// from, among `size`, and how many of the states from `s` on it takes; the neighbour's
// draw comes next.
template <PickRule Rule>
class TreePicks {
public:
    explicit TreePicks(std::int32_t mix) : mix_(mix) {}

    // The most states a pick takes.
    static constexpr std::size_t kMostTaken = Rule == PickRule::Newest ? 0 : Rule == PickRule::Random ? 1 : 2;

    struct Picked {
        std::int32_t position;
        std::size_t taken;
    };
    Picked PickFrom(const std::uint32_t* s, std::int32_t size) const {
        if constexpr (Rule == PickRule::Newest) return {size - 1, 0};
        if constexpr (Rule == PickRule::Random) return {RandomSource::IntOf(s[0], size), 1};
        const bool random = RandomSource::IntOf(s[0], 100) < mix_;
        return {Select(random, RandomSource::IntOf(s[1], size), size - 1), 1 + std::size_t(random)};
    }

private:
    std::int32_t mix_;
};

// The list of active cells, in a buffer with room on both sides: a cell leaving it closes
// the gap from whichever side is shorter, so about a quarter of the list moves, not half.
// Every cell joins once, at the back, so the back never passes 2n and the front only
// rises. The list keeps its order, so the newest stays last. The side is chosen without a
// branch, as the picks are random.
template <class Entry>
class ActiveList {
public:
    // How many entries a short gap closing moves at most: always that many, as a whole
    // window, with no call and no branch on its length.
    static constexpr std::int32_t kWindow = 128;

    // Room for a window on either side of the list, which a short closing reads and writes
    // beyond the entries it moves, and for two entries a look ahead may read.
    explicit ActiveList(std::int32_t cells)
        : buffer_(2 * std::size_t(cells) + 2 * std::size_t(kWindow) + 2),
          front_(buffer_.data() + kWindow + cells),
          back_(front_) {}

    bool Empty() const { return back_ == front_; }
    std::int32_t Size() const { return std::int32_t(back_ - front_); }
    Entry At(std::int32_t k) const { return front_[k]; }
    void Add(Entry e) { *back_++ = e; }
    void RemoveNewest() { --back_; }
    // Takes out the entry at k. A gap that moves at most kWindow entries closes by moving
    // a whole window: from the back the window after k one place down (what follows the
    // back is free), from the front the window up to k one place up (what lies before the
    // front is free); only a longer one calls for a move of its own length.
    void Remove(std::int32_t k) {
        const std::int32_t size = Size();
        const bool fromFront = k < size / 2;
        const std::int32_t count = Select(fromFront, k, size - 1 - k);
        if (count <= kWindow) {
            Entry* const from = front_ + Select(fromFront, k - kWindow, k + 1);
            std::array<Entry, kWindow> window;
            std::memcpy(window.data(), from, sizeof window);
            std::memcpy(from + Select(fromFront, 1, -1), window.data(), sizeof window);
        } else {
            const std::int32_t from = Select(fromFront, 0, k + 1), to = Select(fromFront, 1, k);
            std::memmove(front_ + to, front_ + from, std::size_t(count) * sizeof(Entry));
        }
        front_ += std::ptrdiff_t(fromFront);
        back_ -= std::ptrdiff_t(!fromFront);
    }

private:
    std::vector<Entry> buffer_;
    Entry* front_;
    Entry* back_;
};

// The growing tree on square cells (the rectangle and masks), whose links are the cell's
// neighbours east, west, south and north, in that order, where there are cells. It walks
// the lattice framed by a ring of empty positions: per position the directions of its
// neighbours not reached yet, kept up to date as cells are reached, so that whether a cell
// leaves the list is one load and its k-th free neighbour is a table's. Its list holds
// positions, 16 bits each where they fit, so that less of it moves.
template <class Entry, PickRule Rule>
void GrowOnLattice(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path,
                   std::int32_t mix) {
    const std::int32_t n = g.CellCount();
    // Per position: its cell or -1, and the directions that have a cell.
    const FramedLattice lattice(g);
    const std::ptrdiff_t S = lattice.stride;
    const std::ptrdiff_t step[4] = {lattice.step[0], lattice.step[1], lattice.step[2], lattice.step[3]};
    const std::int32_t* const cellAt = lattice.cellAt.data();
    const std::uint8_t* const linked = lattice.linked.data();
    const auto positionOf = [&](std::int32_t c) { return lattice.PositionOf(c); };
    std::vector<std::uint8_t> free = lattice.linked;
    std::uint8_t* const freeAt = free.data();
    const auto reach = [freeAt, S](std::ptrdiff_t p) {
        freeAt[p + 1] &= std::uint8_t(~(1u << SquareWest));
        freeAt[p - 1] &= std::uint8_t(~(1u << SquareEast));
        freeAt[p + S] &= std::uint8_t(~(1u << SquareNorth));
        freeAt[p - S] &= std::uint8_t(~(1u << SquareSouth));
    };
    const GridLink* links = g.links.data();
    const std::int32_t* start = g.linkStart.data();
    std::uint8_t* opened = open.data();
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    ActiveList<Entry> list(n);
    list.Add(Entry(positionOf(g.entrance)));
    reach(positionOf(g.entrance));
    StatesAhead draws(rng);
    const TreePicks<Rule> picks(mix);
    // Each step knows its cell before it begins: whether that cell leaves the list or grows
    // is as random as the picks, so the step after it is worked out for both outcomes
    // before either is taken, and the processor, having guessed wrong, finds the next cell
    // at hand.
    auto [pick, taken] = picks.PickFrom(draws.Coming(TreePicks<Rule>::kMostTaken), 1);
    std::ptrdiff_t p = list.At(pick);
    for (;;) {
        const std::uint32_t* s = draws.Coming(2 * TreePicks<Rule>::kMostTaken + 1);
        const std::int32_t size = list.Size();
        const std::uint32_t freeHere = freeAt[p];
        // Next if this cell leaves: the pick among the others, in the list without it.
        const auto left = picks.PickFrom(s + taken, size - 1);
        const std::ptrdiff_t pLeft = list.At(left.position + std::int32_t(left.position >= pick));
        // Next if it grows: the pick among the list and the new cell, which joins at the back.
        const auto grown = picks.PickFrom(s + taken + 1, size + 1);
        const std::ptrdiff_t pGrown = list.At(grown.position);
        if (freeHere == 0) {
            draws.Take(taken);
            if constexpr (Rule == PickRule::Newest)
                list.RemoveNewest();
            else
                list.Remove(pick);
            if (list.Empty()) break;
            pick = left.position;
            taken = left.taken;
            p = pLeft;
            continue;
        }
        const std::uint32_t band = DrawBand(s[taken]);
        draws.Take(taken + 1);
        const std::uint32_t d = kFreeInBand[freeHere * 8 + band];
        // The link's place among the cell's links: its directions that have a cell, up to d.
        const std::int32_t c = cellAt[std::size_t(p)];
        const GridLink& to = links[start[c] + kBefore[linked[std::size_t(p)] * 4u + d]];
        opened[to.wall] = 1;
        parent[std::size_t(to.cell)] = c;
        const std::ptrdiff_t q = p + step[d];
        reach(q);
        list.Add(Entry(q));
        pick = grown.position;
        taken = grown.taken;
        if constexpr (Rule == PickRule::Random) {
            // Seldom the new cell: a branch, so that the next cell does not wait for this one.
            if (grown.position == size) [[unlikely]]
                p = q;
            else
                p = pGrown;
        } else {
            p = grown.position == size ? q : pGrown;
        }
    }
    AppendTreePath(g, parent, path);
}

}  // namespace

void GrowingTreeOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                       std::vector<std::int32_t>& path, std::int32_t mix) {
    if (g.CellCount() == 0) return;
    if (g.SquareCells()) {
        const bool narrow = FramedLattice::PositionsOf(g) <= std::numeric_limits<std::uint16_t>::max() + std::size_t(1);
        const auto grow = [&]<PickRule Rule>() {
            if (narrow)
                GrowOnLattice<std::uint16_t, Rule>(g, rng, open, path, mix);
            else
                GrowOnLattice<std::int32_t, Rule>(g, rng, open, path, mix);
        };
        if (mix <= 0)
            grow.template operator()<PickRule::Newest>();
        else if (mix >= 100)
            grow.template operator()<PickRule::Random>();
        else
            grow.template operator()<PickRule::Coin>();
        return;
    }
    GrowingTreeOnCells(g, rng, open, path, mix);
}

void GrowingTreeOnCells(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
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
