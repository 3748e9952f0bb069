#include "GenMaze.h"

#include <algorithm>
#include <array>
#include <bit>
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

// The states one to four draws ahead are each one multiply and add away from the current
// one (state x kAhead[k].step + kAhead[k].add), so a run of rejection draws can be tested
// several at a time without a branch on each: the draws taken, and where they leave the
// source, are exactly those of the plain loop.
struct Jump {
    std::uint32_t step, add;
};
constexpr std::array<Jump, 5> kAhead = [] {
    std::array<Jump, 5> a{};
    a[0] = {1u, 0u};
    for (std::size_t k = 1; k < a.size(); ++k) a[k] = {a[k - 1].step * 134775813u, a[k - 1].add * 134775813u + 1u};
    return a;
}();
constexpr std::uint32_t Ahead(std::uint32_t state, std::size_t k) { return state * kAhead[k].step + kAhead[k].add; }

// Draws NextInt(4) until a direction whose bit is set in `free` (not 0) and returns it.
std::uint32_t DrawFreeDirection(RandomSource& rng, std::uint32_t free) {
    std::uint32_t s = rng.State();
    for (;;) {
        // NextInt(4) is the state's top two bits.
        const std::uint32_t ahead[4] = {Ahead(s, 1), Ahead(s, 2), Ahead(s, 3), Ahead(s, 4)};
        const std::uint32_t d0 = ahead[0] >> 30, d1 = ahead[1] >> 30, d2 = ahead[2] >> 30, d3 = ahead[3] >> 30;
        const std::uint32_t hits =
            ((free >> d0) & 1u) | ((free >> d1) & 1u) << 1 | ((free >> d2) & 1u) << 2 | ((free >> d3) & 1u) << 3;
        if (hits != 0) {
            const int first = std::countr_zero(hits);
            rng.SetState(ahead[first]);
            return ((d0 | d1 << 2 | d2 << 4 | d3 << 6) >> (2 * first)) & 3u;
        }
        s = ahead[3];
    }
}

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
    const bool hunt = mode == 2;
    GenerationGrids g(W, H);
    FreeDirections free(g);

    // Backtracking steps back along the cells from the start to the current one; kept as
    // a stack, stepping back is a pop and a test, whatever the way each cell came in.
    struct TrailCell {
        std::int32_t at, x, y;
    };
    std::vector<TrailCell> trail;
    if (!hunt) trail.reserve(std::size_t(total));

    std::int32_t x = 0, y = 0;
    std::int32_t at = g.At(0, 0);
    g.dist[std::size_t(at)] = 0;
    free.Reached(at);
    if (!hunt) trail.push_back({at, x, y});
    std::int64_t reached = 1;

    while (reached < total) {
        const std::uint32_t open = free.mask[std::size_t(at)];
        if (open == 0) {
            if (hunt) {
                std::int32_t row, col;
                do {
                    row = rng.NextInt(H);
                    col = rng.NextInt(W);
                } while (g.dist[std::size_t(g.At(col, row))] < 0);
                x = col;
                y = row;
                at = g.At(x, y);
            } else {
                // In a depth-first walk the cell one step nearer the start is the one
                // this cell was reached from: the one before it on the trail.
                do trail.pop_back();
                while (free.mask[std::size_t(trail.back().at)] == 0);
                at = trail.back().at;
                x = trail.back().x;
                y = trail.back().y;
            }
            continue;
        }
        const std::uint32_t r = DrawFreeDirection(rng, open);
        OpenToward(walls, x, y, r);
        const std::int32_t D = g.dist[std::size_t(at)] + 1;
        at += g.offset[r];
        x += kDirectionDx[r];
        y += kDirectionDy[r];
        g.via[std::size_t(at)] = std::uint8_t(r);
        g.dist[std::size_t(at)] = D;
        free.Reached(at);
        if (!hunt) trail.push_back({at, x, y});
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
