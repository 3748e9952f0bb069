#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

#include <QLineF>
#include <QRect>

class QPainter;

namespace pelorin {

// A rectangle of whole pixels in 64 bits, right and bottom exclusive, so that any sum of
// two int32 coordinates fits and nothing is handed to Qt before it is cut to the view.
struct Box64 {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return right <= left || bottom <= top; }
    Box64 Intersected(const Box64& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    }
    bool Intersects(const Box64& o) const { return !Intersected(o).Empty(); }
    Box64 Expanded(std::int64_t by) const { return {left - by, top - by, right + by, bottom + by}; }
    // Only meaningful once cut to a view that itself fits in int.
    QRect ToQRect() const { return QRect(int(left), int(top), int(right - left), int(bottom - top)); }
};

// The pixels an axis-parallel segment covers when drawn with a pen `width` wide (0 and 1
// alike are one pixel): a band of `width` pixels centred on the line (the extra pixel of an
// even width lies above or to the left) and reaching width/2 beyond each end, as a square
// cap does, so walls meeting at a corner close it. Both ends are inclusive.
inline Box64 AxisSegmentBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t width) {
    const std::int64_t w = std::max<std::int64_t>(width, 1);
    const std::int64_t back = w / 2;
    const std::int64_t ahead = w - back;
    return {std::min(x1, x2) - back, std::min(y1, y2) - back, std::max(x1, x2) + ahead, std::max(y1, y2) + ahead};
}

// The rectangle (left, top)-(right, bottom) outlined by a pen `width` wide and filled: its
// four edges as segments of AxisSegmentBox together with its inside. Empty when the
// rectangle is a single point.
Box64 FilledOutlinedBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                        std::int64_t width);

// A box sure to hold the ink of `count` characters at (x, y) in a font of the given
// height (as TCanvas::SetFontHeight takes it), found without the font itself.
Box64 TextReach(std::int64_t x, std::int64_t y, std::size_t count, std::int32_t fontHeight);

// The part of the painter's coordinate space that can reach its device, in whole pixels
// and a little more; a device that reports no size counts as a large square around 0.
Box64 VisibleArea(const QPainter& painter);

// The part of the segment inside `area`, or nothing (Liang-Barsky, in doubles).
std::optional<QLineF> ClipSegment(double x1, double y1, double x2, double y2, const Box64& area);

}  // namespace pelorin
