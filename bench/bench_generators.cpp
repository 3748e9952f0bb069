// Growing 100 x 100 mazes. Each generator runs over a cycle of successive maze numbers as
// "Generate New Maze" takes them (each the state the last one's draws left), a new number
// every iteration: one number repeated would let the branch predictor learn its maze.
// Beside each, its floor: the bare source taking exactly the same draws one at a time,
// maze by maze (a generator whose runs of draws are computed ahead can go below it). Each
// row carries figures measured side by side in this process, best of several whole cycles
// in the thread's processor time, timed in turn within each round so that both saw the
// same load: gen_us and floor_us (a maze's mean), x_floor, and, for the generators on the
// grid of cells, x_backtracking: their time against the rectangle's own backtracking
// generator. OnGrid rows run hunt, backtracking and Prim's written on the cell graph, with
// x_rectangle beside the rectangle's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <vector>

#include "GenMaze.h"
#include "GeneratedMaze.h"
#include "SquareCells.h"
#include "WallGridConversion.h"
#include "letters.h"

using namespace pelorin;

namespace {

constexpr std::uint32_t kMaze = 123456789u;
constexpr std::int32_t kSide = 100;
constexpr std::size_t kCycle = 16;

// One maze grown from the source's current state.
using Grower = std::function<void(RandomSource&)>;

// The draws between two states of the source.
std::int64_t StepsBetween(std::uint32_t from, std::uint32_t to) {
    RandomSource walker;
    walker.SetState(from);
    std::int64_t n = 0;
    for (; walker.State() != to; ++n) walker.NextInt(1);
    return n;
}

struct Cycle {
    std::vector<std::uint32_t> numbers;
    std::vector<std::int64_t> draws;
    std::int64_t totalDraws = 0;
};

Cycle CycleOf(const Grower& grow) {
    Cycle c;
    RandomSource rng;
    std::uint32_t number = kMaze;
    for (std::size_t k = 0; k < kCycle; ++k) {
        rng.SetState(number);
        grow(rng);
        c.numbers.push_back(number);
        c.draws.push_back(StepsBetween(number, rng.State()));
        c.totalDraws += c.draws.back();
        number = rng.State();
    }
    return c;
}

// The thread's own processor time: on a shared machine the wall clock counts the others.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// One whole cycle of some work, timed.
using Timed = std::function<void()>;

// The best of several rounds for each work, the works timed in turn within each round, so
// that the figures set beside each other saw the same load of the machine.
std::vector<double> BestSeconds(const std::vector<Timed>& works, int rounds = 25) {
    std::vector<double> best(works.size(), 1e9);
    for (int round = 0; round < rounds; ++round)
        for (std::size_t k = 0; k < works.size(); ++k) {
            const double t0 = ThreadSeconds();
            works[k]();
            best[k] = std::min(best[k], ThreadSeconds() - t0);
        }
    return best;
}

// A whole cycle's mazes, one after the other; then the same draws from the bare source.
Timed CycleOfMazes(const Cycle& c, const Grower& grow) {
    return [&c, grow] {
        RandomSource rng;
        for (const std::uint32_t number : c.numbers) {
            rng.SetState(number);
            grow(rng);
        }
    };
}
Timed CycleOfDraws(const Cycle& c) {
    return [&c] {
        RandomSource rng;
        std::int32_t sink = 0;
        for (std::size_t k = 0; k < c.numbers.size(); ++k) {
            rng.SetState(c.numbers[k]);
            for (std::int64_t i = 0; i < c.draws[k]; ++i) sink += rng.NextInt(kSide);
        }
        benchmark::DoNotOptimize(sink);
    };
}

// The rectangle's own generator of a code, into its wall grid.
Grower RectangleGrower(AlgorithmCode code) {
    auto walls = std::make_shared<AAWallExists>(kSide, std::vector<WallCell>(kSide));
    auto path = std::make_shared<SolutionList>();
    return [=](RandomSource& rng) {
        for (auto& row : *walls) row.assign(kSide, WallCell{});
        path->clear();
        GenerateMaze(rng, *walls, *path, code);
        benchmark::DoNotOptimize(path->data());
    };
}

// A generator of the cell graph on the 100 x 100 rectangle's grid of cells.
Grower GridGrower(AlgorithmCode code, std::int32_t mix = 50) {
    auto grid = std::make_shared<const CellGrid>(BuildSquareGrid({kSide, kSide, 1, 1, 0, 0}));
    auto open = std::make_shared<std::vector<std::uint8_t>>();
    auto path = std::make_shared<std::vector<std::int32_t>>();
    return [=](RandomSource& rng) {
        GenerateOnGrid(*grid, {code, mix}, rng, *open, *path);
        benchmark::DoNotOptimize(path->data());
    };
}

// Runs the generator for Google Benchmark's own figure, then times a cycle of it beside
// its floor and, if asked, beside another grower (the rectangle's own backtracking, or
// the same code's generator), in the same rounds; `against` names that ratio's counter.
void Run(benchmark::State& state, const Grower& grow, const Grower* other = nullptr, const char* against = nullptr) {
    const Cycle cycle = CycleOf(grow);
    RandomSource rng;
    std::size_t k = 0;
    for (auto _ : state) {
        rng.SetState(cycle.numbers[k]);
        grow(rng);
        k = (k + 1) % kCycle;
    }
    const Cycle otherCycle = other ? CycleOf(*other) : Cycle{};
    std::vector<Timed> works{CycleOfMazes(cycle, grow), CycleOfDraws(cycle)};
    if (other) works.push_back(CycleOfMazes(otherCycle, *other));
    const std::vector<double> best = BestSeconds(works);
    const double gen = best[0], floor = best[1];
    state.counters["draws"] = double(cycle.totalDraws) / kCycle;
    state.counters["gen_us"] = gen * 1e6 / kCycle;
    state.counters["floor_us"] = floor * 1e6 / kCycle;
    state.counters["x_floor"] = gen / floor;
    if (other) state.counters[against] = gen / best[2];
}

void BM_Generate(benchmark::State& state, AlgorithmCode code) { Run(state, RectangleGrower(code)); }

void BM_GenerateOnGridNew(benchmark::State& state, AlgorithmCode code, std::int32_t mix) {
    const Grower backtracking = RectangleGrower(algBacktracking);
    Run(state, GridGrower(code, mix), &backtracking, "x_backtracking");
}

void BM_GenerateOnGrid(benchmark::State& state, AlgorithmCode code) {
    const Grower own = RectangleGrower(code);
    Run(state, GridGrower(code), &own, "x_rectangle");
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

// The letters of a 100 x 100 grid, two draws each, in one language: the time a language's
// longer table adds to the search for the letter a draw picks.
void BM_LetterGrid(benchmark::State& state) {
    const auto language = LetterLanguage(state.range(0));
    RandomSource rng;
    rng.SetState(kMaze);
    for (auto _ : state)
        for (std::int32_t i = 0; i < kSide * kSide; ++i) benchmark::DoNotOptimize(RandomLetter(rng, language));
    state.SetLabel(LetterLanguageOf(language).name);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Generate, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Generate, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Generate, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, wilson, algWilson, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, aldous_broder, algAldousBroder, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, kruskal, algKruskal, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, eller, algEller, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, growing_tree_0, algGrowingTree, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, growing_tree_50, algGrowingTree, 50)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, growing_tree_100, algGrowingTree, 100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, binary_tree, algBinaryTree, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, sidewinder, algSidewinder, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGridNew, division, algDivision, 0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateOnGrid, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectangleOpenWallsAndPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildRectangleGrid)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LetterGrid)->DenseRange(0, std::int64_t(LetterLanguage::PortugueseBrazil))->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
