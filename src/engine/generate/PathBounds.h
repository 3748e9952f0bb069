#pragma once
#include <cstdint>

namespace pelorin {

struct MazeSettings;

// The fewest and the most cells a solution path can have. Bounds outside this range can
// be refused at once instead of searched for.

// On a rectangle of columns x rows, from the top-left to the bottom-right cell: every path
// takes at least one step per column and per row.
constexpr std::int32_t ShortestPossiblePath(std::int32_t columns, std::int32_t rows) { return columns + rows - 1; }

// A path may visit every cell, except when both sides are even: the two corners then have
// the same colour on a chessboard while the colours are equally many, so one cell is left.
constexpr std::int32_t LongestPossiblePath(std::int32_t columns, std::int32_t rows) {
    const bool bothEven = columns % 2 == 0 && rows % 2 == 0;
    return columns * rows - (bothEven ? 1 : 0);
}

struct PathLengths {
    std::int32_t shortest = 0;
    std::int32_t longest = 0;
};

// The same for the maze of any shape: the rectangle's as above; on other shapes the
// shortest way through the grid from entrance to exit, and the number of cells as the
// longest (no maze's path is longer, though it may never be as long). Other shapes build
// their grid, so a mask must carry its flags.
PathLengths PossiblePathLengths(const MazeSettings& settings);

}  // namespace pelorin
