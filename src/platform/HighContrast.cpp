#include "HighContrast.h"

#include <QPalette>
#include <algorithm>

namespace pelorin {

namespace {

QColor Between(const QColor& from, const QColor& to, int quarters) {
    const auto mix = [quarters](int a, int b) { return a + (b - a) * quarters / 4; };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

}  // namespace

CanvasLook HighContrastLook(const QPalette& palette, std::int32_t cellWidth, std::int32_t cellHeight) {
    CanvasLook look;
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    look.colors[std::size_t(Color::Black)] = text;
    look.colors[std::size_t(Color::White)] = base;
    look.colors[std::size_t(Color::Gray)] = Between(text, base, 1);
    look.thickPens = true;
    look.thickPenLimit = std::min(cellWidth, cellHeight) / 3;
    return look;
}

}  // namespace pelorin
