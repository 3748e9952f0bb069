#include "PolygonCells.h"

#include <cmath>
#include <stdexcept>

namespace pelorin {

void FinishPolygonGrid(CellGrid& g, const PolygonSides& in, OuterSide entrance, OuterSide exit) {
    const std::int32_t n = g.CellCount();
    std::vector<std::int32_t> wallOfSide(in.sides.size(), -1);
    g.walls.reserve(in.sides.size() / 2 + 64);
    for (std::int32_t c = 0; c < n; ++c) {
        const auto corners = g.Outline(c);
        for (std::int32_t k = in.start[std::size_t(c)]; k < in.start[std::size_t(c) + 1]; ++k) {
            const PolygonSide& side = in.sides[std::size_t(k)];
            if (side.neighbour >= 0 && side.neighbour < c) {
                // The earlier neighbour made this wall: find its side facing back.
                for (std::int32_t j = in.start[std::size_t(side.neighbour)]; j < in.start[std::size_t(side.neighbour) + 1]; ++j)
                    if (in.sides[std::size_t(j)].neighbour == c) wallOfSide[std::size_t(k)] = wallOfSide[std::size_t(j)];
                continue;
            }
            const GridPoint from = corners[side.corner], to = corners[(side.corner + 1u) % corners.size()];
            wallOfSide[std::size_t(k)] = g.WallCount();
            g.walls.push_back({c, side.neighbour, -1, from, to});
        }
    }
    g.linkStart.reserve(std::size_t(n) + 1);
    g.links.reserve(in.sides.size());
    for (std::int32_t c = 0; c < n; ++c) {
        g.linkStart.push_back(std::int32_t(g.links.size()));
        for (std::int32_t k = in.start[std::size_t(c)]; k < in.start[std::size_t(c) + 1]; ++k) {
            const PolygonSide& side = in.sides[std::size_t(k)];
            if (side.neighbour >= 0) g.links.push_back({side.neighbour, wallOfSide[std::size_t(k)], side.direction});
        }
    }
    g.linkStart.push_back(std::int32_t(g.links.size()));
    const auto outerWall = [&](OuterSide o) {
        for (std::int32_t k = in.start[std::size_t(o.cell)]; k < in.start[std::size_t(o.cell) + 1]; ++k)
            if (in.sides[std::size_t(k)].neighbour < 0 && in.sides[std::size_t(k)].direction == o.direction)
                return wallOfSide[std::size_t(k)];
        throw std::logic_error("an opening on a side that is not an outer side");
    };
    if (n == 0) return;
    g.entrance = entrance.cell;
    g.entranceWall = outerWall(entrance);
    g.exit = exit.cell;
    g.exitWall = outerWall(exit);
    g.entranceDirection = entrance.direction;
    g.exitDirection = exit.direction;
}

std::int32_t WholeUnits(double units) { return std::int32_t(std::ceil(units - 1e-9)); }

}  // namespace pelorin
