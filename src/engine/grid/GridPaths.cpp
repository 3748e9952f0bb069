#include "GridPaths.h"

namespace pelorin {

std::int32_t OpenDegree(const CellGrid& grid, std::span<const std::uint8_t> open, std::int32_t cell) {
    std::int32_t degree = 0;
    for (const GridLink& link : grid.Links(cell)) degree += open[std::size_t(link.wall)] ? 1 : 0;
    return degree;
}

std::vector<std::int32_t> ShortestPath(const CellGrid& grid, std::span<const std::uint8_t> open) {
    const std::int32_t n = grid.CellCount();
    if (n == 0) return {};
    // Each cell's parent is its next cell on a shortest way to the exit; -2 not found yet.
    std::vector<std::int32_t> towardExit(std::size_t(n), -2);
    // Every cell enters the queue at most once; a neighbour is written behind its end
    // whether it joins or not, and the end moves on only when it does: whether a wall is
    // open is as random as the maze, and a branch on it would mostly be guessed wrong.
    std::vector<std::int32_t> queue(std::size_t(n) + 1);
    const GridLink* links = grid.links.data();
    const std::int32_t* start = grid.linkStart.data();
    std::int32_t* parent = towardExit.data();
    std::size_t end = 0;
    queue[end++] = grid.exit;
    parent[grid.exit] = -1;
    for (std::size_t head = 0; head < end && parent[grid.entrance] == -2; ++head) {
        const std::int32_t c = queue[head];
        for (std::int32_t i = start[c]; i < start[c + 1]; ++i) {
            const std::int32_t next = links[i].cell;
            const std::int32_t before = parent[next];
            const std::int32_t joins = std::int32_t(open[std::size_t(links[i].wall)] != 0) & std::int32_t(before == -2);
            parent[next] = before ^ ((before ^ c) & -joins);
            queue[end] = next;
            end += std::size_t(joins);
        }
    }
    std::vector<std::int32_t> path;
    if (parent[grid.entrance] == -2) return path;
    for (std::int32_t c = grid.entrance; c != -1; c = parent[c]) path.push_back(c);
    return path;
}

}  // namespace pelorin
