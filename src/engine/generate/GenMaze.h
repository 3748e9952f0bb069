#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "AlgorithmCodes.h"
#include "Random.h"

namespace pelorin {

// One cell of the wall grid: 1 is an open passage, 0 a wall.
struct WallCell {
    std::uint8_t Down = 0;   // towards (X, Y+1)
    std::uint8_t Right = 0;  // towards (X+1, Y)
};

// H rows of W cells, addressed [Y][X]. Only walls between two grid cells are stored.
using AAWallExists = std::vector<std::vector<WallCell>>;

struct TSolutionStep {
    std::int32_t X;
    std::int32_t Y;
    std::int32_t FromX;  // -1 for the start cell
    std::int32_t FromY;
    std::int32_t Dist;   // steps from (0, 0)
};

// End cell first, start cell (0, 0) last.
using SolutionList = std::vector<TSolutionStep>;

void OpenRight(AAWallExists& walls, std::int32_t x, std::int32_t y);
void OpenDown(AAWallExists& walls, std::int32_t x, std::int32_t y);

// Grows a maze into a closed grid and appends its solution path. Any code other than
// the three known ones leaves everything untouched. Throws std::invalid_argument for
// an empty grid or rows of differing lengths.
void GenerateMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution,
                  AlgorithmCode algorithm);

// The growing walk: mode 2 hunts when stuck, any other mode backtracks.
void GrowMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution, std::uint8_t mode);
void PrimMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution);

// Directions, in the order of the direction draws.
enum Direction : std::uint8_t { East = 0, West = 1, South = 2, North = 3, NoDirection = 4 };
inline constexpr std::int32_t kDirectionDx[4] = {1, -1, 0, 0};
inline constexpr std::int32_t kDirectionDy[4] = {0, 0, 1, -1};

// The working grid of one generation, with a one-cell frame around the maze so that
// neighbour tests need no bounds checks. Each reached cell keeps its link, the direction
// of the step from the cell it was reached from into it; the start cell keeps
// NoDirection, and a cell not reached yet (and the frame) kUnreached.
struct GenerationGrids {
    static constexpr std::uint8_t kUnreached = 0xFF;
    std::int32_t W = 0, H = 0, S = 0;  // S: framed row stride
    std::vector<std::uint8_t> via;
    std::int32_t offset[4];            // index steps east, west, south, north

    GenerationGrids(std::int32_t w, std::int32_t h);
    std::int32_t At(std::int32_t x, std::int32_t y) const { return (y + 1) * S + x + 1; }
};

// The passages of the grown tree into the closed wall grid (each cell's link opened); the
// cells (framed indices) from the start to (W-1, H-1) along the links; and such a path,
// each cell after the first reached from the one before it, as the solution list, end
// cell first.
void OpenLinks(const GenerationGrids& grids, AAWallExists& walls);
std::vector<std::int32_t> PathByLinks(const GenerationGrids& grids);
void AppendSolution(const GenerationGrids& grids, std::span<const std::int32_t> path, SolutionList& solution);

}  // namespace pelorin
