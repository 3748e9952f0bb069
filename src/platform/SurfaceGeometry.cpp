#include "SurfaceGeometry.h"

#include <algorithm>
#include <cmath>

#include <QPaintDevice>
#include <QPainter>

#include "FontCatalog.h"

namespace pelorin {

namespace {

// Devices that report no size (an SVG generator without one) are drawn within this.
constexpr std::int64_t kUnboundedReach = std::int64_t(1) << 24;

}  // namespace

Box64 VisibleArea(const QPainter& painter) {
    const QPaintDevice* device = painter.device();
    const int w = device ? device->width() : 0;
    const int h = device ? device->height() : 0;
    Box64 area{-kUnboundedReach, -kUnboundedReach, kUnboundedReach, kUnboundedReach};
    if (w <= 0 || h <= 0) return area;
    QRectF rect(0, 0, w, h);
    const QTransform& t = painter.worldTransform();
    if (!t.isIdentity()) {
        bool invertible = false;
        const QTransform inverse = t.inverted(&invertible);
        if (!invertible) return area;
        rect = inverse.mapRect(rect);
    }
    if (painter.hasClipping()) rect = rect.intersected(painter.clipBoundingRect());
    const auto clampToReach = [](double v) {
        return std::int64_t(std::clamp(v, double(-kUnboundedReach), double(kUnboundedReach)));
    };
    area = {clampToReach(std::floor(rect.left())), clampToReach(std::floor(rect.top())),
            clampToReach(std::ceil(rect.right())), clampToReach(std::ceil(rect.bottom()))};
    return area.Expanded(2);
}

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
