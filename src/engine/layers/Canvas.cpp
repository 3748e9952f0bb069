#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Wrap32.h"

namespace pelorin {

namespace {

// A pixel offset from a centre; wraps as every drawing coordinate does.
std::int32_t Offset(double v) { return std::int32_t(std::uint32_t(std::int64_t(std::llround(v)))); }

}  // namespace

CanvasPoint ArcPoint(std::int32_t cx, std::int32_t cy, std::int32_t radius, double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    return {Add32(cx, Offset(radius * std::cos(a))), Add32(cy, Offset(radius * std::sin(a)))};
}

std::int32_t ArcPieces(std::int32_t radius, double sweepDegrees) {
    // A piece spanning angle t lies at most r (1 - cos(t / 2)) off the arc.
    const double r = std::abs(double(radius));
    const double step = r <= 0.5 ? std::numbers::pi : 2.0 * std::acos(1.0 - 0.5 / r);
    const double sweep = std::abs(sweepDegrees) * std::numbers::pi / 180.0;
    return std::int32_t(std::clamp(std::ceil(sweep / step), 1.0, 4096.0));
}

void TCanvas::Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees, double sweepDegrees) {
    const std::int32_t pieces = ArcPieces(radius, sweepDegrees);
    const CanvasPoint from = ArcPoint(cx, cy, radius, startDegrees);
    MoveTo(from.x, from.y);
    for (std::int32_t i = 1; i <= pieces; ++i) {
        const CanvasPoint p = ArcPoint(cx, cy, radius, startDegrees + sweepDegrees * i / pieces);
        LineTo(p.x, p.y);
    }
}

}  // namespace pelorin
