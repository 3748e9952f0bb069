#include "GenMaze.h"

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

void GrowMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution, std::uint8_t mode) {
    const auto H = std::int32_t(walls.size());
    const auto W = std::int32_t(walls[0].size());
    const std::int64_t total = std::int64_t(H) * W;
    GenerationGrids g(W, H);

    std::int32_t x = 0, y = 0, D = 0;
    g.dist[0] = 0;
    std::int64_t reached = 1;

    const auto reachedAt = [&](std::int32_t cx, std::int32_t cy) { return g.dist[g.At(cx, cy)] >= 0; };
    const auto freeAt = [&](std::int32_t cx, std::int32_t cy) {
        return cx >= 0 && cx < W && cy >= 0 && cy < H && !reachedAt(cx, cy);
    };
    static constexpr std::int32_t dx[4] = {1, -1, 0, 0};  // east, west, south, north
    static constexpr std::int32_t dy[4] = {0, 0, 1, -1};

    while (reached < total) {
        const bool stuck = !freeAt(x + 1, y) && !freeAt(x - 1, y) && !freeAt(x, y + 1) && !freeAt(x, y - 1);
        if (stuck) {
            if (mode == 2) {
                std::int32_t row, col;
                do {
                    row = rng.NextInt(H);
                    col = rng.NextInt(W);
                } while (!reachedAt(col, row));
                x = col;
                y = row;
                D = g.dist[g.At(x, y)];
            } else {
                for (int d = 0; d < 4; ++d) {
                    const std::int32_t nx = x + dx[d], ny = y + dy[d];
                    if (nx >= 0 && nx < W && ny >= 0 && ny < H && g.dist[g.At(nx, ny)] == D - 1) {
                        x = nx;
                        y = ny;
                        break;
                    }
                }
                --D;
            }
            continue;
        }
        ++D;
        std::int32_t r;
        do {
            r = rng.NextInt(4);
        } while (!freeAt(x + dx[r], y + dy[r]));
        switch (r) {
            case 0: OpenRight(walls, x, y); break;
            case 1: OpenRight(walls, x - 1, y); break;
            case 2: OpenDown(walls, x, y); break;
            default: OpenDown(walls, x, y - 1); break;
        }
        const std::int32_t nx = x + dx[r], ny = y + dy[r];
        const std::size_t at = g.At(nx, ny);
        g.linkX[at] = x;
        g.linkY[at] = y;
        g.dist[at] = D;
        x = nx;
        y = ny;
        ++reached;
    }
    ExtractSolution(g, solution);
}

void ExtractSolution(const GenerationGrids& g, SolutionList& solution) {
    std::int32_t cx = g.W - 1, cy = g.H - 1;
    for (;;) {
        const std::size_t at = g.At(cx, cy);
        solution.push_back({cx, cy, g.linkX[at], g.linkY[at], g.dist[at]});
        if (cx == 0 && cy == 0) return;
        const std::int32_t px = g.linkX[at], py = g.linkY[at];
        cx = px;
        cy = py;
    }
}

}  // namespace pelorin
