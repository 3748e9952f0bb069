#pragma once
#include <cstdint>

#include "CanvasColor.h"

class QPalette;

namespace pelorin {

// The window's high-contrast look, for low vision, from the desktop's palette (which a
// high-contrast desktop theme sets): the background in the palette's base colour, the walls
// and the letters in its text colour, the solution line a quarter of the way from the text
// colour to the base colour (darker than the standard gray on a light palette), the
// highlighted letters red as always. The walls and the solution line are drawn twice as
// wide, up to a third of the smaller side of a cell of `cellWidth` by `cellHeight` pixels.
// Only the window uses it: printing, pictures, the clipboard and the tool never do.
CanvasLook HighContrastLook(const QPalette& palette, std::int32_t cellWidth, std::int32_t cellHeight);

}  // namespace pelorin
