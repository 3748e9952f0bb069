#include "WallGridConversion.h"

#include "SquareCells.h"

namespace pelorin {

static_assert(SquareEast == East && SquareWest == West && SquareSouth == South && SquareNorth == North,
              "square cells name their directions as the wall grid does");

void OpenFromWalls(const CellGrid& g, const AAWallExists& walls, std::vector<std::uint8_t>& open) {
    open.assign(g.walls.size(), 0);
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        const WallCell flags = walls[std::size_t(g.cellRow[std::size_t(c)])][std::size_t(g.cellColumn[std::size_t(c)])];
        for (const GridLink& link : g.Links(c)) {
            if (link.direction == SquareEast) open[std::size_t(link.wall)] = flags.Right;
            if (link.direction == SquareSouth) open[std::size_t(link.wall)] = flags.Down;
        }
    }
    if (g.entranceWall >= 0) open[std::size_t(g.entranceWall)] = 1;
    if (g.exitWall >= 0) open[std::size_t(g.exitWall)] = 1;
}

void WallsFromOpen(const CellGrid& g, std::span<const std::uint8_t> open, AAWallExists& walls) {
    walls.assign(std::size_t(g.square.rows), std::vector<WallCell>(std::size_t(g.square.columns)));
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        WallCell& flags = walls[std::size_t(g.cellRow[std::size_t(c)])][std::size_t(g.cellColumn[std::size_t(c)])];
        for (const GridLink& link : g.Links(c)) {
            if (link.direction == SquareEast) flags.Right = open[std::size_t(link.wall)];
            if (link.direction == SquareSouth) flags.Down = open[std::size_t(link.wall)];
        }
    }
}

void PathFromSolution(const CellGrid& g, const SolutionList& solution, std::vector<std::int32_t>& path) {
    path.clear();
    path.reserve(solution.size());
    for (auto it = solution.rbegin(); it != solution.rend(); ++it) path.push_back(g.CellAtPosition(it->X, it->Y));
}

void SolutionFromPath(const CellGrid& g, std::span<const std::int32_t> path, SolutionList& solution) {
    solution.clear();
    solution.reserve(path.size());
    for (std::size_t i = path.size(); i-- > 0;) {
        const auto at = std::size_t(path[i]);
        const std::int32_t fromX = i == 0 ? -1 : g.cellColumn[std::size_t(path[i - 1])];
        const std::int32_t fromY = i == 0 ? -1 : g.cellRow[std::size_t(path[i - 1])];
        solution.push_back({g.cellColumn[at], g.cellRow[at], fromX, fromY, std::int32_t(i)});
    }
}

}  // namespace pelorin
