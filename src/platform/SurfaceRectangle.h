#pragma once
#include <algorithm>
#include <cstdint>

#include "StatefulCanvas.h"
#include "SurfaceGeometry.h"

namespace pelorin {

// TCanvas::Rectangle as the surfaces that fill boxes draw it: its inside in the brush's
// colour when the brush is solid, then its four sides with the pen; one solid in the pen's
// own colour, where `asOneBox` allows, as the one box that inside and outline cover.
// `surface` is a CanvasState with Fill(const Box64&, Color) and Segment(x1, y1, x2, y2).
template <class Surface>
void DrawRectangleOn(Surface& surface, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                     bool asOneBox) {
    const CanvasState& s = surface;
    const std::int64_t l = std::min(left, right), r = std::max(left, right);
    const std::int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const bool filled = s.brushStyle == BrushStyle::Solid;
    if (filled && s.brushColor == s.penColor && asOneBox) {
        surface.Fill(FilledOutlinedBox(l, t, r, b, std::max<std::int32_t>(s.penWidth, 0)), s.penColor);
        return;
    }
    if (filled) surface.Fill({l, t, r, b}, s.brushColor);
    surface.Segment(l, t, r, t);
    surface.Segment(r, t, r, b);
    surface.Segment(r, b, l, b);
    surface.Segment(l, b, l, t);
}

}  // namespace pelorin
