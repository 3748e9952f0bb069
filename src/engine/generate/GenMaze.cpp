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
    : W(w), H(h), S(w + 2), dist(std::size_t(w + 2) * std::size_t(h + 2), 0), via(dist.size(), NoDirection),
      offset{1, -1, w + 2, -(w + 2)} {
    for (std::int32_t y = 0; y < H; ++y)
        std::fill_n(dist.begin() + At(0, y), W, -1);
}

namespace {

// The bit a neighbour in direction d keeps for the way back to this cell.
constexpr std::uint8_t kBackBit[4] = {1u << West, 1u << East, 1u << North, 1u << South};

// Per cell, one bit for each direction whose neighbour is inside and not reached yet,
// kept up to date as cells are reached, so the stuck test and each direction draw's
// test are one load.
struct FreeDirections {
    std::vector<std::uint8_t> mask;
    std::int32_t S;

    explicit FreeDirections(const GenerationGrids& g) : mask(g.dist.size(), 0), S(g.S) {
        // Every way open, then the grid's own edges closed.
        for (std::int32_t y = 0; y < g.H; ++y) {
            std::uint8_t* row = &mask[std::size_t(g.At(0, y))];
            std::fill_n(row, g.W, std::uint8_t(0xF));
            row[0] &= std::uint8_t(~(1u << West));
            row[g.W - 1] &= std::uint8_t(~(1u << East));
        }
        for (std::int32_t x = 0; x < g.W; ++x) {
            mask[std::size_t(g.At(x, 0))] &= std::uint8_t(~(1u << North));
            mask[std::size_t(g.At(x, g.H - 1))] &= std::uint8_t(~(1u << South));
        }
    }
    void Reached(std::int32_t at) {
        std::uint8_t* m = mask.data() + at;
        m[1] &= std::uint8_t(~kBackBit[East]);
        m[-1] &= std::uint8_t(~kBackBit[West]);
        m[S] &= std::uint8_t(~kBackBit[South]);
        m[-S] &= std::uint8_t(~kBackBit[North]);
    }
};

// Opens the passage from (x, y) in direction d: the flag lives in the cell to the west
// or north of the passage. Without a branch on d, which is as random as the draws.
void OpenToward(AAWallExists& walls, std::int32_t x, std::int32_t y, std::uint32_t d) {
    const bool horizontal = d < South;
    WallCell& cell = walls[std::size_t(y - std::int32_t(d == North))][std::size_t(x - std::int32_t(d == West))];
    cell.Right |= std::uint8_t(horizontal);
    cell.Down |= std::uint8_t(!horizontal);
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
                const std::uint8_t d = g.via[std::size_t(at)];
                at -= g.offset[d];
                x -= kDirectionDx[d];
                y -= kDirectionDy[d];
                --D;
            }
            continue;
        }
        ++D;
        std::uint32_t r;
        do {
            r = std::uint32_t(rng.NextInt(4));
        } while (!((open >> r) & 1u));
        OpenToward(walls, x, y, r);
        at += g.offset[r];
        x += kDirectionDx[r];
        y += kDirectionDy[r];
        g.via[std::size_t(at)] = std::uint8_t(r);
        g.dist[std::size_t(at)] = D;
        free.Reached(at);
        ++reached;
    }
    ExtractSolution(g, solution);
}

void ExtractSolution(const GenerationGrids& g, SolutionList& solution) {
    std::int32_t x = g.W - 1, y = g.H - 1;
    std::int32_t at = g.At(x, y);
    solution.reserve(solution.size() + std::size_t(g.dist[std::size_t(at)]) + 1);
    for (;;) {
        const std::uint8_t d = g.via[std::size_t(at)];
        if (d == NoDirection) {
            solution.push_back({x, y, -1, -1, g.dist[std::size_t(at)]});
            return;
        }
        const std::int32_t fx = x - kDirectionDx[d], fy = y - kDirectionDy[d];
        solution.push_back({x, y, fx, fy, g.dist[std::size_t(at)]});
        at -= g.offset[d];
        x = fx;
        y = fy;
    }
}

}  // namespace pelorin
