#include "CellGrid.h"

#include <cmath>
#include <vector>

namespace pelorin {

const GridLink* CellGrid::LinkBetween(std::int32_t a, std::int32_t b) const {
    for (const GridLink& link : Links(a))
        if (link.cell == b) return &link;
    return nullptr;
}

std::int32_t CellGrid::CellAtPosition(std::int32_t column, std::int32_t row) const {
    if (column < 0 || row < 0 || column >= square.columns || row >= square.rows) return -1;
    return cellAtPosition[std::size_t(row) * std::size_t(square.columns) + std::size_t(column)];
}

namespace {

// Even-odd rule; a point exactly on an edge may fall either way.
bool InsidePolygon(std::span<const GridPoint> polygon, GridPoint p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const GridPoint& u = polygon[i];
        const GridPoint& v = polygon[j];
        if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x) inside = !inside;
    }
    return inside;
}

}  // namespace

std::int32_t CellGrid::CellAt(GridPoint p) const {
    if (SquareCells()) {
        const double column = std::floor((p.x - square.left) / square.cellWidth);
        const double row = std::floor((p.y - square.top) / square.cellHeight);
        if (!(column >= 0 && row >= 0 && column < square.columns && row < square.rows)) return -1;
        return CellAtPosition(std::int32_t(column), std::int32_t(row));
    }
    for (std::int32_t c = 0; c < CellCount(); ++c) {
        const auto polygon = Outline(c);
        if (polygon.size() >= 3 && InsidePolygon(polygon, p)) return c;
    }
    return -1;
}

std::string GridProblem(const CellGrid& g) {
    const std::size_t n = std::size_t(g.CellCount());
    if (g.inscribed.size() != n) return "inscribed sizes are not one per cell";
    if (g.outlineStart.size() != n + 1 || g.linkStart.size() != n + 1)
        return "outline or link starts are not cells + 1";
    if (std::size_t(g.outlineStart.back()) != g.outline.size() || std::size_t(g.linkStart.back()) != g.links.size())
        return "the last outline or link start is not the end";
    if (!g.ring.empty() && g.ring.size() != n) return "rings are not one per cell";
    if (g.SquareCells() && (g.cellColumn.size() != n || g.cellRow.size() != n ||
                            g.cellAtPosition.size() != std::size_t(g.square.columns) * std::size_t(g.square.rows)))
        return "the square lattice's arrays do not fit";
    std::vector<std::int32_t> linksOfWall(g.walls.size(), 0);
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        if (g.linkStart[std::size_t(c)] > g.linkStart[std::size_t(c) + 1]) return "link starts fall";
        if (g.Outline(c).size() < 3) return "cell " + std::to_string(c) + " has no outline";
        for (const GridLink& link : g.Links(c)) {
            if (link.cell < 0 || std::size_t(link.cell) >= n || link.wall < 0 ||
                std::size_t(link.wall) >= g.walls.size())
                return "cell " + std::to_string(c) + " links outside the grid";
            if (link.direction >= g.directionNames.size()) return "a direction without a name";
            const GridWall& w = g.walls[std::size_t(link.wall)];
            if (!((w.a == c && w.b == link.cell) || (w.b == c && w.a == link.cell)))
                return "wall " + std::to_string(link.wall) + " does not lie between cells " + std::to_string(c) +
                       " and " + std::to_string(link.cell);
            if (!g.LinkBetween(link.cell, c)) return "cell " + std::to_string(link.cell) + " has no link back";
            ++linksOfWall[std::size_t(link.wall)];
        }
    }
    for (std::size_t w = 0; w < g.walls.size(); ++w) {
        const GridWall& wall = g.walls[w];
        if (wall.a < 0 || std::size_t(wall.a) >= n || wall.b >= std::int32_t(n) || wall.a == wall.b)
            return "wall " + std::to_string(w) + " names no cell or the same cell twice";
        if (linksOfWall[w] != (wall.b < 0 ? 0 : 2)) return "wall " + std::to_string(w) + " is not crossed by two links";
        if (wall.arc >= std::int32_t(g.arcs.size())) return "wall " + std::to_string(w) + " names no arc";
    }
    if (n == 0) return {};
    const auto outerWallOf = [&](std::int32_t wall, std::int32_t cell) {
        return wall >= 0 && std::size_t(wall) < g.walls.size() && g.walls[std::size_t(wall)].b < 0 &&
               g.walls[std::size_t(wall)].a == cell;
    };
    if (g.entrance < 0 || std::size_t(g.entrance) >= n || g.exit < 0 || std::size_t(g.exit) >= n)
        return "no entrance or exit cell";
    if (!outerWallOf(g.entranceWall, g.entrance)) return "the entrance wall is no outer wall of the entrance";
    if (g.exitWall != -1 && !outerWallOf(g.exitWall, g.exit)) return "the exit wall is no outer wall of the exit";
    std::vector<std::uint8_t> seen(n, 0);
    std::vector<std::int32_t> todo{g.entrance};
    seen[std::size_t(g.entrance)] = 1;
    std::size_t count = 1;
    while (!todo.empty()) {
        const std::int32_t c = todo.back();
        todo.pop_back();
        for (const GridLink& link : g.Links(c))
            if (!seen[std::size_t(link.cell)]) {
                seen[std::size_t(link.cell)] = 1;
                ++count;
                todo.push_back(link.cell);
            }
    }
    if (count != n) return "some cells cannot be reached from the entrance";
    return {};
}

}  // namespace pelorin
