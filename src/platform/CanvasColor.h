#pragma once
#include <QColor>
#include <array>
#include <cstdint>

#include "Canvas.h"

namespace pelorin {

// How a Qt surface shows the canvas's colours and pens. Every surface has the standard look,
// the colours as they are named and the pens as wide as the layers ask, except the window
// in high contrast (HighContrast.h).
struct CanvasLook {
    std::array<QColor, 4> colors{QColor(0, 0, 0), QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 0)};
    // With thick pens, each pen is drawn twice as wide (the thinnest two pixels wide), up
    // to thickPenLimit and never thinner than asked.
    bool thickPens = false;
    std::int32_t thickPenLimit = 0;

    const QColor& operator[](Color c) const { return colors[static_cast<std::size_t>(c)]; }
    std::int32_t Pen(std::int32_t width) const;
};

const CanvasLook& StandardLook();

// The colour a canvas colour is drawn in on every surface of the standard look.
inline const QColor& ToQColor(Color c) { return StandardLook()[c]; }

}  // namespace pelorin
