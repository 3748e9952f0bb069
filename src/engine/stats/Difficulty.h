#pragma once
#include <cstdint>
#include <string>

namespace pelorin {

// A maze's difficulty, from 0 (a corridor) to 10, in tenths: it grows with the log of the
// walk cost over the square of the path's steps, walk_cost / (L - 1)^2, which is 1 for a
// corridor and at least 1 on any tree. docs/difficulty.md gives the formula's reasons and
// what it shows across shapes, generators and sizes.
inline constexpr double LowestDifficulty = 0;
inline constexpr double HighestDifficulty = 10;

// The ratio at which the difficulty reaches HighestDifficulty: each doubling of the ratio
// adds 10 / log2(DifficultyRatioAtTop) points.
inline constexpr double DifficultyRatioAtTop = 256;

// The difficulty of a maze of `solutionLength` cells and this walk cost, rounded to tenths;
// 0 for a path of one cell or none.
double DifficultyOf(double walkCost, std::int32_t solutionLength);

// The most difficult any maze can be whose solution path has at least `shortestPath` cells
// and which has at most `passages` passages between cells: its walk cost is at most
// 2 x passages x (L - 1) (the commute time through at most L - 1 steps of resistance), so
// its ratio at most 2 x passages / (L - 1). A bound only; 0 when the path is one cell.
double HighestPossibleDifficulty(std::int64_t passages, std::int32_t shortestPath);
// The same for a tree of `cells` cells, exactly: the walk cost is (L - 1)^2 plus, for each
// cell off the path, twice the path's steps after the cell it hangs from, so the most is
// every other cell hanging from the entrance, a ratio of (2 cells - L - 1) / (L - 1).
double HighestTreeDifficulty(std::int64_t cells, std::int32_t shortestPath);

// Difficulties compared as the book does: in whole tenths.
std::int32_t DifficultyTenths(double difficulty);

// 1 to 5 stars: 1 below 2, one more for each 2 points, 5 from 8 on.
std::int32_t DifficultyStars(double difficulty);
// "★★★☆☆" in UTF-8: the stars filled, the rest of five hollow.
std::string DifficultyStarLine(double difficulty);
// "4.5": one decimal.
std::string DifficultyText(double difficulty);

}  // namespace pelorin
