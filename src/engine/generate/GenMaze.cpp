#include "GenMaze.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "DirectionDraws.h"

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
    : W(w), H(h), S(w + 2), via(std::size_t(w + 2) * std::size_t(h + 2), kUnreached), offset{1, -1, w + 2, -(w + 2)} {}

namespace {

// The bit a neighbour in direction d keeps for the way back to this cell.
constexpr std::uint8_t kBackBit[4] = {1u << West, 1u << East, 1u << North, 1u << South};

// Per cell, one bit for each direction whose neighbour is inside and not reached yet,
// kept up to date as cells are reached, and kUnreachedBit until the cell is reached (which
// only hunting asks, and so only hunting clears): so the stuck test, each direction draw's
// test and a hunt's test are one load.
struct FreeDirections {
    static constexpr std::uint8_t kUnreachedBit = 0x10;
    std::vector<std::uint8_t> mask;

    explicit FreeDirections(const GenerationGrids& g) : mask(g.via.size(), 0) {
        // Every way open, then the grid's own edges closed.
        for (std::int32_t y = 0; y < g.H; ++y) {
            std::uint8_t* row = &mask[std::size_t(g.At(0, y))];
            std::fill_n(row, g.W, std::uint8_t(0xF | kUnreachedBit));
            row[0] &= std::uint8_t(~(1u << West));
            row[g.W - 1] &= std::uint8_t(~(1u << East));
        }
        for (std::int32_t x = 0; x < g.W; ++x) {
            mask[std::size_t(g.At(x, 0))] &= std::uint8_t(~(1u << North));
            mask[std::size_t(g.At(x, g.H - 1))] &= std::uint8_t(~(1u << South));
        }
    }
};

// The walk of backtracking (Hunt false) or hunting (true) over the grids, drawing from
// `rng`; a function each, so that neither carries the other's state through its loop. It
// returns the solution path where it has it at hand, else nothing. Cells are indexed by
// pointer-wide numbers: the compiler then adds an offset to one without widening it first.
template <bool Hunt>
std::vector<std::int32_t> Walk(RandomSource& rng, GenerationGrids& g) {
    FreeDirections free(g);
    DirectionDraws draws(rng);
    DirectionDraws::Place place = 0;
    std::uint8_t* const mask = free.mask.data();
    std::uint8_t* const via = g.via.data();
    const std::ptrdiff_t S = g.S;
    // The index steps east, west, south, north.
    const std::ptrdiff_t steps[4] = {1, -1, S, -S};
    // The free directions of a cell's four neighbours, in direction order a 16-bit lane
    // apiece as the direction draws take them (DirectionDraws::FreeRow), loaded as soon as
    // the cell is known: the next cell's are then a shift away, not a load after the step.
    // Each is without the way back to this cell, which the neighbour closes as soon as it
    // is reached from here.
    constexpr auto lane = [](std::uint8_t free, Direction d) {
        return std::uint64_t(DirectionDraws::FreeRow(free & 0xFu & ~kBackBit[d])) << (16 * d);
    };
    constexpr std::uint64_t kWithoutWayBack = lane(0xF, East) | lane(0xF, West) | lane(0xF, South) | lane(0xF, North);
    const auto around = [mask, S](std::ptrdiff_t at) {
        return (std::uint64_t(mask[at + 1]) << 8 | std::uint64_t(mask[at - 1]) << 24 | std::uint64_t(mask[at + S]) << 40 |
                std::uint64_t(mask[at - S]) << 56) &
               kWithoutWayBack;
    };
    // A cell just reached: its neighbours no longer have it free. Its own mask is its free
    // directions, `open` (as a row of the draws' table), but for the unreached mark, which
    // only hunting reads.
    const auto reached = [mask, S](std::ptrdiff_t at, std::uint32_t open) {
        std::uint8_t* m = mask + at;
        if (Hunt) m[0] = std::uint8_t(open >> 8);
        m[1] &= std::uint8_t(~kBackBit[East]);
        m[-1] &= std::uint8_t(~kBackBit[West]);
        m[S] &= std::uint8_t(~kBackBit[South]);
        m[-S] &= std::uint8_t(~kBackBit[North]);
    };

    // Backtracking steps back along the cells from the start to the current one; kept as
    // a stack, stepping back is a pop and a test, whatever the way each cell came in. When
    // the walk first reaches the end cell the stack is the solution path.
    const std::size_t cells = std::size_t(g.W) * std::size_t(g.H);
    const auto trail = std::make_unique_for_overwrite<std::int32_t[]>(Hunt ? 0 : cells);
    std::int32_t* top = trail.get();
    std::vector<std::int32_t> path;

    const std::ptrdiff_t end = g.At(g.W - 1, g.H - 1);
    std::ptrdiff_t at = g.At(0, 0);
    via[at] = NoDirection;
    std::uint32_t open = DirectionDraws::FreeRow(mask[at] & 0xFu);
    reached(at, open);
    if (!Hunt) *top++ = std::int32_t(at);
    std::uint64_t next = around(at);

    for (std::size_t left = cells - 1; left > 0;) {
        if (open == 0) {
            if (Hunt) {
                // Hunting lands on any reached cell, and on one that is stuck itself it
                // hunts again at once: so it draws until a reached cell that is not stuck
                // (a mask from 1 to 15), in one loop.
                do {
                    const auto [row, column] = draws.NextInts(place, g.H, g.W);
                    at = g.At(column, row);
                } while (std::uint32_t(mask[at]) - 1u >= 15u);
            } else {
                // In a depth-first walk the cell one step nearer the start is the one
                // this cell was reached from: the one before it on the trail. (Cells on
                // the trail keep their unreached mark: only the free directions count.)
                do --top;
                while ((mask[top[-1]] & 0xFu) == 0);
                at = top[-1];
            }
            open = DirectionDraws::FreeRow(mask[at] & 0xFu);
            next = around(at);
            continue;
        }
        const std::uint32_t r16 = draws.DrawFree(place, open);
        at += steps[r16 >> 4];
        open = std::uint32_t(next >> r16) & DirectionDraws::FreeRow(0xF);
        next = around(at);
        via[at] = std::uint8_t(r16 >> 4);
        reached(at, open);
        if (!Hunt) {
            *top++ = std::int32_t(at);
            if (at == end) path.assign(trail.get(), top);
        }
        --left;
    }
    draws.Stop(place);
    return path;
}

}  // namespace

void GrowMaze(RandomSource& rng, AAWallExists& walls, SolutionList& solution, std::uint8_t mode) {
    GenerationGrids g(std::int32_t(walls[0].size()), std::int32_t(walls.size()));
    std::vector<std::int32_t> path = mode == 2 ? Walk<true>(rng, g) : Walk<false>(rng, g);
    OpenLinks(g, walls);
    if (path.empty()) path = PathByLinks(g);
    AppendSolution(g, path, solution);
}

std::vector<std::int32_t> PathByLinks(const GenerationGrids& g) {
    std::vector<std::int32_t> path;
    for (std::int32_t at = g.At(g.W - 1, g.H - 1);; at -= g.offset[g.via[std::size_t(at)]]) {
        path.push_back(at);
        if (g.via[std::size_t(at)] == NoDirection) break;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

void OpenLinks(const GenerationGrids& g, AAWallExists& walls) {
    // A passage joins a cell to its east (south) neighbour when either was reached from
    // the other: without a branch on the links, which are as random as the draws.
    const std::uint8_t* via = g.via.data();
    for (std::int32_t y = 0; y < g.H; ++y) {
        WallCell* row = walls[std::size_t(y)].data();
        for (std::int32_t x = 0, at = g.At(0, y); x < g.W; ++x, ++at) {
            row[x].Right |= std::uint8_t((via[at + 1] == East) | (via[at] == West));
            row[x].Down |= std::uint8_t((via[at + g.S] == South) | (via[at] == North));
        }
    }
}

void AppendSolution(const GenerationGrids& g, std::span<const std::int32_t> path, SolutionList& solution) {
    if (path.empty()) return;
    // Filled in order from the end cell back to the start. A cell's column and row are one
    // 64-bit number, the column low, so that the cell before it, the one it was reached
    // from, is one addition of the reverse of its link away.
    constexpr auto packed = [](std::int64_t x, std::int64_t y) { return x + y * (std::int64_t(1) << 32); };
    constexpr std::int64_t kBack[4] = {packed(-kDirectionDx[East], -kDirectionDy[East]),
                                       packed(-kDirectionDx[West], -kDirectionDy[West]),
                                       packed(-kDirectionDx[South], -kDirectionDy[South]),
                                       packed(-kDirectionDx[North], -kDirectionDy[North])};
    solution.reserve(solution.size() + path.size());
    const std::int32_t end = path.back();
    std::int64_t at = packed(end % g.S - 1, end / g.S - 1);
    for (std::size_t i = path.size() - 1; i > 0; --i) {
        const std::int64_t from = at + kBack[g.via[std::size_t(path[i])]];
        solution.push_back({std::int32_t(at), std::int32_t(at >> 32), std::int32_t(from), std::int32_t(from >> 32),
                            std::int32_t(i)});
        at = from;
    }
    solution.push_back({std::int32_t(at), std::int32_t(at >> 32), -1, -1, 0});
}

}  // namespace pelorin
