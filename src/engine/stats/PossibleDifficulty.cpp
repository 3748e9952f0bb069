#include "PossibleDifficulty.h"

#include <algorithm>

#include "Difficulty.h"
#include "GridCache.h"
#include "PathBounds.h"

namespace pelorin {

double HighestPossibleDifficulty(const MazeSettings& settings, std::int32_t minimumLength) {
    const auto grid = GridFor(settings);
    const std::int32_t shortest = std::max(PossiblePathLengths(settings).shortest, minimumLength);
    if (settings.Shape.Loops == 0) return HighestTreeDifficulty(grid->CellCount(), shortest);
    std::int64_t innerWalls = 0;
    for (const GridWall& wall : grid->walls) innerWalls += wall.b >= 0 ? 1 : 0;
    return HighestPossibleDifficulty(innerWalls, shortest);
}

}  // namespace pelorin
