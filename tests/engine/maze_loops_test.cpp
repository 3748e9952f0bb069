// Loops opened from a tree's dead ends: the draws after the generator's, how many, the
// shortest way that becomes the solution, and the rectangle's wall grid following them.
#include <gtest/gtest.h>

#include "GeneratedMaze.h"
#include "GridPaths.h"
#include "GrownOnGrid.h"
#include "MazeLoops.h"
#include "MazeSettings.h"
#include "GridMazeExpectations.h"
#include "SquareCells.h"

using namespace pelorin;

TEST(MazeLoops, OpenDeadEndsByHandAfterTheGeneratorsDraws) {
    // Wilson's on 3 x 3 (cells 0 1 2 / 3 4 5 / 6 7 8). Maze 1: the tree 0-3 1-2 2-5 3-4 4-5
    // 4-7 6-7 7-8 in 14 draws; its dead ends, entrance 0 and exit 8 aside, are 1 and 6.
    // Maze 4: 0-3 1-2 1-4 3-4 3-6 5-8 6-7 7-8 in 12 draws, dead ends 2 and 5. Maze 8: 0-1
    // 0-3 2-5 3-4 3-6 4-5 6-7 7-8 in 24 draws, dead ends 1 and 2.
    const CellGrid g = BuildSquareGrid({3, 3, 10, 10, 0, 0});
    const Passages tree1 = {{0, 3}, {1, 2}, {2, 5}, {3, 4}, {4, 5}, {4, 7}, {6, 7}, {7, 8}};
    const struct {
        const char* name;
        std::uint32_t number;
        std::int32_t loops;
        Passages passages;
        int draws;
    } cases[] = {
        {"none", 1, 0, tree1, 14},
        // round(24 x 2 / 100) = 0 picks: no draws.
        {"below one half", 1, 24, tree1, 14},
        // round(25 x 2 / 100) = 1: NextInt(2)=0 picks 1, whose walled neighbours are 0
        // and 4; NextInt(2)=1 opens 1-4.
        {"one half", 1, 25, {{0, 3}, {1, 2}, {1, 4}, {2, 5}, {3, 4}, {4, 5}, {4, 7}, {6, 7}, {7, 8}}, 16},
        // Both: then NextInt(1) picks 6, which opens to its one walled neighbour, 3.
        {"all", 1, 100, {{0, 3}, {1, 2}, {1, 4}, {2, 5}, {3, 4}, {3, 6}, {4, 5}, {4, 7}, {6, 7}, {7, 8}}, 18},
        // NextInt(2)=0 picks 2, which opens to 5; 5 is then no dead end, but still counts
        // as picked (NextInt(1)) and opens to its one walled neighbour, 4.
        {"no longer a dead end", 4, 100,
         {{0, 3}, {1, 2}, {1, 4}, {2, 5}, {3, 4}, {3, 6}, {4, 5}, {5, 8}, {6, 7}, {7, 8}}, 16},
        // NextInt(2)=0 picks 1, NextInt(2)=0 opens 1-2; 2, picked next (NextInt(1)), has
        // no walled neighbour left: no draw, nothing opened.
        {"nothing left to open", 8, 100, {{0, 1}, {0, 3}, {1, 2}, {2, 5}, {3, 4}, {3, 6}, {4, 5}, {6, 7}, {7, 8}},
         27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Grown m = Grow(g, {algWilson, 0, c.loops}, c.number);
        EXPECT_EQ(Joined(g, m.open), c.passages);
        EXPECT_EQ(m.state, After(c.number, c.draws));
        EXPECT_EQ(m.path, ShortestPath(g, m.open));
    }
}

TEST(MazeLoops, OpensTheSettingsShareOfDeadEndsAndSolvesByTheShortestWay) {
    const CellGrid g = BuildSquareGrid({30, 20, 10, 10, 0, 0});
    for (const AlgorithmCode code : {algKruskal, algGrowingTree}) {
        const Grown grown = Grow(g, {code, 50, 0}, 77);
        const std::vector<std::uint8_t>& tree = grown.open;
        std::int32_t deadEnds = 0;
        for (std::int32_t c = 0; c < g.CellCount(); ++c)
            deadEnds += c != g.entrance && c != g.exit && OpenDegree(g, tree, c) == 1;
        for (const std::int32_t percent : {1, 37, 100}) {
            SCOPED_TRACE(testing::Message() << FindAlgorithm(code)->name << ", loops " << percent);
            // The same tree, then the loops' draws.
            std::vector<std::uint8_t> withLoops = tree;
            RandomSource rng;
            rng.SetState(grown.state);
            const std::int32_t picked = OpenLoops(g, percent, rng, withLoops);
            EXPECT_EQ(picked, (percent * deadEnds + 50) / 100);
            const Grown looped = Grow(g, {code, 50, percent}, 77);
            const std::vector<std::uint8_t>& open = looped.open;
            const std::vector<std::int32_t>& path = looped.path;
            for (std::size_t w = 0; w < open.size(); ++w) EXPECT_GE(open[w], tree[w]);
            EXPECT_EQ(Joined(g, open), Joined(g, withLoops));
            // Each picked cell opens a wall, unless an earlier one left it no walled
            // neighbour (the rectangle's corners).
            const auto added = std::int32_t(Joined(g, open).size() - Joined(g, tree).size());
            EXPECT_LE(added, picked);
            EXPECT_GE(added, picked - 4);
            EXPECT_GT(added, 0);
            // The path is a way through open walls of the shortest length.
            const std::vector<std::int32_t> dist = Distances(g, open);
            ASSERT_EQ(std::int32_t(path.size()), dist[std::size_t(g.exit)] + 1);
            EXPECT_EQ(path.front(), g.entrance);
            for (std::size_t k = 1; k < path.size(); ++k) {
                const GridLink* link = g.LinkBetween(path[k - 1], path[k]);
                ASSERT_NE(link, nullptr);
                EXPECT_EQ(open[std::size_t(link->wall)], 1);
            }
        }
    }
}

TEST(MazeLoops, TheRectanglesWallGridAndSolutionFollowTheLoops) {
    // Wilson's maze 4 on 3 x 3 with every dead end opened (above): 2-5 and 5-4 open. Two
    // shortest ways, 0 3 6 7 8 and 0 3 4 5 8; the search from the exit reaches 7 (west)
    // before 5 (north) and keeps it.
    MazeSettings s = DefaultSettings();
    s.W = s.H = 3;
    s.Algorithm = algWilson;
    s.Shape.Loops = 100;
    const GeneratedMaze m = Generate(s, {}, 4);
    EXPECT_EQ(m.PathCells, (std::vector<std::int32_t>{0, 3, 6, 7, 8}));
    EXPECT_EQ(m.Walls[0][2].Down, 1);   // 2-5
    EXPECT_EQ(m.Walls[1][1].Right, 1);  // 4-5
    ASSERT_EQ(m.Solution.size(), 5u);
    EXPECT_EQ(m.Solution.front().X, 2);
    EXPECT_EQ(m.Solution.front().Y, 2);
    EXPECT_EQ(m.Solution[1].X, 1);
    EXPECT_EQ(m.PathIndex[2][0], 3);
    EXPECT_EQ(m.PathIndex[1][1], 0);

    // The rectangle's own generators take their loops after their own draws: their wall
    // grid gains passages, and the solution is the shortest way through it.
    for (const AlgorithmCode code : {algHunt, algBacktracking, algPrim}) {
        SCOPED_TRACE(int(code));
        MazeSettings own = DefaultSettings();
        own.Algorithm = code;
        const GeneratedMaze tree = Generate(own, {}, 2024);
        own.Shape.Loops = 60;
        const GeneratedMaze loops = Generate(own, {}, 2024);
        std::int32_t treeOpen = 0, loopOpen = 0;
        for (std::int32_t y = 0; y < own.H; ++y)
            for (std::int32_t x = 0; x < own.W; ++x) {
                const WallCell t = tree.Walls[std::size_t(y)][std::size_t(x)];
                const WallCell l = loops.Walls[std::size_t(y)][std::size_t(x)];
                EXPECT_GE(l.Right, t.Right);
                EXPECT_GE(l.Down, t.Down);
                treeOpen += t.Right + t.Down;
                loopOpen += l.Right + l.Down;
            }
        EXPECT_GT(loopOpen, treeOpen);
        EXPECT_EQ(loops.PathCells, ShortestPath(*loops.Grid, loops.Open));
        ASSERT_EQ(loops.Solution.size(), loops.PathCells.size());
        EXPECT_EQ(loops.Solution.back().X, 0);
        EXPECT_EQ(loops.Solution.front().X, own.W - 1);
        EXPECT_LE(loops.SolutionLength, tree.SolutionLength);
    }
}
