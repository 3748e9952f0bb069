#pragma once
// Mazes grown on a grid straight from a maze number, and what tests read of them: the
// cells each open wall joins, and the state a number of draws leaves.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "CellGrid.h"
#include "GeneratedMaze.h"
#include "GraphGenerators.h"
#include "Random.h"

struct Grown {
    std::vector<std::uint8_t> open;
    std::vector<std::int32_t> path;
    std::uint32_t state;  // the source's state after the draws
};

inline Grown Grow(const pelorin::CellGrid& g, const pelorin::GrowthChoice& growth, std::uint32_t mazeNumber) {
    pelorin::RandomSource rng;
    rng.SetState(mazeNumber);
    Grown out;
    pelorin::GenerateOnGrid(g, growth, rng, out.open, out.path);
    out.state = rng.State();
    return out;
}

// The cells joined by the open walls between cells, in the order the walls come.
using Passages = std::vector<std::pair<std::int32_t, std::int32_t>>;
inline Passages Joined(const pelorin::CellGrid& g, const std::vector<std::uint8_t>& open) {
    Passages joined;
    for (std::size_t w = 0; w < g.walls.size(); ++w)
        if (open[w] && g.walls[w].b >= 0) joined.push_back({g.walls[w].a, g.walls[w].b});
    return joined;
}

// The kept positions of a mask of columns x rows with a hole at every third position of
// every third row (columns and rows 1, 4, 7, ...): each hole alone, so the cells stay one
// piece, and cells beside a hole have fewer than four neighbours.
inline std::vector<std::uint8_t> KeptAroundHoles(std::int32_t columns, std::int32_t rows) {
    std::vector<std::uint8_t> kept(std::size_t(columns) * std::size_t(rows), 1);
    for (std::size_t at = 0; at < kept.size(); ++at)
        if (at % std::size_t(columns) % 3 == 1 && at / std::size_t(columns) % 3 == 1) kept[at] = 0;
    return kept;
}

// The state after `draws` draws from `number`, by the random source's rule (state = state x
// 134775813 + 1) written out here, not by RandomSource itself.
inline std::uint32_t After(std::uint32_t number, int draws) {
    while (draws-- > 0) number = number * 134775813u + 1u;
    return number;
}

// Two ways of one generator, which must grow the same tree from the same draws: the open
// walls, the path and the state each leaves, from `number`.
inline void ExpectSameGrowth(const pelorin::CellGrid& g, pelorin::GridGenerator one, pelorin::GridGenerator other,
                             std::uint32_t number, std::int32_t mix = 0) {
    pelorin::RandomSource oneSource, otherSource;
    oneSource.SetState(number);
    otherSource.SetState(number);
    std::vector<std::uint8_t> oneOpen(std::size_t(g.WallCount()), 0), otherOpen = oneOpen;
    std::vector<std::int32_t> onePath, otherPath;
    one(g, oneSource, oneOpen, onePath, mix);
    other(g, otherSource, otherOpen, otherPath, mix);
    ASSERT_EQ(oneOpen, otherOpen) << number;
    ASSERT_EQ(onePath, otherPath) << number;
    ASSERT_EQ(oneSource.State(), otherSource.State()) << number;
}
