#include "GenMaze.h"

#include <algorithm>
#include <stdexcept>

namespace pelorin {

void OpenRight(AAWallExists& walls, std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0) return;
    walls[std::size_t(y)][std::size_t(x)].Right = 1;
}

void OpenDown(AAWallExists& walls, std::int32_t x, std::int32_t y) {
    if (x < 0 || y < 0) return;
    walls[std::size_t(y)][std::size_t(x)].Down = 1;
}

namespace {

void RequireRectangularGrid(const AAWallExists& walls) {
    if (walls.empty() || walls[0].empty())
        throw std::invalid_argument("maze grid must have at least one row and one column");
    for (const auto& row : walls)
        if (row.size() != walls[0].size())
            throw std::invalid_argument("maze grid rows must all have the same length");
    if (walls.size() > 0x7fffffffu / walls[0].size())
        throw std::invalid_argument("maze grid is too large");
}

}  // namespace

void GenerateMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution,
                  AlgorithmCode algorithm) {
    if (algorithm != algBacktracking && algorithm != algPrim && algorithm != algHunt) return;
    RequireRectangularGrid(walls);
    if (algorithm == algPrim)
        PrimMaze(rng, walls, solution);
    else
        GrowMaze(rng, walls, solution, algorithm);
}

GenerationGrids::GenerationGrids(std::int32_t w, std::int32_t h)
    : W(w), H(h), S(w + 2), dist(std::size_t(w + 2) * std::size_t(h + 2), 0), link(dist.size(), -1) {
    for (std::int32_t y = 0; y < H; ++y)
        std::fill_n(dist.begin() + At(0, y), W, -1);
}

namespace {

// East, west, south, north: the order of the direction draws.
constexpr std::int32_t kDx[4] = {1, -1, 0, 0};
constexpr std::int32_t kDy[4] = {0, 0, 1, -1};
// The bit a neighbour in direction d keeps for the way back to this cell.
constexpr std::uint8_t kBackBit[4] = {1u << 1, 1u << 0, 1u << 3, 1u << 2};

// Per cell, one bit for each direction whose neighbour is inside and not reached yet,
// kept up to date as cells are reached, so the stuck test and each direction draw's
// test are one load.
struct FreeDirections {
    std::vector<std::uint8_t> mask;
    std::int32_t offset[4];

    explicit FreeDirections(const GenerationGrids& g) : mask(g.dist.size(), 0), offset{1, -1, g.S, -g.S} {
        for (std::int32_t y = 0; y < g.H; ++y) {
            const std::uint8_t vertical = std::uint8_t((y + 1 < g.H ? 1u << 2 : 0u) | (y > 0 ? 1u << 3 : 0u));
            std::uint8_t* row = &mask[std::size_t(g.At(0, y))];
            for (std::int32_t x = 0; x < g.W; ++x)
                row[x] = std::uint8_t(vertical | (x + 1 < g.W ? 1u : 0u) | (x > 0 ? 1u << 1 : 0u));
        }
    }
    void Reached(std::int32_t at) {
        std::uint8_t* m = mask.data() + at;
        m[1] &= std::uint8_t(~kBackBit[0]);
        m[-1] &= std::uint8_t(~kBackBit[1]);
        m[offset[2]] &= std::uint8_t(~kBackBit[2]);
        m[-offset[2]] &= std::uint8_t(~kBackBit[3]);
    }
};

// The neighbour of (x, y) whose framed index is `from`, without dividing by the stride.
void StepToward(std::int32_t at, std::int32_t from, std::int32_t& x, std::int32_t& y) {
    const std::int32_t step = from - at;
    if (step == 1 || step == -1)
        x += step;
    else
        y += step > 0 ? 1 : -1;
}

}  // namespace

void GrowMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution, std::uint8_t mode) {
    const auto H = std::int32_t(walls.size());
    const auto W = std::int32_t(walls[0].size());
    const std::int64_t total = std::int64_t(H) * W;
    GenerationGrids g(W, H);
    FreeDirections free(g);

    std::int32_t x = 0, y = 0, D = 0;
    std::int32_t at = g.At(0, 0);
    g.dist[std::size_t(at)] = 0;
    free.Reached(at);
    std::int64_t reached = 1;

    while (reached < total) {
        const std::uint32_t open = free.mask[std::size_t(at)];
        if (open == 0) {
            if (mode == 2) {
                std::int32_t row, col;
                do {
                    row = rng.NextInt(H);
                    col = rng.NextInt(W);
                } while (g.dist[std::size_t(g.At(col, row))] < 0);
                x = col;
                y = row;
                at = g.At(x, y);
                D = g.dist[std::size_t(at)];
            } else {
                // In a depth-first walk the only neighbour one step nearer the start is
                // the cell this one was reached from.
                const std::int32_t from = g.link[std::size_t(at)];
                StepToward(at, from, x, y);
                at = from;
                --D;
            }
            continue;
        }
        ++D;
        std::int32_t r;
        do {
            r = rng.NextInt(4);
        } while (!((open >> r) & 1u));
        switch (r) {
            case 0: OpenRight(walls, x, y); break;
            case 1: OpenRight(walls, x - 1, y); break;
            case 2: OpenDown(walls, x, y); break;
            default: OpenDown(walls, x, y - 1); break;
        }
        const std::int32_t next = at + free.offset[r];
        g.link[std::size_t(next)] = at;
        g.dist[std::size_t(next)] = D;
        free.Reached(next);
        at = next;
        x += kDx[r];
        y += kDy[r];
        ++reached;
    }
    ExtractSolution(g, solution);
}

void ExtractSolution(const GenerationGrids& g, SolutionList& solution) {
    std::int32_t x = g.W - 1, y = g.H - 1;
    std::int32_t at = g.At(x, y);
    solution.reserve(solution.size() + std::size_t(g.dist[std::size_t(at)]) + 1);
    for (;;) {
        const std::int32_t from = g.link[std::size_t(at)];
        if (from < 0) {
            solution.push_back({x, y, -1, -1, g.dist[std::size_t(at)]});
            return;
        }
        std::int32_t fx = x, fy = y;
        StepToward(at, from, fx, fy);
        solution.push_back({x, y, fx, fy, g.dist[std::size_t(at)]});
        at = from;
        x = fx;
        y = fy;
    }
}

}  // namespace pelorin
