#pragma once
#include <cstdint>

namespace pelorin {

// The fewest and the most cells a solution path can have on a grid of columns x rows,
// from the top-left to the bottom-right cell. Bounds outside this range can be refused at
// once instead of searched for.

// Every path takes at least one step per column and per row.
constexpr std::int32_t ShortestPossiblePath(std::int32_t columns, std::int32_t rows) { return columns + rows - 1; }

// A path may visit every cell, except when both sides are even: the two corners then have
// the same colour on a chessboard while the colours are equally many, so one cell is left.
constexpr std::int32_t LongestPossiblePath(std::int32_t columns, std::int32_t rows) {
    const bool bothEven = columns % 2 == 0 && rows % 2 == 0;
    return columns * rows - (bothEven ? 1 : 0);
}

}  // namespace pelorin
