#pragma once
#include <QColor>

#include "Canvas.h"

namespace pelorin {

// The colour a canvas colour is drawn in on every Qt surface.
inline const QColor& ToQColor(Color c) {
    static const QColor colors[] = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(128, 128, 128), QColor(255, 0, 0)};
    return colors[static_cast<std::size_t>(c)];
}

}  // namespace pelorin
