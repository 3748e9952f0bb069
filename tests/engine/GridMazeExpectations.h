#pragma once
// What tests check of a maze on any grid, by searches of their own: the steps from the
// entrance to each cell, and what a maze grown as a tree must be whatever the generator.
#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "CellGrid.h"
#include "GridPaths.h"

// Steps from the entrance to every cell through open walls; -1 where none leads.
inline std::vector<std::int32_t> Distances(const pelorin::CellGrid& g, const std::vector<std::uint8_t>& open) {
    std::vector<std::int32_t> dist(std::size_t(g.CellCount()), -1);
    std::vector<std::int32_t> queue{g.entrance};
    dist[std::size_t(g.entrance)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head)
        for (const pelorin::GridLink& l : g.Links(queue[head]))
            if (open[std::size_t(l.wall)] && dist[std::size_t(l.cell)] < 0) {
                dist[std::size_t(l.cell)] = dist[std::size_t(queue[head])] + 1;
                queue.push_back(l.cell);
            }
    return dist;
}

// N - 1 passages that reach every cell make a spanning tree, whose one way is the path;
// of the outer walls only the entrance and the exit are open. Call it in
// ASSERT_NO_FATAL_FAILURE: it stops at an empty path or a step between cells that do not
// touch.
inline void ExpectSpanningTreeWithPath(const pelorin::CellGrid& g, const std::vector<std::uint8_t>& open,
                                       const std::vector<std::int32_t>& path) {
    std::int32_t passages = 0, outerOpen = 0;
    for (std::size_t w = 0; w < g.walls.size(); ++w) {
        passages += g.walls[w].b >= 0 && open[w];
        outerOpen += g.walls[w].b < 0 && open[w];
    }
    EXPECT_EQ(passages, g.CellCount() - 1);
    const std::vector<std::int32_t> dist = Distances(g, open);
    EXPECT_EQ(std::count_if(dist.begin(), dist.end(), [](std::int32_t d) { return d >= 0; }), g.CellCount());
    EXPECT_EQ(open[std::size_t(g.entranceWall)], 1);
    if (g.exitWall >= 0) {
        EXPECT_EQ(open[std::size_t(g.exitWall)], 1);
    }
    EXPECT_EQ(outerOpen, g.exitWall >= 0 ? 2 : 1);
    // The path: entrance to exit, each step through an open wall, the one way of the tree.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), g.entrance);
    EXPECT_EQ(path.back(), g.exit);
    for (std::size_t k = 1; k < path.size(); ++k) {
        const pelorin::GridLink* step = g.LinkBetween(path[k - 1], path[k]);
        ASSERT_NE(step, nullptr) << k;
        EXPECT_TRUE(open[std::size_t(step->wall)]) << k;
    }
    EXPECT_EQ(path, pelorin::ShortestPath(g, open));
}
