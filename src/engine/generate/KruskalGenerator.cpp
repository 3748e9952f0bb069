#include "DisjointSets.h"
#include "GraphGenerators.h"

namespace pelorin {

void KruskalOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                   std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    // The walls between two cells, compact, so the shuffle's random picks stay in cache.
    struct InnerWall {
        std::int32_t a, b, wall;
    };
    std::vector<InnerWall> inner;
    inner.reserve(g.walls.size());
    for (std::size_t w = 0; w < g.walls.size(); ++w)
        if (g.walls[w].b >= 0) inner.push_back({g.walls[w].a, g.walls[w].b, std::int32_t(w)});
    DisjointSets sets(n);
    // A shuffle taken only as far as it is needed: each draw brings the next wall forward.
    const std::int32_t m = std::int32_t(inner.size());
    for (std::int32_t i = 0, joined = 1; joined < n && i < m; ++i) {
        std::swap(inner[std::size_t(i)], inner[std::size_t(i + rng.NextInt(m - i))]);
        const InnerWall& w = inner[std::size_t(i)];
        if (sets.Join(w.a, w.b)) {
            open[std::size_t(w.wall)] = 1;
            ++joined;
        }
    }
    AppendOpenPath(g, open, path);
}

}  // namespace pelorin
