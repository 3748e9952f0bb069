#include "PathBounds.h"

#include <vector>

#include "GridCache.h"
#include "GridPaths.h"

namespace pelorin {

PathLengths PossiblePathLengths(const MazeSettings& s) {
    if (s.Shape.Kind == ShapeKind::Rectangle) return {ShortestPossiblePath(s.W, s.H), LongestPossiblePath(s.W, s.H)};
    const auto grid = GridFor(s);
    // With every wall open the way a maze's path takes can be no shorter than this one.
    const std::vector<std::uint8_t> open(grid->walls.size(), 1);
    return {std::int32_t(ShortestPath(*grid, open).size()), grid->CellCount()};
}

}  // namespace pelorin
