#pragma once
#include <array>
#include <bit>
#include <cstdint>

#include "Random.h"

namespace pelorin {

// Tables of sets of a square cell's four directions (bit d for direction d), which are also
// its links' order where it has those neighbours: the walks on the square lattice look
// them up instead of looping over the four.

// For a set and k below its count: the k-th direction of the set, in link order.
inline constexpr std::array<std::uint8_t, 64> kKthFree = [] {
    std::array<std::uint8_t, 64> table{};
    for (std::uint32_t free = 0; free < 16; ++free)
        for (std::uint32_t link = 0, seen = 0; link < 4; ++link)
            if (free & (1u << link)) table[free * 4 + seen++] = std::uint8_t(link);
    return table;
}();

// For a set and each direction: how many of the set come before it (a cell's link in that
// direction is its link of that place).
inline constexpr std::array<std::uint8_t, 64> kBefore = [] {
    std::array<std::uint8_t, 64> table{};
    for (std::uint32_t set = 0; set < 16; ++set)
        for (std::uint32_t d = 0; d < 4; ++d) table[set * 4 + d] = std::uint8_t(std::popcount(set & ((1u << d) - 1)));
    return table;
}();

// NextInt(n) for n from 1 to 4 by where its state falls among the quarters and thirds
// of the states: the same answer for every n from the one number, which needs no multiply
// and no count of the free directions first. DrawBand gives the band, kBandStarts its
// lowest states.
inline constexpr std::array<std::uint32_t, 6> kBandStarts = {0, 0x40000000u, 0x55555556u, 0x80000000u, 0xAAAAAAABu,
                                                      0xC0000000u};
inline constexpr std::uint32_t DrawBand(std::uint32_t state) {
    return std::uint32_t(state >= kBandStarts[1]) + std::uint32_t(state >= kBandStarts[2]) +
           std::uint32_t(state >= kBandStarts[3]) + std::uint32_t(state >= kBandStarts[4]) +
           std::uint32_t(state >= kBandStarts[5]);
}
// For a set (not empty) and a band: the direction of the set NextInt(its count) picks, in
// direction order.
inline constexpr std::array<std::uint8_t, 16 * 8> kFreeInBand = [] {
    std::array<std::uint8_t, 16 * 8> table{};
    for (std::uint32_t free = 1; free < 16; ++free)
        for (std::uint32_t band = 0; band < kBandStarts.size(); ++band) {
            const auto k = std::uint32_t(RandomSource::IntOf(kBandStarts[band], std::popcount(free)));
            table[free * 8 + band] = kKthFree[free * 4 + k];
        }
    return table;
}();
static_assert([] {
    // Every band gives each count's answer throughout: no count's NextInt changes inside one.
    for (std::uint32_t band = 0; band + 1 < kBandStarts.size(); ++band)
        for (std::int32_t n = 1; n <= 4; ++n)
            if (RandomSource::IntOf(kBandStarts[band], n) != RandomSource::IntOf(kBandStarts[band + 1] - 1, n)) return false;
    for (std::int32_t n = 1; n <= 4; ++n)
        if (RandomSource::IntOf(kBandStarts.back(), n) != RandomSource::IntOf(0xFFFFFFFFu, n)) return false;
    return true;
}());

}  // namespace pelorin
