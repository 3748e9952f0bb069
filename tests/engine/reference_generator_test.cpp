// The generators against a plain, unoptimised transcription of the growing walk and of
// Prim's method, written here with nested grids and no shortcuts. Whole mazes of many
// sizes and numbers must agree cell for cell, path step for path step and in the state
// the random source is left at, or maze numbers stop naming the same mazes.
#include <gtest/gtest.h>

#include <vector>

#include "GenMaze.h"

using namespace pelorin;

namespace {

// The draws of the reference come from this copy of the random source, so that the test
// does not lean on RandomSource either.
struct ReferenceRandom {
    std::uint32_t state;
    void Advance() { state = state * 134775813u + 1u; }
    std::int32_t NextInt(std::int32_t n) {
        Advance();
        return std::int32_t((std::uint64_t(std::uint32_t(n)) * state) >> 32);
    }
    double NextFloat() {
        Advance();
        return double(state) / 4294967296.0;
    }
};

struct Maze {
    AAWallExists walls;
    SolutionList path;
    std::uint32_t stateAfter = 0;
    int huntsLandingOnStart = 0;  // how often the hunt picked the start cell (reference only)
};

struct ReferenceGrids {
    std::int32_t W, H;
    std::vector<std::vector<std::int32_t>> dist, linkX, linkY;
    ReferenceGrids(std::int32_t w, std::int32_t h)
        : W(w), H(h), dist(std::size_t(h), std::vector<std::int32_t>(std::size_t(w), -1)), linkX(dist), linkY(dist) {}
    bool Inside(std::int32_t x, std::int32_t y) const { return x >= 0 && y >= 0 && x < W && y < H; }
    std::int32_t& Dist(std::int32_t x, std::int32_t y) { return dist[std::size_t(y)][std::size_t(x)]; }
    bool Reached(std::int32_t x, std::int32_t y) { return Dist(x, y) >= 0; }

    void Join(std::int32_t x, std::int32_t y, std::int32_t fromX, std::int32_t fromY, std::int32_t d) {
        Dist(x, y) = d;
        linkX[std::size_t(y)][std::size_t(x)] = fromX;
        linkY[std::size_t(y)][std::size_t(x)] = fromY;
    }

    SolutionList Extract() {
        SolutionList path;
        std::int32_t cx = W - 1, cy = H - 1;
        for (;;) {
            const std::int32_t fx = linkX[std::size_t(cy)][std::size_t(cx)], fy = linkY[std::size_t(cy)][std::size_t(cx)];
            path.push_back({cx, cy, fx, fy, Dist(cx, cy)});
            if (cx == 0 && cy == 0) return path;
            cx = fx;
            cy = fy;
        }
    }
};

void OpenRightRef(AAWallExists& w, std::int32_t x, std::int32_t y) { w[std::size_t(y)][std::size_t(x)].Right = 1; }
void OpenDownRef(AAWallExists& w, std::int32_t x, std::int32_t y) { w[std::size_t(y)][std::size_t(x)].Down = 1; }

constexpr std::int32_t kDx[4] = {1, -1, 0, 0};  // east, west, south, north
constexpr std::int32_t kDy[4] = {0, 0, 1, -1};

Maze ReferenceGrow(std::int32_t W, std::int32_t H, std::uint32_t number, bool hunting) {
    ReferenceRandom rng{number};
    Maze m;
    m.walls.assign(std::size_t(H), std::vector<WallCell>(std::size_t(W)));
    ReferenceGrids g(W, H);
    std::int32_t x = 0, y = 0, D = 0, reached = 1;
    g.Dist(0, 0) = 0;
    while (reached < W * H) {
        bool stuck = true;
        for (int d = 0; d < 4; ++d)
            if (g.Inside(x + kDx[d], y + kDy[d]) && !g.Reached(x + kDx[d], y + kDy[d])) stuck = false;
        if (stuck && hunting) {
            std::int32_t row, col;
            do {
                row = rng.NextInt(H);
                col = rng.NextInt(W);
            } while (g.Dist(col, row) < 0);
            if (row == 0 && col == 0) ++m.huntsLandingOnStart;
            x = col;
            y = row;
            D = g.Dist(x, y);
            continue;
        }
        if (stuck) {
            for (int d = 0; d < 4; ++d) {
                const std::int32_t nx = x + kDx[d], ny = y + kDy[d];
                if (g.Inside(nx, ny) && g.Dist(nx, ny) == D - 1) {
                    x = nx;
                    y = ny;
                    --D;
                    break;
                }
            }
            continue;
        }
        ++D;
        int r;
        do {
            r = rng.NextInt(4);
        } while (!g.Inside(x + kDx[r], y + kDy[r]) || g.Reached(x + kDx[r], y + kDy[r]));
        if (r == 0) OpenRightRef(m.walls, x, y);
        if (r == 1) OpenRightRef(m.walls, x - 1, y);
        if (r == 2) OpenDownRef(m.walls, x, y);
        if (r == 3) OpenDownRef(m.walls, x, y - 1);
        g.Join(x + kDx[r], y + kDy[r], x, y, D);
        x += kDx[r];
        y += kDy[r];
        ++reached;
    }
    m.path = g.Extract();
    m.stateAfter = rng.state;
    return m;
}

Maze ReferencePrim(std::int32_t W, std::int32_t H, std::uint32_t number) {
    ReferenceRandom rng{number};
    Maze m;
    m.walls.assign(std::size_t(H), std::vector<WallCell>(std::size_t(W)));
    ReferenceGrids g(W, H);
    g.Dist(0, 0) = 0;
    std::int32_t reached = 1;
    while (reached < W * H) {
        const std::int32_t cy = rng.NextInt(H);
        const std::int32_t cx = rng.NextInt(W);
        if (g.Reached(cx, cy)) continue;
        std::int32_t nx = cx, ny = cy;
        if (cx < W - 1 && g.Reached(cx + 1, cy)) nx = cx + 1;
        if (cx > 0 && g.Reached(cx - 1, cy)) {
            if (nx == cx)
                nx = cx - 1;
            else if (rng.NextFloat() < 0.5)
                nx = cx - 1;
        }
        if (cy < H - 1 && g.Reached(cx, cy + 1)) ny = cy + 1;
        if (cy > 0 && g.Reached(cx, cy - 1)) {
            if (ny == cy)
                ny = cy - 1;
            else if (rng.NextFloat() < 0.5)
                ny = cy - 1;
        }
        if (nx == cx && ny == cy) continue;
        if (nx != cx && ny != cy) {
            if (rng.NextFloat() >= 0.5)
                nx = cx;
            else
                ny = cy;
        }
        if (nx > cx) OpenRightRef(m.walls, cx, cy);
        if (nx < cx) OpenRightRef(m.walls, nx, ny);
        if (ny > cy) OpenDownRef(m.walls, cx, cy);
        if (ny < cy) OpenDownRef(m.walls, nx, ny);
        g.Join(cx, cy, nx, ny, g.Dist(nx, ny) + 1);
        ++reached;
    }
    m.path = g.Extract();
    m.stateAfter = rng.state;
    return m;
}

Maze Reference(std::int32_t W, std::int32_t H, std::uint32_t number, AlgorithmCode code) {
    return code == algPrim ? ReferencePrim(W, H, number) : ReferenceGrow(W, H, number, code == algHunt);
}

Maze Generated(std::int32_t W, std::int32_t H, std::uint32_t number, AlgorithmCode code) {
    RandomSource rng;
    rng.SetState(number);
    Maze m;
    m.walls.assign(std::size_t(H), std::vector<WallCell>(std::size_t(W)));
    GenerateMaze(rng, m.walls, m.path, code);
    m.stateAfter = rng.State();
    return m;
}

bool SameWalls(const AAWallExists& a, const AAWallExists& b) {
    for (std::size_t y = 0; y < a.size(); ++y)
        for (std::size_t x = 0; x < a[y].size(); ++x)
            if (a[y][x].Down != b[y][x].Down || a[y][x].Right != b[y][x].Right) return false;
    return a.size() == b.size();
}

bool SamePath(const SolutionList& a, const SolutionList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].X != b[i].X || a[i].Y != b[i].Y || a[i].FromX != b[i].FromX || a[i].FromY != b[i].FromY ||
            a[i].Dist != b[i].Dist)
            return false;
    return true;
}

}  // namespace

TEST(GeneratorsAgainstReference, WholeMazesOfManySizesAndNumbers) {
    const struct { std::int32_t w, h; } sizes[] = {{24, 18}, {1, 1}, {2, 2}, {5, 3}, {3, 7}, {1, 9}, {9, 1},
                                                   {10, 10}, {31, 17}, {40, 40}};
    const std::uint32_t numbers[] = {17, 0, 1, 4, 815, 123456789, 0x80000000u, 0xFFFFFFFFu, 49530250, 2024};
    int huntsOnStart = 0;
    for (const AlgorithmCode code : {algHunt, algBacktracking, algPrim})
        for (const auto& size : sizes)
            for (const std::uint32_t number : numbers) {
                const Maze want = Reference(size.w, size.h, number, code);
                const Maze got = Generated(size.w, size.h, number, code);
                const std::string what = "algorithm " + std::to_string(code) + ", " + std::to_string(size.w) + "x" +
                                         std::to_string(size.h) + ", maze " + std::to_string(number);
                EXPECT_TRUE(SameWalls(got.walls, want.walls)) << what;
                EXPECT_TRUE(SamePath(got.path, want.path)) << what;
                EXPECT_EQ(got.stateAfter, want.stateAfter) << what;
                huntsOnStart += want.huntsLandingOnStart;
            }
    // The table must hold mazes whose hunt picks the start cell itself.
    EXPECT_GT(huntsOnStart, 0);
}
