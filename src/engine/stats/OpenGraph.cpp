#include "OpenGraph.h"

namespace pelorin {

OpenGraph OpenGraphOf(const CellGrid& grid, std::span<const std::uint8_t> open) {
    OpenGraph g;
    g.start.resize(std::size_t(grid.CellCount()) + 1);
    g.next.resize(grid.links.size());
    std::size_t k = 0;
    for (std::int32_t c = 0; c < grid.CellCount(); ++c) {
        g.start[std::size_t(c)] = std::int32_t(k);
        // Written whether open or not, kept by moving on only when open: no branch on a
        // wall, which would be mispredicted about every other time.
        for (const GridLink& link : grid.Links(c)) {
            g.next[k] = link.cell;
            k += open[std::size_t(link.wall)] ? 1 : 0;
        }
    }
    g.start.back() = std::int32_t(k);
    g.next.resize(k);
    return g;
}

}  // namespace pelorin
