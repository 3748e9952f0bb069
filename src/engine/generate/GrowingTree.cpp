#include "GraphGenerators.h"

namespace pelorin {

void GrowingTreeOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                       std::vector<std::int32_t>& path, std::int32_t mix) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    std::vector<std::int32_t> active{g.entrance};
    reached[std::size_t(g.entrance)] = 1;
    while (!active.empty()) {
        const std::int32_t size = std::int32_t(active.size());
        std::int32_t pick = size - 1;
        if (mix >= 100 || (mix > 0 && rng.NextInt(100) < mix)) pick = rng.NextInt(size);
        const std::int32_t c = active[std::size_t(pick)];
        std::int32_t unreached = 0;
        for (const GridLink& link : g.Links(c)) unreached += reached[std::size_t(link.cell)] ? 0 : 1;
        if (unreached == 0) {
            // The list keeps its order, so the newest stays last.
            active.erase(active.begin() + pick);
            continue;
        }
        std::int32_t k = rng.NextInt(unreached);
        for (const GridLink& link : g.Links(c)) {
            if (reached[std::size_t(link.cell)] || k-- > 0) continue;
            reached[std::size_t(link.cell)] = 1;
            open[std::size_t(link.wall)] = 1;
            parent[std::size_t(link.cell)] = c;
            active.push_back(link.cell);
            break;
        }
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
