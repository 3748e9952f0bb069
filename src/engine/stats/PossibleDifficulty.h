#pragma once
#include <cstdint>

namespace pelorin {

struct MazeSettings;

// The most difficult a maze of these settings can be whose solution path has at least
// `minimumLength` cells (0: no minimum): the tree's bound without loops, the bound of any
// maze with them, over the grid's cells and walls and the shortest path it allows
// (PossiblePathLengths). Bounds beyond it can be refused at once instead of searched for.
double HighestPossibleDifficulty(const MazeSettings& settings, std::int32_t minimumLength);

}  // namespace pelorin
