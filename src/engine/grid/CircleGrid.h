#pragma once
#include <vector>

#include "CellGrid.h"
#include "MazeSettings.h"
#include "ShapeTable.h"

namespace pelorin {

// Direction codes of a circle's cells: outwards, inwards, around the ring clockwise and
// counter-clockwise. Neighbour order: outwards (clockwise, one or two cells), inwards,
// clockwise, counter-clockwise.
inline constexpr std::uint8_t RingOut = 0, RingIn = 1, RingClockwise = 2, RingCounterClockwise = 3;

// How many cells each ring has, the centre (ring 0) first: every ring is as deep as the
// cell width, and its count is the ring inside's times the nearest whole number to how
// many cells of that count fit along its inner circumference, so the cells stay near
// square and the count doubles outwards (1, 6, 12, 24, 24, 24, 48, ...).
std::vector<std::int32_t> RingCellCounts(std::int32_t rings);

// A centre cell of radius the cell width and `Rings` rings around it. Cells are numbered
// from the centre outwards, each ring clockwise from 12 o'clock. Entrance: the outer
// ring's cell that starts at 12 o'clock, opened outwards; exit: the centre, which has no
// outer wall. The borders are the rectangle's.
CellGrid BuildCircleGrid(const MazeSettings& settings);
GridSize CirclePictureSize(const MazeSettings& settings);

}  // namespace pelorin
