#include "DisjointSets.h"
#include "GraphGenerators.h"
#include "StatesAhead.h"

namespace pelorin {

void KruskalOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                   std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    // The walls between two cells, compact, so the shuffle's random picks stay in cache.
    struct InnerWall {
        std::int32_t a, b, wall;
    };
    std::vector<InnerWall> inner(g.walls.size());
    std::size_t m = 0;
    for (std::size_t w = 0; w < g.walls.size(); ++w) {
        inner[m] = {g.walls[w].a, g.walls[w].b, std::int32_t(w)};
        m += g.walls[w].b >= 0;
    }
    DisjointSets sets(n);
    StatesAhead draws(rng);
    // A shuffle taken only as far as it is needed: each draw brings the next wall forward.
    // Whether a wall joins two sets is as random as the shuffle, so it is not branched on.
    const auto count = std::int32_t(m);
    for (std::int32_t i = 0, joined = 1; joined < n && i < count; ++i) {
        std::swap(inner[std::size_t(i)], inner[std::size_t(i + draws.NextInt(count - i))]);
        const InnerWall& w = inner[std::size_t(i)];
        const bool joins = sets.Join(w.a, w.b);
        open[std::size_t(w.wall)] = std::uint8_t(joins);
        joined += joins;
    }
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
