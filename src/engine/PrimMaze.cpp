#include "GenMaze.h"

namespace pelorin {

namespace {

// What a random pick can find. Classifying every cell up front keeps the rejection
// loop at one byte load per pick; the draws are exactly those of the plain method,
// since an unreached cell without a reached neighbour never costs a coin toss.
enum CellClass : std::uint8_t { Untouched = 0, Frontier = 1, Reached = 2 };

}  // namespace

void PrimMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution) {
    const auto H = std::int32_t(walls.size());
    const auto W = std::int32_t(walls[0].size());
    const std::int64_t total = std::int64_t(H) * W;
    GenerationGrids g(W, H);
    std::vector<std::uint8_t> cls(g.dist.size(), Untouched);

    const auto markReached = [&](std::int32_t x, std::int32_t y) {
        cls[g.At(x, y)] = Reached;
        if (x + 1 < W && cls[g.At(x + 1, y)] == Untouched) cls[g.At(x + 1, y)] = Frontier;
        if (x > 0 && cls[g.At(x - 1, y)] == Untouched) cls[g.At(x - 1, y)] = Frontier;
        if (y + 1 < H && cls[g.At(x, y + 1)] == Untouched) cls[g.At(x, y + 1)] = Frontier;
        if (y > 0 && cls[g.At(x, y - 1)] == Untouched) cls[g.At(x, y - 1)] = Frontier;
    };

    g.dist[0] = 0;
    markReached(0, 0);
    std::int64_t reached = 1;

    while (reached < total) {
        std::int32_t cx, cy;
        do {
            cy = rng.NextInt(H);
            cx = rng.NextInt(W);
        } while (cls[g.At(cx, cy)] != Frontier);

        const auto isReached = [&](std::int32_t x, std::int32_t y) { return cls[g.At(x, y)] == Reached; };
        std::int32_t nx = cx, ny = cy;
        if (cx < W - 1 && isReached(cx + 1, cy)) nx = cx + 1;
        if (cx > 0 && isReached(cx - 1, cy)) {
            if (nx == cx || rng.NextFloat() < 0.5) nx = cx - 1;
        }
        if (cy < H - 1 && isReached(cx, cy + 1)) ny = cy + 1;
        if (cy > 0 && isReached(cx, cy - 1)) {
            if (ny == cy || rng.NextFloat() < 0.5) ny = cy - 1;
        }
        if (nx != cx && ny != cy) {
            if (rng.NextFloat() >= 0.5)
                nx = cx;
            else
                ny = cy;
        }

        if (nx > cx)
            OpenRight(walls, cx, cy);
        else if (nx < cx)
            OpenRight(walls, nx, ny);
        else if (ny > cy)
            OpenDown(walls, cx, cy);
        else
            OpenDown(walls, nx, ny);

        const std::size_t at = g.At(cx, cy);
        g.dist[at] = g.dist[g.At(nx, ny)] + 1;
        g.linkX[at] = nx;
        g.linkY[at] = ny;
        markReached(cx, cy);
        ++reached;
    }
    ExtractSolution(g, solution);
}

}  // namespace pelorin
