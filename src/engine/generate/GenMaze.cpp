#include "GenMaze.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "StatesAhead.h"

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
// kept up to date as cells are reached, so the stuck test and each direction draw's
// test are one load.
struct FreeDirections {
    std::vector<std::uint8_t> mask;
    std::int32_t S;

    explicit FreeDirections(const GenerationGrids& g) : mask(g.via.size(), 0), S(g.S) {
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

// For each set of free directions and the directions of the next four draws (NextInt(4)
// of each, two bits apiece, the first lowest): the first of those draws that names a free
// direction, as its direction (bits 0-1) and the draws it takes (bits 2-4, 1 to 4), or
// kNoneFree with 4 draws when none does. One table look-up replaces a test per draw.
constexpr std::uint8_t kNoneFree = 0x20;
constexpr auto kFirstFree = [] {
    std::array<std::uint8_t, 16 * 256> table{};
    for (std::uint32_t free = 0; free < 16; ++free)
        for (std::uint32_t coming = 0; coming < 256; ++coming) {
            std::uint8_t entry = std::uint8_t(4u << 2 | kNoneFree);
            for (std::uint32_t k = 0; k < 4; ++k) {
                const std::uint32_t d = (coming >> (2 * k)) & 3u;
                if ((free >> d) & 1u) {
                    entry = std::uint8_t((k + 1) << 2 | d);
                    break;
                }
            }
            table[free * 256 + coming] = entry;
        }
    return table;
}();

// Draws NextInt(4) until a direction whose bit is set in `free` (not 0) and returns it.
std::uint32_t DrawFreeDirection(StatesAhead& draws, std::uint32_t free) {
    for (;;) {
        // NextInt(4) is the state's top two bits.
        const std::uint32_t* s = draws.Coming(4);
        const std::uint32_t coming = s[0] >> 30 | (s[1] >> 30) << 2 | (s[2] >> 30) << 4 | (s[3] >> 30) << 6;
        const std::uint32_t first = kFirstFree[free * 256 + coming];
        draws.Take((first >> 2) & 7u);
        if (!(first & kNoneFree)) return first & 3u;
    }
}

}  // namespace

namespace {

// The walk of backtracking (Hunt false) or hunting (true) over the grids, drawing from
// `rng`; a function each, so that neither carries the other's state through its loop. It
// returns the solution path where it has it at hand, else nothing.
template <bool Hunt>
std::vector<std::int32_t> Walk(RandomSource& rng, GenerationGrids& g) {
    FreeDirections free(g);
    StatesAhead draws(rng);
    std::uint8_t* const mask = free.mask.data();
    std::uint8_t* const via = g.via.data();
    const std::int32_t offset[4] = {g.offset[0], g.offset[1], g.offset[2], g.offset[3]};

    // Backtracking steps back along the cells from the start to the current one; kept as
    // a stack, stepping back is a pop and a test, whatever the way each cell came in. When
    // the walk first reaches the end cell the stack is the solution path.
    const std::size_t cells = std::size_t(g.W) * std::size_t(g.H);
    const auto trail = std::make_unique_for_overwrite<std::int32_t[]>(Hunt ? 0 : cells);
    std::int32_t* top = trail.get();
    std::vector<std::int32_t> path;

    const std::int32_t end = g.At(g.W - 1, g.H - 1);
    std::int32_t at = g.At(0, 0);
    via[at] = NoDirection;
    free.Reached(at);
    if (!Hunt) *top++ = at;

    for (std::size_t left = cells - 1; left > 0;) {
        const std::uint32_t open = mask[at];
        if (open == 0) {
            if (Hunt) {
                // Hunting lands on any reached cell, and on one that is stuck itself it
                // hunts again at once: so it draws until a reached cell that is not stuck,
                // in one loop rather than a hunt and a test of where it ended, each time.
                do {
                    const std::int32_t row = draws.NextInt(g.H);
                    at = g.At(draws.NextInt(g.W), row);
                } while ((via[at] == GenerationGrids::kUnreached) | (mask[at] == 0));
            } else {
                // In a depth-first walk the cell one step nearer the start is the one
                // this cell was reached from: the one before it on the trail.
                do --top;
                while (mask[top[-1]] == 0);
                at = top[-1];
            }
            continue;
        }
        const std::uint32_t r = DrawFreeDirection(draws, open);
        at += offset[r];
        via[at] = std::uint8_t(r);
        free.Reached(at);
        if (!Hunt) {
            *top++ = at;
            if (at == end) path.assign(trail.get(), top);
        }
        --left;
    }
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
    solution.reserve(solution.size() + path.size());
    const auto xOf = [&](std::int32_t at) { return at % g.S - 1; };
    const auto yOf = [&](std::int32_t at) { return at / g.S - 1; };
    for (std::size_t i = path.size(); i-- > 0;) {
        const std::int32_t at = path[i];
        const std::int32_t from = i == 0 ? -1 : path[i - 1];
        solution.push_back({xOf(at), yOf(at), i == 0 ? -1 : xOf(from), i == 0 ? -1 : yOf(from), std::int32_t(i)});
    }
}

}  // namespace pelorin
