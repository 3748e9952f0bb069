#pragma once
#include <cstdint>
#include <span>

#include "CellGrid.h"
#include "OpenGraph.h"

namespace pelorin {

// The walk cost of a maze: the expected number of steps of a walker that starts in the
// entrance cell and at each step goes through one of its cell's open walls to a neighbour,
// each as likely (the entrance and exit openings are no such walls), until it first
// reaches the exit cell. `open` has one flag per wall of the grid, `path` the solution
// path's cells from the entrance to the exit. No draws.

// The cost on a tree, exact and whole: the sum over the path's steps u -> v of
// 2 E(u) + 1, E(u) the passages of the part holding u once the passage u-v is taken away.
// It is (L - 1)^2 for a corridor of L cells. Linear in the cells. The part of the maze
// that the exit reaches must be a tree (every part of it is, for a maze without loops).
std::int64_t TreeWalkCost(const CellGrid& grid, std::span<const std::uint8_t> open,
                          std::span<const std::int32_t> path);

// The cost on any maze, loops or not: the expected steps h solve h(exit) = 0 and, for each
// other cell v the exit reaches, deg(v) h(v) - (the sum of h over v's neighbours) = deg(v),
// a sparse symmetric positive definite system, factorised once (simplicial LDLT).
double SolvedWalkCost(const CellGrid& grid, std::span<const std::uint8_t> open);

// Whether the part of the maze that the exit reaches holds a loop.
bool HasLoops(const CellGrid& grid, std::span<const std::uint8_t> open);

// The tree's count where there are no loops, the solve otherwise; 0 when the path is
// empty (the exit cannot be reached) or one cell long.
double WalkCost(const CellGrid& grid, std::span<const std::uint8_t> open, std::span<const std::int32_t> path);

// The same on the maze's passages already made a graph, with whether it has loops: one
// search from the exit serves both.
struct WalkMeasure {
    double cost = 0;
    bool loops = false;
};
WalkMeasure MeasureWalk(const CellGrid& grid, const OpenGraph& graph, std::span<const std::int32_t> path);

}  // namespace pelorin
