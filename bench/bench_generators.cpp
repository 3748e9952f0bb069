// Growing 100x100 mazes from maze number 123456789, each beside a bare loop of the same
// number of NextInt draws: the floor no generator can beat. Besides the benchmark's own
// timing, each generator row carries best-of-20 figures measured side by side in the same
// process: gen_ms, floor_ms and their ratio x_floor. The generators every other shape
// takes run on the grid of cells of the same size (rows OnGrid), with their best-of-20
// figure beside the rectangle's own generator's: x_rectangle.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "GenMaze.h"
#include "GeneratedMaze.h"
#include "SquareCells.h"
#include "WallGridConversion.h"

using namespace pelorin;

namespace {

constexpr std::uint32_t kMaze = 123456789u;
constexpr std::int32_t kSide = 100;

// Counts the draws a generation takes by walking the source forward to its end state.
std::int64_t DrawsOf(AlgorithmCode code) {
    RandomSource rng;
    rng.SetState(kMaze);
    AAWallExists walls(kSide, std::vector<WallCell>(kSide));
    SolutionList path;
    GenerateMaze(rng, walls, path, code);
    RandomSource walker;
    walker.SetState(kMaze);
    std::int64_t n = 0;
    while (walker.State() != rng.State()) {
        walker.NextInt(1);
        ++n;
    }
    return n;
}

template <class F>
double BestSeconds(F&& run) {
    double best = 1e9;
    for (int rep = 0; rep < 20; ++rep) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

double BareDrawSeconds(std::int64_t draws) {
    return BestSeconds([draws] {
        RandomSource rng;
        rng.SetState(kMaze);
        std::int32_t sink = 0;
        for (std::int64_t i = 0; i < draws; ++i) sink += rng.NextInt(kSide);
        benchmark::DoNotOptimize(sink);
    });
}

void BM_Generate(benchmark::State& state, AlgorithmCode code) {
    const std::int64_t draws = DrawsOf(code);
    AAWallExists walls(kSide, std::vector<WallCell>(kSide));
    SolutionList path;
    RandomSource rng;
    for (auto _ : state) {
        rng.SetState(kMaze);
        for (auto& row : walls) row.assign(kSide, WallCell{});
        path.clear();
        GenerateMaze(rng, walls, path, code);
        benchmark::DoNotOptimize(path.data());
    }
    const double gen = BestSeconds([&] {
        rng.SetState(kMaze);
        for (auto& row : walls) row.assign(kSide, WallCell{});
        path.clear();
        GenerateMaze(rng, walls, path, code);
        benchmark::DoNotOptimize(path.data());
    });
    const double floor = BareDrawSeconds(draws);
    state.counters["draws"] = double(draws);
    state.counters["gen_ms"] = gen * 1e3;
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["x_floor"] = gen / floor;
}

double RectangleSeconds(AlgorithmCode code) {
    AAWallExists walls(kSide, std::vector<WallCell>(kSide));
    SolutionList path;
    RandomSource rng;
    return BestSeconds([&] {
        rng.SetState(kMaze);
        for (auto& row : walls) row.assign(kSide, WallCell{});
        path.clear();
        GenerateMaze(rng, walls, path, code);
        benchmark::DoNotOptimize(path.data());
    });
}

void BM_GenerateOnGrid(benchmark::State& state, AlgorithmCode code) {
    const CellGrid grid = BuildSquareGrid({kSide, kSide, 1, 1, 0, 0});
    std::vector<std::uint8_t> open;
    std::vector<std::int32_t> path;
    RandomSource rng;
    const auto grow = [&] {
        rng.SetState(kMaze);
        GenerateOnGrid(grid, {code}, rng, open, path);
        benchmark::DoNotOptimize(path.data());
    };
    for (auto _ : state) grow();
    const double gen = BestSeconds(grow);
    state.counters["gen_ms"] = gen * 1e3;
    state.counters["x_rectangle"] = gen / RectangleSeconds(code);
}

// What every rectangle's pass adds to its generator: its open walls and path read from the
// wall grid and the solution list.
void BM_RectangleOpenWallsAndPath(benchmark::State& state) {
    const CellGrid grid = BuildSquareGrid({kSide, kSide, 36, 36, 23, 23});
    AAWallExists walls(kSide, std::vector<WallCell>(kSide));
    SolutionList solution;
    RandomSource rng;
    rng.SetState(kMaze);
    GenerateMaze(rng, walls, solution, algBacktracking);
    std::vector<std::uint8_t> open;
    std::vector<std::int32_t> path;
    for (auto _ : state) {
        OpenFromWalls(grid, walls, open);
        PathFromSolution(grid, solution, path);
        benchmark::DoNotOptimize(path.data());
    }
}

// The grid of a 100 x 100 rectangle, built once per settings and then shared.
void BM_BuildRectangleGrid(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BuildSquareGrid({kSide, kSide, 36, 36, 23, 23}).walls.data());
}

void BM_BareDraws(benchmark::State& state, AlgorithmCode code) {
    const std::int64_t draws = DrawsOf(code);
    RandomSource rng;
    for (auto _ : state) {
        rng.SetState(kMaze);
        std::int32_t sink = 0;
        for (std::int64_t i = 0; i < draws; ++i) sink += rng.NextInt(kSide);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["draws"] = double(draws);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Generate, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareDraws, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Generate, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareDraws, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Generate, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareDraws, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectangleOpenWallsAndPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildRectangleGrid)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
