#include "GenMaze.h"
#include "StatesAhead.h"

namespace pelorin {

namespace {

// What a random pick can find. Classifying every cell up front keeps the rejection
// loop at one byte load per pick; the draws are exactly those of the plain method,
// since an unreached cell without a reached neighbour never costs a coin toss.
enum CellClass : std::uint8_t { Untouched = 0, Frontier = 1, Reached = 2, Outside = 3 };

}  // namespace

void PrimMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution) {
    const auto H = std::int32_t(walls.size());
    const auto W = std::int32_t(walls[0].size());
    const std::int64_t total = std::int64_t(H) * W;
    GenerationGrids g(W, H);
    const std::int32_t S = g.S;
    StatesAhead draws(rng);

    std::vector<std::uint8_t> cls(g.via.size(), Outside);
    for (std::int32_t y = 0; y < H; ++y)
        for (std::int32_t x = 0; x < W; ++x) cls[std::size_t(g.At(x, y))] = Untouched;
    const auto markReached = [&](std::int32_t at) {
        cls[std::size_t(at)] = Reached;
        for (const std::int32_t n : {at + 1, at - 1, at + S, at - S})
            if (cls[std::size_t(n)] == Untouched) cls[std::size_t(n)] = Frontier;
    };
    const auto isReached = [&](std::int32_t at) { return cls[std::size_t(at)] == Reached; };

    g.via[std::size_t(g.At(0, 0))] = NoDirection;
    markReached(g.At(0, 0));
    std::int64_t reached = 1;

    while (reached < total) {
        std::int32_t cx, cy, at;
        do {
            cy = draws.NextInt(H);
            cx = draws.NextInt(W);
            at = g.At(cx, cy);
        } while (cls[std::size_t(at)] != Frontier);

        // Candidates on each axis; a coin decides only between two facing neighbours.
        std::int32_t nx = cx, ny = cy;
        if (isReached(at + 1)) nx = cx + 1;
        if (isReached(at - 1) && (nx == cx || draws.NextFloat() < 0.5)) nx = cx - 1;
        if (isReached(at + S)) ny = cy + 1;
        if (isReached(at - S) && (ny == cy || draws.NextFloat() < 0.5)) ny = cy - 1;
        if (nx != cx && ny != cy) {
            if (draws.NextFloat() >= 0.5)
                nx = cx;
            else
                ny = cy;
        }

        const Direction into = nx < cx ? East : nx > cx ? West : ny < cy ? South : North;
        g.via[std::size_t(at)] = into;
        markReached(at);
        ++reached;
    }
    OpenLinks(g, walls);
    AppendSolution(g, PathByLinks(g), solution);
}

}  // namespace pelorin
