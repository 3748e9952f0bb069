#pragma once
// Mazes grown on a grid straight from a maze number, and what tests read of them: the
// cells each open wall joins, and the state a number of draws leaves.
#include <cstdint>
#include <utility>
#include <vector>

#include "CellGrid.h"
#include "GeneratedMaze.h"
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

// The state after `draws` draws from `number`, by the random source's rule (state = state x
// 134775813 + 1) written out here, not by RandomSource itself.
inline std::uint32_t After(std::uint32_t number, int draws) {
    while (draws-- > 0) number = number * 134775813u + 1u;
    return number;
}
