#pragma once
#include <cstdint>
#include <string_view>

#include "Canvas.h"
#include "GeneratedMaze.h"

namespace pelorin {

// Writes one cell's character as every letter layer does: a clear brush, bold "Courier
// New" at `fontHeight` in black, the character red while it is written when highlighted.
// `corner(width, height)` places the text's top-left corner for its measured size.
template <class Corner>
void WriteLetter(TCanvas& canvas, const LetterCell& cell, std::int32_t fontHeight, Corner corner) {
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.SetFontName("Courier New");
    canvas.SetFontHeight(fontHeight);
    canvas.SetFontBold(true);
    canvas.SetFontColor(Color::Black);

    const std::string_view text(&cell.ch, 1);
    const std::int32_t tw = canvas.TextWidth(text);
    const std::int32_t th = canvas.TextHeight(text);
    const CanvasPoint at = corner(tw, th);
    if (cell.highlighted) {
        canvas.SetFontColor(Color::Red);
        canvas.TextOut(at.x, at.y, text);
        canvas.SetFontColor(Color::Black);
    } else {
        canvas.TextOut(at.x, at.y, text);
    }
}

}  // namespace pelorin
