// The measures of a maze: small mazes made by hand with every figure worked out, the walk
// cost against a direct solve and a simulated walk on mazes of every shape, and the
// difficulty telling apart mazes of one size and path length.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "Difficulty.h"
#include "GeneratedMaze.h"
#include "GridCache.h"
#include "GridPaths.h"
#include "MazeStatistics.h"
#include "ShapeSettingsFor.h"
#include "SquareCells.h"
#include "TinyRingGrid.h"
#include "WalkCost.h"

using namespace pelorin;
using namespace shape_test;

namespace {

using Passages = std::vector<std::pair<std::int32_t, std::int32_t>>;

// A maze on a columns x rows lattice of square cells (numbered row by row, entrance 0 at
// the top left, exit at the bottom right) with the passages given open.
struct HandMaze {
    CellGrid grid;
    std::vector<std::uint8_t> open;
};

HandMaze SquareMaze(std::int32_t columns, std::int32_t rows, const Passages& passages) {
    HandMaze m{BuildSquareGrid({columns, rows, 10, 10, 0, 0}), {}};
    m.open.assign(m.grid.walls.size(), 0);
    for (const auto& [a, b] : passages) {
        const GridLink* link = m.grid.LinkBetween(a, b);
        EXPECT_NE(link, nullptr) << a << "-" << b;
        if (link) m.open[std::size_t(link->wall)] = 1;
    }
    m.open[std::size_t(m.grid.entranceWall)] = 1;
    m.open[std::size_t(m.grid.exitWall)] = 1;
    return m;
}

// A corridor of cells `from`, `from + step`, ... `to`.
void AddCorridor(Passages& passages, std::int32_t from, std::int32_t to, std::int32_t step) {
    for (std::int32_t c = from; c != to; c += step) passages.push_back({c, c + step});
}

struct Expected {
    std::int32_t cells, passages, length;
    double coverage;
    std::int32_t deadEnds;
    double deadEndShare;
    std::vector<std::int32_t> depths;
    double meanDepth;
    std::int32_t decisionPoints, branches, turns;
    bool loops;
    double walkCost;
};

void ExpectStatistics(const MazeStatistics& st, const Expected& e) {
    EXPECT_EQ(st.cells, e.cells);
    EXPECT_EQ(st.passages, e.passages);
    EXPECT_EQ(st.solutionLength, e.length);
    EXPECT_DOUBLE_EQ(st.coverage, e.coverage);
    EXPECT_EQ(st.deadEnds, e.deadEnds);
    EXPECT_DOUBLE_EQ(st.deadEndShare, e.deadEndShare);
    EXPECT_EQ(st.deadEndDepths, e.depths);
    EXPECT_DOUBLE_EQ(st.meanDeadEndDepth, e.meanDepth);
    EXPECT_EQ(st.decisionPoints, e.decisionPoints);
    EXPECT_EQ(st.branches, e.branches);
    EXPECT_EQ(st.turns, e.turns);
    EXPECT_EQ(st.loops, e.loops);
    EXPECT_NEAR(st.walkCost, e.walkCost, 1e-9 * e.walkCost);
    EXPECT_EQ(st.difficulty, DifficultyOf(e.walkCost, e.length));
}

// The expected steps from the entrance to the exit, by Gaussian elimination of the whole
// system h(v) - (the mean of h over v's neighbours) = 1, h(exit) = 0.
double DenseWalkCost(const CellGrid& g, const std::vector<std::uint8_t>& open) {
    const auto n = std::size_t(g.CellCount());
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
    for (std::size_t v = 0; v < n; ++v) {
        a[v][v] = 1;
        if (std::int32_t(v) == g.exit) continue;
        const double degree = OpenDegree(g, open, std::int32_t(v));
        if (degree == 0) continue;  // never reached from the entrance
        a[v][n] = 1;
        for (const GridLink& l : g.Links(std::int32_t(v)))
            if (open[std::size_t(l.wall)]) a[v][std::size_t(l.cell)] -= 1 / degree;
    }
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c])) pivot = r;
        std::swap(a[c], a[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == c || a[r][c] == 0) continue;
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
        }
    }
    return a[std::size_t(g.entrance)][n] / a[std::size_t(g.entrance)][std::size_t(g.entrance)];
}

// The mean steps of `walks` walks from the entrance to the exit, and its standard error.
std::pair<double, double> SimulatedWalkCost(const CellGrid& g, const std::vector<std::uint8_t>& open, int walks) {
    std::mt19937 random(2024);
    std::vector<std::int32_t> ways;
    double sum = 0, squares = 0;
    for (int w = 0; w < walks; ++w) {
        double steps = 0;
        for (std::int32_t c = g.entrance; c != g.exit; ++steps) {
            ways.clear();
            for (const GridLink& l : g.Links(c))
                if (open[std::size_t(l.wall)]) ways.push_back(l.cell);
            c = ways[std::uniform_int_distribution<std::size_t>(0, ways.size() - 1)(random)];
        }
        sum += steps;
        squares += steps * steps;
    }
    const double mean = sum / walks;
    return {mean, std::sqrt((squares / walks - mean * mean) / walks)};
}

}  // namespace

TEST(MazeStatistics, CorridorsStraightAndWinding) {
    // 0 1 2 3 4: one corridor; its walk cost is (L - 1)^2.
    Passages straight;
    AddCorridor(straight, 0, 4, 1);
    const HandMaze line = SquareMaze(5, 1, straight);
    ExpectStatistics(StatisticsOf(line.grid, line.open), {5, 4, 5, 1.0, 0, 0.0, {}, 0, 0, 0, 0, false, 16});
    EXPECT_EQ(StatisticsOf(line.grid, line.open).difficulty, 0);

    // 0 1 2 / 5 4 3 / 6 7 8 wound through a 3 x 3 lattice: east, east, south, west, west,
    // south, east, east turns four times.
    const HandMaze snake = SquareMaze(3, 3, {{0, 1}, {1, 2}, {2, 5}, {5, 4}, {4, 3}, {3, 6}, {6, 7}, {7, 8}});
    ExpectStatistics(StatisticsOf(snake.grid, snake.open), {9, 8, 9, 1.0, 0, 0.0, {}, 0, 0, 0, 4, false, 64});
}

TEST(MazeStatistics, CombWithTeethOfTwoDepths) {
    //  0  1  2  3       the path 0-1-2-3-7-11 (L = 6) runs east and turns south once;
    //  4  5  6  7       teeth 0-4-8 and 1-5-9 (depth 2), 2-6 (depth 1) and 10 off the exit
    //  8  9 10 11       (depth 1): dead ends 8, 9, 6, 10.
    const HandMaze comb = SquareMaze(
        4, 3, {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {7, 11}, {0, 4}, {4, 8}, {1, 5}, {5, 9}, {2, 6}, {10, 11}});
    // The entrance (deg 2) and cells 1 and 2 (deg 3) offer a branch each. With the exit as
    // the root, the subtrees of 0, 1, 2, 3, 7 hold 3, 6, 8, 9, 10 cells: the walk cost is
    // 5 + 11 + 15 + 17 + 19 = 67 = (L - 1)^2 + 2 x (2 x 5 + 2 x 4 + 1 x 3).
    ExpectStatistics(StatisticsOf(comb.grid, comb.open),
                     {12, 11, 6, 0.5, 4, 4.0 / 12, {2, 2}, 1.5, 3, 3, 1, false, 67});
}

TEST(MazeStatistics, StarOfFourArms) {
    //  0 1 2     the path 0-1-4-5-8 (east, south, east, south: three turns); cell 4 has
    //  3 4 5     four open walls (two branches), cell 1 three (one); dead ends 2 and 7
    //  6 7 8     next to the path, 6 behind 3 (depth 2).
    const HandMaze star = SquareMaze(3, 3, {{0, 1}, {1, 2}, {1, 4}, {4, 3}, {3, 6}, {4, 7}, {4, 5}, {5, 8}});
    // Subtrees towards the exit: 0: 1, 1: 3, 4: 7, 5: 8 cells; 1 + 5 + 13 + 15 = 34.
    ExpectStatistics(StatisticsOf(star.grid, star.open),
                     {9, 8, 5, 5.0 / 9, 3, 3.0 / 9, {2, 1}, 4.0 / 3, 2, 3, 3, false, 34});
}

TEST(MazeStatistics, LoopWithADeadEnd) {
    //  0 1 2     the loop 0-1-4-3-0, then 4-5 to the exit and 2 off cell 1. The shortest
    //  3 4 5     path, as the breadth-first search from the exit keeps it, is 0-3-4-5.
    const HandMaze loop = SquareMaze(3, 2, {{0, 1}, {1, 4}, {4, 3}, {3, 0}, {4, 5}, {1, 2}});
    EXPECT_EQ(ShortestPath(loop.grid, loop.open), (std::vector<std::int32_t>{0, 3, 4, 5}));
    // h0 = 1 + (h1 + h3) / 2, h1 = 1 + (h0 + h2 + h4) / 3, h2 = 1 + h1, h3 = 1 + (h0 + h4) / 2,
    // h4 = 1 + (h1 + h3) / 3: h = 16, 31/2, 33/2, 29/2, 11.
    ExpectStatistics(StatisticsOf(loop.grid, loop.open), {6, 6, 4, 4.0 / 6, 1, 1.0 / 6, {1}, 1, 2, 2, 1, true, 16});
    EXPECT_NEAR(SolvedWalkCost(loop.grid, loop.open), 16, 1e-12);
}

TEST(MazeStatistics, OnRingsAStepAlongARingAndOneBetweenRingsDiffer) {
    // The tiny ring: entrance 1, clockwise to 2, in to the centre (the exit); 3 off the
    // centre is a dead end of depth 1.
    const CellGrid g = TinyRingGrid();
    std::vector<std::uint8_t> open(g.walls.size(), 0);
    for (const int wall : {6, 3, 1, 2}) open[std::size_t(wall)] = 1;
    ExpectStatistics(StatisticsOf(g, open), {4, 3, 3, 0.75, 1, 0.25, {1}, 1, 0, 0, 1, false, 4});
}

TEST(MazeStatistics, OneCellAndNoWayOut) {
    const HandMaze one = SquareMaze(1, 1, {});
    ExpectStatistics(StatisticsOf(one.grid, one.open), {1, 0, 1, 1.0, 0, 0.0, {}, 0, 0, 0, 0, false, 0});
    // Two cells with the wall between them closed: no path, no walk.
    const HandMaze walled = SquareMaze(2, 1, {});
    ExpectStatistics(StatisticsOf(walled.grid, walled.open), {2, 0, 0, 0.0, 0, 0.0, {}, 0, 0, 0, 0, false, 0});
}

TEST(MazeStatistics, GeneratedMazeGivesItsOwnGridOpenWallsAndPath) {
    MazeSettings s = DefaultSettings();
    s.W = 12;
    s.H = 9;
    const GeneratedMaze maze = Generate(s, DisplayOptions{}, 815);
    const MazeStatistics st = StatisticsOf(maze);
    EXPECT_EQ(st.cells, 108);
    EXPECT_EQ(st.passages, 107);
    EXPECT_EQ(st.solutionLength, maze.SolutionLength);
    EXPECT_EQ(st.walkCost, double(TreeWalkCost(*maze.Grid, maze.Open, maze.PathCells)));
    EXPECT_EQ(DifficultyOf(maze), st.difficulty);
    EXPECT_EQ(StatisticsOf(GeneratedMaze{}).cells, 0);
}

TEST(WalkCost, MatchesADirectSolveOnMazesOfEveryShapeAndGenerator) {
    MazeSettings rectangle = DefaultSettings();
    rectangle.W = 8;
    rectangle.H = 7;
    const MazeSettings shapes[] = {rectangle, MaskWithHole(8, 7), Circle(3), Polygon(ShapeKind::Hexagon, 4),
                                   Polygon(ShapeKind::Triangle, 6)};
    for (MazeSettings s : shapes)
        for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
            if (!Contains(algorithm.shapes, s.Shape.Kind)) continue;
            s.Algorithm = algorithm.code;
            for (const std::int32_t loops : {0, 50})
                for (const std::int32_t number : {1, -77, 2024}) {
                    s.Shape.Loops = loops;
                    SCOPED_TRACE(testing::Message() << int(s.Shape.Kind) << " " << algorithm.name << " loops " << loops
                                                    << " #" << number);
                    const GeneratedMaze maze = Generate(s, DisplayOptions{}, number);
                    const CellGrid& g = *maze.Grid;
                    const double direct = DenseWalkCost(g, maze.Open);
                    const double cost = WalkCost(g, maze.Open, maze.PathCells);
                    EXPECT_NEAR(cost, direct, 1e-9 * direct);
                    EXPECT_NEAR(SolvedWalkCost(g, maze.Open), direct, 1e-9 * direct);
                    if (!HasLoops(g, maze.Open)) {
                        EXPECT_EQ(loops, 0);
                        EXPECT_EQ(double(TreeWalkCost(g, maze.Open, maze.PathCells)), std::round(direct));
                    }
                    // A walk is never shorter than the path.
                    EXPECT_GE(cost, double(maze.SolutionLength - 1));
                }
        }
}

TEST(WalkCost, IsTheMeanOfLongSimulatedWalksWithLoops) {
    MazeSettings rectangle = DefaultSettings();
    rectangle.W = 5;
    rectangle.H = 4;
    for (MazeSettings s : {rectangle, Circle(2), Polygon(ShapeKind::Hexagon, 2), Polygon(ShapeKind::Triangle, 3)}) {
        s.Shape.Loops = 100;
        s.Algorithm = algWilson;
        SCOPED_TRACE(int(s.Shape.Kind));
        const GeneratedMaze maze = Generate(s, DisplayOptions{}, 31);
        ASSERT_TRUE(HasLoops(*maze.Grid, maze.Open));
        const auto [mean, error] = SimulatedWalkCost(*maze.Grid, maze.Open, 8000);
        EXPECT_NEAR(WalkCost(*maze.Grid, maze.Open, maze.PathCells), mean, 4 * error);
    }
}

TEST(Difficulty, TwoMazesOfOneSizeAndPathLengthFourfoldApartInWalkCostAreTwoPointsApart) {
    // 7 x 5 cells, the path along the top row and down the right column (L = 11), the 24
    // other cells in one piece hanging off the exit (easy) or off the entrance (hard).
    //   0  1  2  3  4  5  6
    //   7  8  9 10 11 12 13
    //  14 15 16 17 18 19 20
    //  21 22 23 24 25 26 27
    //  28 29 30 31 32 33 34
    Passages path;
    AddCorridor(path, 0, 6, 1);
    AddCorridor(path, 6, 34, 7);
    Passages easy = path, hard = path;
    AddCorridor(easy, 34, 28, -1);  // the bottom row west from the exit, up column 0, rows east
    AddCorridor(easy, 28, 7, -7);
    for (const std::int32_t row : {7, 14, 21}) AddCorridor(easy, row, row + 5, 1);
    AddCorridor(hard, 0, 28, 7);  // column 0 down from the entrance, rows east from it
    for (const std::int32_t row : {7, 14, 21, 28}) AddCorridor(hard, row, row + 5, 1);
    const HandMaze a = SquareMaze(7, 5, easy), b = SquareMaze(7, 5, hard);
    const MazeStatistics sa = StatisticsOf(a.grid, a.open), sb = StatisticsOf(b.grid, b.open);
    ASSERT_EQ(sa.passages, 34);
    ASSERT_EQ(sb.passages, 34);
    ASSERT_EQ(sa.solutionLength, 11);
    ASSERT_EQ(sb.solutionLength, 11);
    EXPECT_EQ(sa.walkCost, 100);                 // a corridor's: nothing hangs before the exit
    EXPECT_EQ(sb.walkCost, 100 + 2 * 24 * 10);  // each of 24 cells costs 2 x 10 more
    EXPECT_GE(sb.walkCost, 4 * sa.walkCost);
    EXPECT_GE(sb.difficulty, sa.difficulty + 2);
}

TEST(Difficulty, GeneratedMazesOfOneSizeAndPathLengthFourfoldApartAreTwoPointsApart) {
    // Every pair among 400 mazes of each generator that share their path length.
    MazeSettings s = DefaultSettings();
    s.W = 12;
    s.H = 10;
    std::int32_t pairs = 0;
    for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
        s.Algorithm = algorithm.code;
        std::vector<std::pair<std::int32_t, MazeStatistics>> mazes;
        for (std::int32_t number = 0; number < 400; ++number) {
            const GeneratedMaze maze = Generate(s, DisplayOptions{}, number);
            mazes.push_back({number, StatisticsOf(maze)});
        }
        for (const auto& [n1, a] : mazes)
            for (const auto& [n2, b] : mazes)
                if (a.solutionLength == b.solutionLength && b.walkCost >= 4 * a.walkCost) {
                    ++pairs;
                    EXPECT_GE(b.difficulty, a.difficulty + 2) << algorithm.name << " #" << n1 << " #" << n2;
                }
    }
    EXPECT_GT(pairs, 0);
}

TEST(Difficulty, FormulaOnItsBounds) {
    EXPECT_EQ(DifficultyOf(0, 0), 0);
    EXPECT_EQ(DifficultyOf(0, 1), 0);
    EXPECT_EQ(DifficultyOf(81, 10), 0);     // a corridor
    EXPECT_EQ(DifficultyOf(80, 10), 0);     // below a corridor's (a maze with loops): 0, not less
    EXPECT_GT(DifficultyOf(90, 10), 0);
    EXPECT_EQ(DifficultyOf(81 * DifficultyRatioAtTop, 10), HighestDifficulty);
    EXPECT_EQ(DifficultyOf(81 * DifficultyRatioAtTop * 4, 10), HighestDifficulty);
    EXPECT_LT(DifficultyOf(81 * DifficultyRatioAtTop / 2, 10), HighestDifficulty);
    // Tenths: the figure is rounded once, so the book and the label agree.
    const double d = DifficultyOf(1000, 10);
    EXPECT_EQ(d, DifficultyTenths(d) / 10.0);
}

TEST(Difficulty, HighestPossibleIsABoundOfGeneratedMazes) {
    MazeSettings s = DefaultSettings();
    s.W = 6;
    s.H = 5;
    for (const std::int32_t loops : {0, 100})
        for (const AlgorithmEntry& algorithm : AlgorithmTable()) {
            s.Algorithm = algorithm.code;
            s.Shape.Loops = loops;
            for (std::int32_t number = 0; number < 50; ++number) {
                const GeneratedMaze maze = Generate(s, DisplayOptions{}, number);
                const MazeStatistics st = StatisticsOf(maze);
                EXPECT_LE(st.difficulty, HighestPossibleDifficulty(st.passages, st.solutionLength));
                EXPECT_LE(st.difficulty, HighestPossibleDifficulty(49 /* inner walls */, 10));
            }
        }
    EXPECT_EQ(HighestPossibleDifficulty(100, 1), 0);
}

TEST(Difficulty, StarsAndText) {
    const struct {
        double difficulty;
        std::int32_t stars;
        const char* line;
        const char* text;
    } cases[] = {
        {0, 1, "\u2605\u2606\u2606\u2606\u2606", "0.0"},  {1.9, 1, "\u2605\u2606\u2606\u2606\u2606", "1.9"},
        {2, 2, "\u2605\u2605\u2606\u2606\u2606", "2.0"},  {5.5, 3, "\u2605\u2605\u2605\u2606\u2606", "5.5"},
        {7.9, 4, "\u2605\u2605\u2605\u2605\u2606", "7.9"}, {8, 5, "\u2605\u2605\u2605\u2605\u2605", "8.0"},
        {10, 5, "\u2605\u2605\u2605\u2605\u2605", "10.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DifficultyStars(c.difficulty), c.stars) << c.difficulty;
        EXPECT_EQ(DifficultyStarLine(c.difficulty), c.line) << c.difficulty;
        EXPECT_EQ(DifficultyText(c.difficulty), c.text) << c.difficulty;
    }
}

TEST(MazeStatistics, TextsInTheirOrderWithTheirKeys) {
    const HandMaze comb = SquareMaze(
        4, 3, {{0, 1}, {1, 2}, {2, 3}, {3, 7}, {7, 11}, {0, 4}, {4, 8}, {1, 5}, {5, 9}, {2, 6}, {10, 11}});
    const MazeStatistics st = StatisticsOf(comb.grid, comb.open);
    std::string lines;
    for (const StatisticText& t : StatisticTexts(st)) lines += std::string(t.key) + ": " + t.value + "\n";
    EXPECT_EQ(lines, "cells: 12\npassages: 11\nsolution_length: 6\ncoverage: 0.5000\ndead_ends: 4\n"
                     "dead_end_share: 0.3333\ndead_end_depths: 1:2 2:2\ndead_end_depth_mean: 1.50\n"
                     "decision_points: 3\nbranches: 3\nturns: 1\nloops: no\nwalk_cost: 67\ndifficulty: " +
                         DifficultyText(st.difficulty) + "\ndifficulty_stars: " + DifficultyStarLine(st.difficulty) +
                         "\n");
    const HandMaze loop = SquareMaze(3, 2, {{0, 1}, {1, 4}, {4, 3}, {3, 0}, {4, 5}, {1, 2}});
    for (const StatisticText& t : StatisticTexts(StatisticsOf(loop.grid, loop.open))) {
        if (std::string(t.key) == "walk_cost") {
            EXPECT_EQ(t.value, "16.00");
        }
        if (std::string(t.key) == "loops") {
            EXPECT_EQ(t.value, "yes");
        }
    }
}
