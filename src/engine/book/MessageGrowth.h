#pragma once
#include <cstdint>

#include "GeneratedMaze.h"

namespace pelorin {

// The next larger maze size of the same aspect: the longer side one more, the other in
// proportion (rounded, at least 1). False when the longer side is at its maximum.
bool NextLargerSize(const MazeSettings& base, std::int32_t longerSide, MazeSettings& size);

// The largest size NextLargerSize reaches from `base` (base itself when its longer side is
// at its maximum): the largest maze growing can make.
MazeSettings LargestGrownSize(const MazeSettings& base);

// The most difficult a book's maze of these settings can be with a solution path of at
// least `minimumLength` cells: of the size itself, or, when mazes grow for their messages,
// of any size growing reaches. A lowest difficulty above it is refused at once.
double HighestBookDifficulty(const MazeSettings& settings, std::int32_t minimumLength, bool grow);

// Enlarges `settings` step by step (NextLargerSize from the given size) until the maze of
// `mazeNumber` has a solution path of at least `length` cells, and grows that maze into
// `maze`. `maze` must hold the maze of the given size already. Returns false, with the
// largest size tried in `settings` and `maze`, when even that path is too short.
bool GrowUntilPathFits(GeneratedMaze& maze, MazeSettings& settings, const DisplayOptions& display,
                       std::int32_t mazeNumber, std::int64_t length, RandomSource& rng);

}  // namespace pelorin
