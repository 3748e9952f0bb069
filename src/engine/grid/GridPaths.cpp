#include "GridPaths.h"

#include "BranchFree.h"

namespace pelorin {

std::int32_t OpenDegree(const CellGrid& grid, std::span<const std::uint8_t> open, std::int32_t cell) {
    std::int32_t degree = 0;
    for (const GridLink& link : grid.Links(cell)) degree += open[std::size_t(link.wall)] ? 1 : 0;
    return degree;
}

namespace {

// A breadth-first search from the exit through open walls, in each cell's neighbour order,
// until the entrance is found: per cell its next cell towards the exit, the first found
// (-1 at the exit, -2 where none is found). Every cell enters the queue at most once; a
// neighbour is written behind its end whether it joins or not, and the end moves on only
// when it does: whether a wall is open is as random as the maze, and a branch on it would
// mostly be guessed wrong.
std::vector<std::int32_t> TowardExitBreadthFirst(const CellGrid& grid, std::span<const std::uint8_t> open) {
    const std::int32_t n = grid.CellCount();
    std::vector<std::int32_t> towardExit(std::size_t(n), -2);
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
            parent[next] = Select(joins != 0, c, before);
            queue[end] = next;
            end += std::size_t(joins);
        }
    }
    return towardExit;
}

// The same in a tree, depth first: every open neighbour of a cell but the one it was
// entered from is new, so the search needs no look at what it has found (a neighbour that
// does not join writes into a spare entry at the end), and the cell it goes on with is the
// last it stacked, at hand, where a queue would make each cell wait for its turn.
std::vector<std::int32_t> TowardExitInTree(const CellGrid& grid, std::span<const std::uint8_t> open) {
    const std::int32_t n = grid.CellCount();
    std::vector<std::int32_t> towardExit(std::size_t(n) + 1, -2);
    std::vector<std::int32_t> stack(std::size_t(n) + 1);
    const GridLink* links = grid.links.data();
    const std::int32_t* start = grid.linkStart.data();
    std::int32_t* parent = towardExit.data();
    std::size_t top = 0;
    std::int32_t c = grid.exit;
    parent[c] = -1;
    while (c != grid.entrance) {
        const std::int32_t from = parent[c];
        for (std::int32_t i = start[c]; i < start[c + 1]; ++i) {
            const std::int32_t next = links[i].cell;
            const std::int32_t joins = std::int32_t(open[std::size_t(links[i].wall)] != 0) & std::int32_t(next != from);
            parent[n + ((next - n) & -joins)] = c;
            stack[top] = next;
            top += std::size_t(joins);
        }
        if (top == 0) break;
        c = stack[--top];
    }
    towardExit.pop_back();
    return towardExit;
}

// The way the search found, entrance first; empty when it found none.
std::vector<std::int32_t> WayFound(const CellGrid& grid, const std::vector<std::int32_t>& towardExit) {
    std::vector<std::int32_t> path;
    if (towardExit[std::size_t(grid.entrance)] == -2) return path;
    for (std::int32_t c = grid.entrance; c != -1; c = towardExit[std::size_t(c)]) path.push_back(c);
    return path;
}

}  // namespace

std::vector<std::int32_t> ShortestPath(const CellGrid& grid, std::span<const std::uint8_t> open) {
    if (grid.CellCount() == 0) return {};
    return WayFound(grid, TowardExitBreadthFirst(grid, open));
}

std::vector<std::int32_t> TreePath(const CellGrid& grid, std::span<const std::uint8_t> open) {
    if (grid.CellCount() == 0) return {};
    return WayFound(grid, TowardExitInTree(grid, open));
}

}  // namespace pelorin
