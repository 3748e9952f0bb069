#include "SurfaceGeometry.h"

#include <algorithm>

#include "FontCatalog.h"

namespace pelorin {

Box64 FilledOutlinedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        std::int64_t width) {
    if (left == right && top == bottom) return {};
    return AxisSegmentBox(left, top, right, bottom, width);
}

Box64 TextReach(std::int64_t x, std::int64_t y, std::size_t count, std::int32_t fontHeight) {
    const std::int64_t size =
        std::min<std::int64_t>(fontHeight < 0 ? -std::int64_t(fontHeight) : fontHeight, kMaxPixelSize) + 2;
    const std::int64_t chars = std::int64_t(std::min<std::size_t>(count, std::size_t(1) << 40));
    return {x - size, y - size, x + chars * 2 * size + size, y + 3 * size};
}

std::optional<QLineF> ClipSegment(double x1, double y1, double x2, double y2, const Box64& area) {
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - double(area.left), double(area.right) - x1, y1 - double(area.top),
                         double(area.bottom) - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy);
}

}  // namespace pelorin
