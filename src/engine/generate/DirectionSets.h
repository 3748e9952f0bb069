#pragma once
#include <array>
#include <bit>
#include <cstdint>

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

// How many directions a set holds.
inline constexpr std::array<std::uint8_t, 16> kCount = [] {
    std::array<std::uint8_t, 16> table{};
    for (std::uint32_t set = 0; set < 16; ++set) table[set] = std::uint8_t(std::popcount(set));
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

}  // namespace pelorin
