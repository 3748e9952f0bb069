#pragma once
// Checks the picture of a printed page: the maze's outline dark where it runs, the
// entrance and exit open, and nothing outside the picture.
#include <QImage>
#include <QPointF>
#include <QString>

#include <algorithm>
#include <cmath>

#include "PelorinState.h"

namespace pagecheck {

constexpr int Dark = 100;
constexpr int White = 200;

// Where the picture lies on the page image: `origin` is the page position of drawing
// unit (0, 0) and `pixelsPerUnit` how many image pixels one drawing unit spans.
struct Placement {
    QPointF origin;
    double pixelsPerUnit;
};

inline int Gray(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)); }

// The darkest and the lightest pixel in the box [x0, x1] x [y0, y1], clipped to the image.
inline std::pair<int, int> Range(const QImage& image, double x0, double y0, double x1, double y1) {
    int darkest = 255, lightest = 0;
    const int left = std::max(0, int(std::floor(x0))), right = std::min(image.width() - 1, int(std::ceil(x1)));
    const int top = std::max(0, int(std::floor(y0))), bottom = std::min(image.height() - 1, int(std::ceil(y1)));
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const int g = Gray(image, x, y);
            darkest = std::min(darkest, g);
            lightest = std::max(lightest, g);
        }
    return {darkest, lightest};
}

// Returns an empty text when the page shows the traditional maze of `state` as placed,
// else what is wrong.
inline QString CheckTraditionalPage(const QImage& page, const pelorin::PelorinState& state, Placement at) {
    const double u = at.pixelsPerUnit;
    const double x0 = at.origin.x() + state.Settings.PicLeft * u, y0 = at.origin.y() + state.Settings.PicTop * u;
    const double xr = x0 + state.Settings.W * state.Settings.WI * u, yb = y0 + state.Settings.H * state.Settings.HI * u;
    const double ch = state.Settings.HI * u;
    const double reach = std::max(state.Settings.PicPenWidth * u / 2, 0.5) + 1.5;

    const auto where = [](double x, double y) { return QStringLiteral("(%1, %2)").arg(x, 0, 'f', 1).arg(y, 0, 'f', 1); };
    // Dark at 19 points spread along the line from (ax, ay) to (bx, by).
    const auto darkAlong = [&](double ax, double ay, double bx, double by) -> QString {
        for (int i = 1; i < 20; ++i) {
            const double x = ax + (bx - ax) * i / 20, y = ay + (by - ay) * i / 20;
            if (Range(page, x - reach, y - reach, x + reach, y + reach).first > Dark)
                return QStringLiteral("no outline at ") + where(x, y);
        }
        return {};
    };
    for (const QString& fault : {darkAlong(x0, y0, xr, y0), darkAlong(x0, yb, xr, yb),
                                 darkAlong(x0, y0 + ch, x0, yb), darkAlong(xr, y0, xr, yb - ch)})
        if (!fault.isEmpty()) return fault;

    // The entrance and the exit are open at the middle of their cells.
    if (Range(page, x0 - reach, y0 + ch / 2 - 1, x0 + reach, y0 + ch / 2 + 1).first < White)
        return QStringLiteral("entrance closed at ") + where(x0, y0 + ch / 2);
    if (Range(page, xr - reach, yb - ch / 2 - 1, xr + reach, yb - ch / 2 + 1).first < White)
        return QStringLiteral("exit closed at ") + where(xr, yb - ch / 2);

    // Nothing outside the outline.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const bool inside = x >= x0 - reach && x <= xr + reach && y >= y0 - reach && y <= yb + reach;
            if (!inside && Gray(page, x, y) < White)
                return QStringLiteral("ink outside the picture at ") + where(x, y);
        }
    return {};
}

}  // namespace pagecheck
