#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CellGrid.h"
#include "GeneratedMaze.h"

namespace pelorin {

// The measures of one maze, of any shape and generator, with loops or not. With the
// entrance s, the exit t, the solution path P of L cells and deg(v) the open walls of
// cell v to its neighbours (the entrance and exit openings do not count):
struct MazeStatistics {
    std::int32_t cells = 0;           // N
    std::int32_t passages = 0;        // open walls between two cells (N - 1 on a tree)
    std::int32_t solutionLength = 0;  // L; 0 when the exit cannot be reached
    double coverage = 0;              // L / N
    // Cells other than s and t with deg 1, and their share of the cells.
    std::int32_t deadEnds = 0;
    double deadEndShare = 0;
    // For each dead end the cells from it (counted) to the first cell with deg >= 3 or on
    // P (not counted): deadEndDepths[d - 1] dead ends have depth d; and their mean.
    std::vector<std::int32_t> deadEndDepths;
    double meanDeadEndDepth = 0;
    // s when deg(s) >= 2 (the walker came in through the entrance) and the cells of P
    // between s and t with deg >= 3; the ways each offers besides the one ahead:
    // deg(s) - 1 at s, deg - 2 at the others. None on a path of one cell.
    std::int32_t decisionPoints = 0;
    std::int32_t branches = 0;
    // Changes of direction between P's steps (the grid's direction codes; on rings a step
    // along a ring and one between rings differ, two steps outwards do not).
    std::int32_t turns = 0;
    bool loops = false;   // the part the exit reaches holds a loop (the walk cost is solved)
    double walkCost = 0;  // WalkCost: whole on a tree
    double difficulty = 0;  // DifficultyOf(walkCost, L), in tenths
};

// All the measures, linear in the cells on a tree; the walk cost's solve with loops.
// `path` is the solution path from s to t (as GeneratedMaze::PathCells). No draws.
MazeStatistics StatisticsOf(const CellGrid& grid, std::span<const std::uint8_t> open,
                            std::span<const std::int32_t> path);
// The same with the path found through the open walls (ShortestPath: the maze's own path,
// with loops or without).
MazeStatistics StatisticsOf(const CellGrid& grid, std::span<const std::uint8_t> open);
// A generated maze's: its grid, open walls and path. Empty for a maze without a grid.
MazeStatistics StatisticsOf(const GeneratedMaze& maze);

// Only the difficulty, as a book filters and orders by it (no depths, turns or branches).
double DifficultyOf(const GeneratedMaze& maze);

// One measure as the tool prints it and the window shows it: its key (`info`'s and
// `dump`'s name), its label, its value as text and, for a measure that is one number, as
// that number. The tool prints the label and a value's words ("yes", "no") as they are;
// the window translates them (PELORIN_TEXT, context "MazeStatistics").
struct StatisticText {
    const char* key;
    const char* label;
    std::string value;
    std::optional<double> number;
};
// Every measure in the order above: "cells", "passages", "solution_length", "coverage",
// "dead_ends", "dead_end_share", "dead_end_depths" ("1:5 2:3": depth:count, nothing
// without dead ends), "dead_end_depth_mean", "decision_points", "branches", "turns",
// "loops" ("yes"/"no"), "walk_cost" (whole on a tree, two decimals with loops),
// "difficulty" (one decimal), "difficulty_stars".
std::vector<StatisticText> StatisticTexts(const MazeStatistics& statistics);

}  // namespace pelorin
