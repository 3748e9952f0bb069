#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "Random.h"
#include "StatesAhead.h"

namespace pelorin {

// The coming draws of the rectangle's walks, whose direction draws (NextInt(4): a state's
// top two bits) are taken until one names a free direction. Beside the coming states it
// keeps, per state, the directions of that draw and the three after it in a byte (two bits
// apiece, the first lowest), so that the first free direction among the next eight draws
// is two table look-ups, not a test per draw. The draws taken are the source's own; while
// this lives nothing else may draw from the source, and when it goes the source is left
// at the place last given to Stop (where it was, if none was given).
//
// The walk keeps its place among the draws (how many of the block it has taken) in a
// local of its own, handed to each draw: kept here, beside the arrays, the compiler would
// keep it in memory and load it again after every byte the walk stores.
class DirectionDraws {
public:
    using Place = std::size_t;
    // How many coming states it keeps at a time.
    static constexpr std::size_t kBlock = 256;

    explicit DirectionDraws(RandomSource& source) : source_(source) {
        states_[0] = source.State();
        Fill(0);
    }
    DirectionDraws(const DirectionDraws&) = delete;
    DirectionDraws& operator=(const DirectionDraws&) = delete;
    ~DirectionDraws() { source_.SetState(states_[stop_]); }

    // Draws NextInt(4) until a direction whose bit is set in a set of free directions (not
    // empty), and returns that direction times 16. The set comes as FreeRow(free): the walks
    // keep their neighbours' free directions in 16-bit lanes, at the place the table wants
    // them, and move to a neighbour's lane by the shift returned; so a carve waits on two
    // look-ups and three simple steps.
    static constexpr std::uint32_t FreeRow(std::uint32_t free) { return free << 8; }
    std::uint32_t DrawFree(Place& taken, std::uint32_t freeRow) {
        for (;;) {
            if (taken + 8 > kBlock) taken = Refill(taken);
            const std::uint32_t near = kFirstFree[freeRow | four_[taken]], far = kFirstFree[freeRow | four_[taken + 4]];
            // The far four count only when none of the near four is free, which is seldom
            // but for a cell with one way out.
            const std::uint32_t first = (near & kNoneFree) ? far + 4 : near;
            taken += first & 15u;
            if (!(first & kNoneFree)) return first & 0x30u;
        }
    }
    // Two plain draws, NextInt(n) then NextInt(m): a hunt's row and column.
    std::pair<std::int32_t, std::int32_t> NextInts(Place& taken, std::int32_t n, std::int32_t m) {
        if (taken + 2 > kBlock) taken = Refill(taken);
        taken += 2;
        return {RandomSource::IntOf(states_[taken - 1], n), RandomSource::IntOf(states_[taken], m)};
    }
    // The draws up to `taken` are the ones the source has taken when this goes.
    void Stop(Place taken) { stop_ = taken; }

private:

    // For each set of free directions and the directions of four draws: the first of those
    // draws that names a free direction, as the draws it takes (bits 0-3, 1 to 4) and its
    // direction (bits 4-5), or kNoneFree with 4 draws when none does.
    static constexpr std::int32_t kNoneFree = 0x40;
    static constexpr std::array<std::uint8_t, 16 * 256> kFirstFree = [] {
        std::array<std::uint8_t, 16 * 256> table{};
        for (std::uint32_t free = 0; free < 16; ++free)
            for (std::uint32_t four = 0; four < 256; ++four) {
                std::uint32_t entry = 4u | kNoneFree;
                for (std::uint32_t k = 0; k < 4; ++k) {
                    const std::uint32_t d = (four >> (2 * k)) & 3u;
                    if ((free >> d) & 1u) {
                        entry = (k + 1) | d << 4;
                        break;
                    }
                }
                table[free * 256 + four] = std::uint8_t(entry);
            }
        return table;
    }();

    // Keeps the draws not taken yet at the front and computes the rest of the block; the
    // place is then at the block's start.
    Place Refill(Place taken) {
        const std::size_t kept = kBlock - taken;
        for (std::size_t i = 0; i <= kept; ++i) states_[i] = states_[taken + i];
        Fill(kept);
        return 0;
    }
    // Computes the states from `from` on and the directions of the whole block.
    void Fill(std::size_t from);

    RandomSource& source_;
    Place stop_ = 0;
    std::array<std::uint32_t, kBlock + 1> states_;  // [0] the state before the block's first draw
    std::array<std::uint8_t, kBlock> four_;         // the directions of draws i to i + 3
};

}  // namespace pelorin
