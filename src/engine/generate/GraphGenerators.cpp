#include "GraphGenerators.h"

#include <algorithm>
#include <stdexcept>

#include "GridPaths.h"

namespace pelorin {

void AppendTreePath(const CellGrid& grid, const std::vector<std::int32_t>& parent, std::vector<std::int32_t>& path) {
    const std::size_t first = path.size();
    for (std::int32_t c = grid.exit; c != -1; c = parent[std::size_t(c)]) path.push_back(c);
    std::reverse(path.begin() + std::ptrdiff_t(first), path.end());
}

void AppendOpenPath(const CellGrid& grid, const std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path) {
    const std::vector<std::int32_t> way = TreePath(grid, open);
    path.insert(path.end(), way.begin(), way.end());
}

namespace {

// The growing walk of backtracking and hunting. Per cell the number of neighbours not yet
// reached is kept up to date, so the stuck test is one load.
void GrowOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path,
                bool hunt) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    std::vector<std::int32_t> unreachedNeighbours(static_cast<std::size_t>(n));
    for (std::int32_t c = 0; c < n; ++c) unreachedNeighbours[std::size_t(c)] = g.Degree(c);
    const GridLink* links = g.links.data();
    const std::int32_t* start = g.linkStart.data();
    const auto reach = [&](std::int32_t c) {
        reached[std::size_t(c)] = 1;
        for (std::int32_t i = start[c]; i < start[c + 1]; ++i) --unreachedNeighbours[std::size_t(links[i].cell)];
    };

    std::int32_t cur = g.entrance;
    reach(cur);
    for (std::int32_t count = 1; count < n;) {
        if (unreachedNeighbours[std::size_t(cur)] == 0) {
            if (hunt) {
                do cur = rng.NextInt(n);
                while (!reached[std::size_t(cur)]);
            } else {
                cur = parent[std::size_t(cur)];
                if (cur < 0) throw std::logic_error("the grid's cells are not connected");
            }
            continue;
        }
        const GridLink* around = links + start[cur];
        const std::int32_t degree = start[cur + 1] - start[cur];
        const GridLink* to;
        do to = around + rng.NextInt(degree);
        while (reached[std::size_t(to->cell)]);
        open[std::size_t(to->wall)] = 1;
        parent[std::size_t(to->cell)] = cur;
        cur = to->cell;
        reach(cur);
        ++count;
    }
    AppendTreePath(g, parent, path);
}

}  // namespace

void BacktrackOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path, std::int32_t) {
    GrowOnGrid(grid, rng, open, path, false);
}

void HuntOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path, std::int32_t) {
    GrowOnGrid(grid, rng, open, path, true);
}

void PrimOnGrid(const CellGrid& g, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path, std::int32_t) {
    const std::int32_t n = g.CellCount();
    if (n == 0) return;
    std::vector<std::int32_t> parent(std::size_t(n), -1);
    std::vector<std::uint8_t> reached(std::size_t(n), 0);
    // Per cell its reached neighbours; a pick is usable when the cell is unreached and has
    // one, which `usable` keeps as one byte so the rejection loop is one load per draw.
    std::vector<std::int32_t> reachedNeighbours(std::size_t(n), 0);
    std::vector<std::uint8_t> usable(std::size_t(n), 0);
    const auto reach = [&](std::int32_t c) {
        reached[std::size_t(c)] = 1;
        usable[std::size_t(c)] = 0;
        for (const GridLink& link : g.Links(c)) {
            const auto v = std::size_t(link.cell);
            ++reachedNeighbours[v];
            usable[v] = !reached[v];
        }
    };

    reach(g.entrance);
    for (std::int32_t count = 1; count < n; ++count) {
        std::int32_t c;
        do c = rng.NextInt(n);
        while (!usable[std::size_t(c)]);
        std::int32_t k = rng.NextInt(reachedNeighbours[std::size_t(c)]);
        for (const GridLink& link : g.Links(c)) {
            if (!reached[std::size_t(link.cell)] || k-- > 0) continue;
            open[std::size_t(link.wall)] = 1;
            parent[std::size_t(c)] = link.cell;
            break;
        }
        reach(c);
    }
    AppendTreePath(g, parent, path);
}

}  // namespace pelorin
