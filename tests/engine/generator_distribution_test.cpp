// Checks that catch a biased generator: the texture of a uniform spanning tree, each
// spanning tree of a small grid equally often, and the corridors of the row-and-column
// generators.
#include <gtest/gtest.h>

#include <map>

#include "GeneratedMaze.h"
#include "GridPaths.h"
#include "MazeSettings.h"
#include "SquareCells.h"

using namespace pelorin;

namespace {

struct Grown {
    std::vector<std::uint8_t> open;
    std::vector<std::int32_t> path;
};

// Mazes one after another from `first`, each number the state the last one's draws left,
// as "Generate New Maze" takes them.
template <class Each>
void GrowChain(const CellGrid& g, AlgorithmCode code, std::uint32_t first, int count, Each&& each) {
    RandomSource rng;
    rng.SetState(first);
    Grown m;
    for (int i = 0; i < count; ++i) {
        GenerateOnGrid(g, {code}, rng, m.open, m.path);
        each(m);
    }
}

double DeadEndShare(const CellGrid& g, AlgorithmCode code, int mazes) {
    std::int64_t deadEnds = 0;
    GrowChain(g, code, 20240601, mazes, [&](const Grown& m) {
        for (std::int32_t c = 0; c < g.CellCount(); ++c) deadEnds += OpenDegree(g, m.open, c) == 1;
    });
    return 100.0 * double(deadEnds) / (double(mazes) * g.CellCount());
}

}  // namespace

TEST(GeneratorDistribution, UniformTreesHaveTheDeadEndShareOfAUniformSpanningTree) {
    // A uniform spanning tree of a large square grid has 29.4 % dead ends; random
    // Kruskal's, not uniform, about 30.6 %, which the band tells apart.
    const CellGrid g = BuildSquareGrid({100, 100, 10, 10, 0, 0});
    for (const AlgorithmCode code : {algWilson, algAldousBroder}) {
        SCOPED_TRACE(FindAlgorithm(code)->name);
        EXPECT_NEAR(DeadEndShare(g, code, 50), 29.4, 0.3);
    }
    EXPECT_GT(DeadEndShare(g, algKruskal, 50), 29.7);
}

TEST(GeneratorDistribution, UniformTreesGiveEachOfTheSpanningTreesOfThreeByThreeAlike) {
    // 3 x 3 has 192 spanning trees. Over 200,000 mazes each should come 1/192 of the
    // time: chi-square with 191 degrees of freedom stays below 257.2 but once in a
    // thousand. Random Kruskal's favours some trees and goes far beyond.
    const CellGrid g = BuildSquareGrid({3, 3, 10, 10, 0, 0});
    constexpr int kMazes = 200000;
    const auto chiSquare = [&](AlgorithmCode code, std::size_t& kinds) {
        std::map<std::uint32_t, int> seen;
        GrowChain(g, code, 7, kMazes, [&](const Grown& m) {
            std::uint32_t key = 0;
            for (std::size_t w = 0; w < g.walls.size(); ++w) key = key << 1 | m.open[w];
            ++seen[key];
        });
        kinds = seen.size();
        const double expected = double(kMazes) / 192;
        double chi = 0;
        for (const auto& [key, n] : seen) chi += (n - expected) * (n - expected) / expected;
        return chi;
    };
    for (const AlgorithmCode code : {algWilson, algAldousBroder}) {
        SCOPED_TRACE(FindAlgorithm(code)->name);
        std::size_t kinds = 0;
        EXPECT_LT(chiSquare(code, kinds), 257.2);
        EXPECT_EQ(kinds, 192u);
    }
    std::size_t kinds = 0;
    EXPECT_GT(chiSquare(algKruskal, kinds), 1000.0);
}

TEST(GeneratorDistribution, AldousBroderDrawsOnceForEachStepOfItsWalk) {
    // The walk replayed from the same number, one NextInt(neighbours) a step, until every
    // cell is reached: its length is the generator's number of draws, and it carves
    // into each cell where it first arrives.
    const std::uint8_t ring[] = {1, 1, 1, 1, 0, 1, 1, 1, 1};
    CellGrid mask = BuildSquareGrid({3, 3, 10, 10, 0, 0}, ring);
    mask.shape = ShapeKind::Mask;
    for (const CellGrid& g : {BuildSquareGrid({1, 1, 10, 10, 0, 0}), BuildSquareGrid({7, 4, 10, 10, 0, 0}), mask})
        for (const std::uint32_t number : {0u, 99u, 4000000000u}) {
            RandomSource rng;
            rng.SetState(number);
            std::vector<std::uint8_t> open;
            std::vector<std::int32_t> path;
            GenerateOnGrid(g, {algAldousBroder}, rng, open, path);

            RandomSource walk;
            walk.SetState(number);
            std::vector<std::uint8_t> seen(std::size_t(g.CellCount()), 0), carved(g.walls.size(), 0);
            std::int32_t cell = g.entrance, unseen = g.CellCount() - 1, steps = 0;
            seen[std::size_t(cell)] = 1;
            for (; unseen > 0; ++steps) {
                const GridLink& to = g.Links(cell)[std::size_t(walk.NextInt(g.Degree(cell)))];
                if (!seen[std::size_t(to.cell)]) {
                    seen[std::size_t(to.cell)] = 1;
                    carved[std::size_t(to.wall)] = 1;
                    --unseen;
                }
                cell = to.cell;
            }
            EXPECT_EQ(rng.State(), walk.State()) << steps << " steps";
            for (std::size_t w = 0; w < g.walls.size(); ++w) {
                if (g.walls[w].b >= 0) {
                    EXPECT_EQ(open[w], carved[w]);
                }
            }
        }
}

namespace {

// The open walls of the rectangle's square cells by position: east of and south of (c, r).
struct SquareMaze {
    const CellGrid& g;
    std::vector<std::uint8_t> open;
    bool East(std::int32_t c, std::int32_t r) const { return Open(c, r, c + 1, r); }
    bool South(std::int32_t c, std::int32_t r) const { return Open(c, r, c, r + 1); }
    bool Open(std::int32_t c, std::int32_t r, std::int32_t c2, std::int32_t r2) const {
        const GridLink* link = g.LinkBetween(g.CellAtPosition(c, r), g.CellAtPosition(c2, r2));
        return link && open[std::size_t(link->wall)];
    }
};

SquareMaze GrowSquare(const CellGrid& g, AlgorithmCode code, std::uint32_t number) {
    RandomSource rng;
    rng.SetState(number);
    SquareMaze m{g, {}};
    std::vector<std::int32_t> path;
    GenerateOnGrid(g, {code}, rng, m.open, path);
    return m;
}

}  // namespace

TEST(GeneratorDistribution, BinaryTreeMakesTheTopRowAndTheLeftColumnEachOneCorridor) {
    for (const auto& [columns, rows] : {std::pair{1, 1}, {1, 6}, {6, 1}, {2, 2}, {20, 15}}) {
        const CellGrid g = BuildSquareGrid({columns, rows, 10, 10, 0, 0});
        for (const std::uint32_t number : {1u, 31337u}) {
            SCOPED_TRACE(testing::Message() << columns << " x " << rows << ", maze " << number);
            const SquareMaze m = GrowSquare(g, algBinaryTree, number);
            for (std::int32_t c = 0; c + 1 < columns; ++c) EXPECT_TRUE(m.East(c, 0));
            for (std::int32_t r = 0; r + 1 < rows; ++r) EXPECT_TRUE(m.South(0, r));
            // Every other cell opens exactly one way, west or north.
            for (std::int32_t r = 1; r < rows; ++r)
                for (std::int32_t c = 1; c < columns; ++c) EXPECT_NE(m.East(c - 1, r), m.South(c, r - 1));
        }
    }
}

TEST(GeneratorDistribution, SidewinderRunsEachHaveOnePassageNorth) {
    for (const auto& [columns, rows] : {std::pair{1, 6}, {6, 1}, {2, 2}, {20, 15}}) {
        const CellGrid g = BuildSquareGrid({columns, rows, 10, 10, 0, 0});
        for (const std::uint32_t number : {1u, 31337u}) {
            SCOPED_TRACE(testing::Message() << columns << " x " << rows << ", maze " << number);
            const SquareMaze m = GrowSquare(g, algSidewinder, number);
            for (std::int32_t c = 0; c + 1 < columns; ++c) EXPECT_TRUE(m.East(c, 0));
            for (std::int32_t r = 1; r < rows; ++r) {
                std::int32_t runs = 0;
                for (std::int32_t start = 0; start < columns;) {
                    std::int32_t end = start;
                    while (end + 1 < columns && m.East(end, r)) ++end;
                    std::int32_t north = 0;
                    for (std::int32_t c = start; c <= end; ++c) north += m.South(c, r - 1);
                    EXPECT_EQ(north, 1) << "run " << start << " to " << end << " of row " << r;
                    start = end + 1;
                    ++runs;
                }
                // Only the top row is one corridor here, on a row this wide.
                if (columns >= 20) {
                    EXPECT_GT(runs, 1);
                }
            }
        }
    }
}
