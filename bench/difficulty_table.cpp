// The tables of docs/difficulty.md. First, for each shape and generator at the sizes of the
// books' difficulties (easy, medium, hard), the 10th percentile, median and 90th
// percentile of the dead-end share, the walk cost and the difficulty, and the median path
// length, over maze numbers along the chain from #1 as a book takes them. Then the
// evidence of the difficulties' bands: for each difficulty and each algorithm with a
// minimum of its own, the quartiles of the difficulty of the mazes of its size that meet
// its minimum, as many as NUMBERS along the chain. Run it again with
//   build/release/bench/difficulty_table [NUMBERS [THREADS]]
// (NUMBERS 10000 and THREADS 4 unless given); it prints the tables in Markdown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GeneratedMaze.h"
#include "GridCache.h"
#include "MazeStatistics.h"
#include "ShapeTable.h"
#include "SheetSettings.h"

using namespace pelorin;

namespace {

// The columns x rows of a difficulty on shapes of columns and rows (hexagons and triangles
// in a rectangle's outline, a mask with a hole in its middle third); the circle's rings
// that come nearest its cell count.
MazeSettings SizedLike(ShapeKind kind, const DifficultyChoice& d) {
    MazeSettings s = DefaultSettings();
    s.W = d.columns;
    s.H = d.rows;
    s.Shape.Kind = kind;
    if (kind == ShapeKind::Hexagon || kind == ShapeKind::Triangle) s.Shape.Outline = ShapeOutline::Rectangle;
    if (kind == ShapeKind::Mask) {
        auto mask = std::make_shared<ShapeMask>();
        mask->columns = d.columns;
        mask->rows = d.rows;
        for (std::int32_t r = 0; r < d.rows; ++r)
            for (std::int32_t c = 0; c < d.columns; ++c)
                mask->kept.push_back(!(3 * c >= d.columns && 3 * c < 2 * d.columns && 3 * r >= d.rows && 3 * r < 2 * d.rows));
        s.Shape.Mask = mask;
    }
    if (kind == ShapeKind::Circle) {
        const std::int32_t cells = d.columns * d.rows;
        std::int32_t best = 2, bestGap = 1 << 30;
        for (std::int32_t rings = 2; rings <= 60; ++rings) {
            s.Shape.Rings = rings;
            const std::int32_t gap = std::abs(GridFor(s)->CellCount() - cells);
            if (gap < bestGap) best = rings, bestGap = gap;
        }
        s.Shape.Rings = best;
    }
    return s;
}

struct Row {
    std::string shape, generator, size;
    std::int32_t cells = 0;
    double length = 0;
    double share[3]{}, cost[3]{}, difficulty[3]{};
};

// The 10th percentile, the median and the 90th percentile (nearest rank).
void Percentiles(std::vector<double> values, double out[3]) {
    std::sort(values.begin(), values.end());
    const double ranks[3] = {0.1, 0.5, 0.9};
    for (int k = 0; k < 3; ++k)
        out[k] = values[std::min(values.size() - 1, std::size_t(std::ceil(ranks[k] * double(values.size()))) - 1)];
}

// The quartiles of the difficulty of the first `numbers` mazes along the chain from #1
// that meet the difficulty's minimum for the algorithm, and the share that met it.
struct BandRow {
    std::string size, generator;
    std::int32_t minimum = 0;
    double met = 0;
    double quartiles[3]{};
};

BandRow MeasureBand(const DifficultyChoice& d, AlgorithmCode algorithm, std::int32_t numbers) {
    MazeSettings s = DefaultSettings();
    s.W = d.columns;
    s.H = d.rows;
    s.Algorithm = algorithm;
    BandRow row{d.name, FindAlgorithm(algorithm)->name, d.MinimumFor(algorithm)};
    const std::shared_ptr<const CellGrid> grid = BuildGrid(s);
    std::vector<double> difficulty;
    GeneratedMaze maze;
    RandomSource rng;
    std::int64_t tried = 0;
    for (std::int32_t number = 1; std::int32_t(difficulty.size()) < numbers; ++tried) {
        GenerateIntoGrid(maze, grid, GrowthOf(s), DisplayOptions{}, number, rng);
        number = maze.NextMazeNumber();
        if (maze.SolutionLength >= row.minimum) difficulty.push_back(DifficultyOf(maze));
    }
    row.met = double(numbers) / double(tried);
    std::sort(difficulty.begin(), difficulty.end());
    const double ranks[3] = {0.25, 0.5, 0.75};
    for (int k = 0; k < 3; ++k)
        row.quartiles[k] = difficulty[std::min(difficulty.size() - 1,
                                               std::size_t(std::ceil(ranks[k] * double(difficulty.size()))) - 1)];
    return row;
}

Row Measure(const MazeSettings& s, const DifficultyChoice& d, std::int32_t numbers) {
    Row row;
    row.shape = ShapeOf(s.Shape.Kind).name;
    row.generator = FindAlgorithm(s.Algorithm)->name;
    row.size = d.name;
    // A grid of the row's own: the cache keeps only the last few, which the threads share.
    const std::shared_ptr<const CellGrid> grid = BuildGrid(s);
    row.cells = grid->CellCount();
    std::vector<double> share, cost, difficulty, length;
    GeneratedMaze maze;
    RandomSource rng;
    std::int32_t number = 1;
    for (std::int32_t k = 0; k < numbers; ++k) {
        GenerateIntoGrid(maze, grid, GrowthOf(s), DisplayOptions{}, number, rng);
        number = maze.NextMazeNumber();
        const MazeStatistics st = StatisticsOf(maze);
        share.push_back(st.deadEndShare);
        cost.push_back(st.walkCost);
        difficulty.push_back(st.difficulty);
        length.push_back(st.solutionLength);
    }
    Percentiles(share, row.share);
    Percentiles(cost, row.cost);
    Percentiles(difficulty, row.difficulty);
    double lengths[3];
    Percentiles(length, lengths);
    row.length = lengths[1];
    return row;
}

}  // namespace

int main(int argc, char** argv) {
    const std::int32_t numbers = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::int32_t threads = argc > 2 ? std::atoi(argv[2]) : 4;
    if (numbers < 1 || threads < 1) {
        std::fprintf(stderr, "usage: difficulty_table [NUMBERS [THREADS]]\n");
        return 2;
    }
    struct Job {
        MazeSettings settings;
        const DifficultyChoice* size;
        AlgorithmCode band = -1;  // a row of the bands' table: its algorithm
    };
    std::vector<Job> jobs;
    for (const ShapeEntry& shape : ShapeTable())
        for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
            if (!Contains(algorithm.shapes, shape.kind)) continue;
            for (const DifficultyChoice& d : DifficultyTable()) {
                MazeSettings s = SizedLike(shape.kind, d);
                s.Algorithm = algorithm.code;
                jobs.push_back({s, &d});
            }
        }
    const std::size_t shapeRows = jobs.size();
    for (const DifficultyChoice& d : DifficultyTable())
        for (const AlgorithmCode algorithm : {algHunt, algBacktracking, algPrim}) jobs.push_back({{}, &d, algorithm});
    std::vector<Row> rows(shapeRows);
    std::vector<BandRow> bands(jobs.size() - shapeRows);
    std::size_t next = 0;
    std::mutex taking;
    std::vector<std::thread> workers;
    for (std::int32_t t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (;;) {
                std::size_t k;
                {
                    const std::lock_guard<std::mutex> lock(taking);
                    if (next == jobs.size()) return;
                    k = next++;
                }
                if (k < shapeRows)
                    rows[k] = Measure(jobs[k].settings, *jobs[k].size, numbers);
                else
                    bands[k - shapeRows] = MeasureBand(*jobs[k].size, jobs[k].band, numbers);
            }
        });
    for (std::thread& w : workers) w.join();

    std::printf("%d maze numbers along the chain from #1 for each row; each cell: 10th percentile / median / "
                "90th percentile.\n\n",
                numbers);
    std::printf("| shape | generator | size | cells | median L | dead-end share | walk cost | difficulty |\n");
    std::printf("|---|---|---|---:|---:|---|---|---|\n");
    for (const Row& r : rows)
        std::printf("| %s | %s | %s | %d | %.0f | %.2f / %.2f / %.2f | %.0f / %.0f / %.0f | %.1f / %.1f / %.1f |\n",
                    r.shape.c_str(), r.generator.c_str(), r.size.c_str(), r.cells, r.length, r.share[0], r.share[1],
                    r.share[2], r.cost[0], r.cost[1], r.cost[2], r.difficulty[0], r.difficulty[1], r.difficulty[2]);

    std::printf("\nThe bands: the first %d mazes along the chain from #1 that meet the difficulty's minimum, on the "
                "rectangle of its size; their difficulty's quartiles (25th percentile / median / 75th percentile).\n\n",
                numbers);
    std::printf("| difficulty | algorithm | minimum | numbers that met it | difficulty quartiles |\n");
    std::printf("|---|---|---:|---:|---|\n");
    for (const BandRow& b : bands)
        std::printf("| %s | %s | %d | %.0f%% | %.1f / %.1f / %.1f |\n", b.size.c_str(), b.generator.c_str(), b.minimum,
                    100 * b.met, b.quartiles[0], b.quartiles[1], b.quartiles[2]);
    return 0;
}
