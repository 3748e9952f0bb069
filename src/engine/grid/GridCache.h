#pragma once
#include <memory>

#include "CellGrid.h"
#include "MazeSettings.h"

namespace pelorin {

// What the settings' grid is built from.
GridKey GridKeyOf(const MazeSettings& settings);

// The grid of the settings' shape, built by the shape's builder. Throws
// std::invalid_argument for a shape without one.
std::shared_ptr<const CellGrid> BuildGrid(const MazeSettings& settings);

// The same, from the last few grids built when one has an equal key: every paint of the
// window and every maze of a book grows its maze afresh, and its grid costs a comparison.
// Safe from any thread.
std::shared_ptr<const CellGrid> GridFor(const MazeSettings& settings);

}  // namespace pelorin
