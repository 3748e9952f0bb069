// The measures of 100 x 100 mazes (10,000 cells). Statistics: everything StatisticsOf
// computes for a maze without loops (linear in the cells: the walk cost counted on the
// tree), per generator. SolveWithLoops: the walk cost's sparse solve alone on a maze whose
// dead ends are opened into loops at the given percent (0: the solve on the tree itself,
// beside the count it replaces). Each runs over a cycle of successive maze numbers, a new
// maze every iteration, grown before the timing starts.
#include <benchmark/benchmark.h>

#include <vector>

#include "GeneratedMaze.h"
#include "MazeStatistics.h"
#include "WalkCost.h"

using namespace pelorin;

namespace {

constexpr std::int32_t kMaze = 123456789;
constexpr std::int32_t kSide = 100;
constexpr std::size_t kCycle = 8;

std::vector<GeneratedMaze> MazesOf(AlgorithmCode algorithm, std::int32_t loops) {
    MazeSettings s = DefaultSettings();
    s.W = s.H = kSide;
    s.Algorithm = algorithm;
    s.Shape.Loops = loops;
    std::vector<GeneratedMaze> mazes(kCycle);
    std::int32_t number = kMaze;
    for (GeneratedMaze& maze : mazes) {
        maze = Generate(s, DisplayOptions{}, number);
        number = maze.NextMazeNumber();
    }
    return mazes;
}

void Statistics(benchmark::State& state, AlgorithmCode algorithm) {
    const std::vector<GeneratedMaze> mazes = MazesOf(algorithm, 0);
    std::size_t k = 0;
    for (auto _ : state) {
        const MazeStatistics st = StatisticsOf(mazes[k++ % kCycle]);
        benchmark::DoNotOptimize(st.difficulty);
    }
}

void SolveWithLoops(benchmark::State& state) {
    const std::vector<GeneratedMaze> mazes = MazesOf(algWilson, std::int32_t(state.range(0)));
    std::size_t k = 0;
    for (auto _ : state) {
        const GeneratedMaze& maze = mazes[k++ % kCycle];
        benchmark::DoNotOptimize(SolvedWalkCost(*maze.Grid, maze.Open));
    }
}

}  // namespace

BENCHMARK_CAPTURE(Statistics, hunt, algHunt)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Statistics, backtracking, algBacktracking)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Statistics, prim, algPrim)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Statistics, wilson, algWilson)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolveWithLoops)->Arg(0)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
