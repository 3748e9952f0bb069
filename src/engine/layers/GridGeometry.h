#pragma once
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Canvas.h"
#include "CellGrid.h"
#include "Wrap32.h"
#include "render.h"

namespace pelorin {

// Where a grid's drawing units lie on the surface at scale s: s times the units, rounded
// to whole pixels once, then the pan offsets added in wrapping 32-bit arithmetic.
struct GridPixels {
    GridPixels(const LayerInput& in, std::int32_t scale) : s(scale), ox(in.OffsetX), oy(in.OffsetY) {}

    // A length in units as whole pixels, wrapping as every coordinate does.
    std::int32_t Length(double units) const {
        return std::int32_t(std::uint32_t(std::int64_t(std::llround(double(s) * units))));
    }
    CanvasPoint At(GridPoint p) const { return {Add32(Length(p.x), ox), Add32(Length(p.y), oy)}; }

    std::int32_t s, ox, oy;
};

// The middle of a wall: of its segment, or of its arc.
inline GridPoint WallMiddle(const CellGrid& grid, const GridWall& wall) {
    if (const GridArc* arc = grid.ArcOf(wall)) {
        const double a = (arc->startDegrees + arc->sweepDegrees / 2) * std::numbers::pi / 180.0;
        return {arc->centre.x + arc->radius * std::cos(a), arc->centre.y + arc->radius * std::sin(a)};
    }
    return {(wall.from.x + wall.to.x) / 2, (wall.from.y + wall.to.y) / 2};
}

}  // namespace pelorin
