#include "GridPaths.h"

namespace pelorin {

std::int32_t OpenDegree(const CellGrid& grid, std::span<const std::uint8_t> open, std::int32_t cell) {
    std::int32_t degree = 0;
    for (const GridLink& link : grid.Links(cell)) degree += open[std::size_t(link.wall)] ? 1 : 0;
    return degree;
}

std::vector<std::int32_t> ShortestPath(const CellGrid& grid, std::span<const std::uint8_t> open) {
    if (grid.CellCount() == 0) return {};
    // Each cell's parent is its next cell on a shortest way to the exit.
    std::vector<std::int32_t> towardExit(std::size_t(grid.CellCount()), -2);
    std::vector<std::int32_t> queue{grid.exit};
    towardExit[std::size_t(grid.exit)] = -1;
    for (std::size_t head = 0; head < queue.size() && towardExit[std::size_t(grid.entrance)] == -2; ++head) {
        const std::int32_t c = queue[head];
        for (const GridLink& link : grid.Links(c))
            if (open[std::size_t(link.wall)] && towardExit[std::size_t(link.cell)] == -2) {
                towardExit[std::size_t(link.cell)] = c;
                queue.push_back(link.cell);
            }
    }
    std::vector<std::int32_t> path;
    if (towardExit[std::size_t(grid.entrance)] == -2) return path;
    for (std::int32_t c = grid.entrance; c != -1; c = towardExit[std::size_t(c)]) path.push_back(c);
    return path;
}

}  // namespace pelorin
