#include "MazeLoops.h"

#include <utility>

#include "GridPaths.h"

namespace pelorin {

std::int32_t OpenLoops(const CellGrid& g, std::int32_t percent, RandomSource& rng, std::vector<std::uint8_t>& open) {
    if (percent <= 0) return 0;
    std::vector<std::int32_t> deadEnds;
    for (std::int32_t c = 0; c < g.CellCount(); ++c)
        if (c != g.entrance && c != g.exit && OpenDegree(g, open, c) == 1) deadEnds.push_back(c);
    const auto count = std::int32_t(deadEnds.size());
    const std::int32_t picks = std::int32_t((std::int64_t(percent) * count + 50) / 100);
    for (std::int32_t i = 0; i < picks; ++i) {
        std::swap(deadEnds[std::size_t(i)], deadEnds[std::size_t(i + rng.NextInt(count - i))]);
        const std::int32_t c = deadEnds[std::size_t(i)];
        std::int32_t walled = 0;
        for (const GridLink& link : g.Links(c)) walled += open[std::size_t(link.wall)] ? 0 : 1;
        if (walled == 0) continue;
        std::int32_t k = rng.NextInt(walled);
        for (const GridLink& link : g.Links(c))
            if (!open[std::size_t(link.wall)] && k-- == 0) {
                open[std::size_t(link.wall)] = 1;
                break;
            }
    }
    return picks;
}

}  // namespace pelorin
