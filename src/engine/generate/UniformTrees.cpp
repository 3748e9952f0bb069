// Wilson's and Aldous-Broder: two ways to a uniform spanning tree, both by random walks.
#include <stdexcept>

#include "GraphGenerators.h"

namespace pelorin {

void WilsonOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                  std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> inTree(std::size_t(n), 0);
    // The link each cell of the current walk last left by: following them from the walk's
    // start is the walk with its loops erased.
    std::vector<std::int32_t> leftBy(std::size_t(n), -1);
    const GridLink* links = g.links.data();
    const std::int32_t* start = g.linkStart.data();
    inTree[std::size_t(g.entrance)] = 1;
    for (std::int32_t s = 0; s < n; ++s) {
        std::int32_t cur = s;
        while (!inTree[std::size_t(cur)]) {
            const std::int32_t link = start[cur] + rng.NextInt(start[cur + 1] - start[cur]);
            leftBy[std::size_t(cur)] = link;
            cur = links[link].cell;
        }
        for (cur = s; !inTree[std::size_t(cur)];) {
            const GridLink& to = links[leftBy[std::size_t(cur)]];
            inTree[std::size_t(cur)] = 1;
            open[std::size_t(to.wall)] = 1;
            parent[std::size_t(cur)] = to.cell;
            cur = to.cell;
        }
    }
    // Parents point towards the entrance, the root.
    AppendTreePath(g, parent, path);
}

void AldousBroderOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                        std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    const GridLink* links = g.links.data();
    const std::int32_t* start = g.linkStart.data();
    std::int32_t cur = g.entrance;
    reached[std::size_t(cur)] = 1;
    for (std::int32_t count = 1; count < n;) {
        const std::int32_t degree = start[cur + 1] - start[cur];
        if (degree == 0) throw std::logic_error("the grid's cells are not connected");
        const GridLink& to = links[start[cur] + rng.NextInt(degree)];
        if (!reached[std::size_t(to.cell)]) {
            reached[std::size_t(to.cell)] = 1;
            open[std::size_t(to.wall)] = 1;
            parent[std::size_t(to.cell)] = cur;
            ++count;
        }
        cur = to.cell;
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
