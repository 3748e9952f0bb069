#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

void DrawLetters(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const GeneratedMaze& maze = in.maze;
    if (maze.Letters.empty()) return;
    const CellGeometry g(in, scale);
    // A third of the scaled cell height, two thirds when enlarged; negative: pixels.
    const std::int32_t normalHeight = Neg32(Mul32(in.settings.HI, scale) / 3);
    const std::int32_t enlargedHeight = Neg32(Mul32(Mul32(2, in.settings.HI), scale) / 3);

    for (std::int32_t r = 0; r < maze.H; ++r) {
        const std::int32_t y0 = g.Y(r);
        for (std::int32_t c = 0; c < maze.W; ++c) {
            const LetterCell& cell = maze.LetterAt(c, r);
            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.SetFontName("Courier New");
            canvas.SetFontHeight(cell.enlarged ? enlargedHeight : normalHeight);
            canvas.SetFontBold(true);
            canvas.SetFontColor(Color::Black);

            const std::string_view text(&cell.ch, 1);
            const std::int32_t tw = canvas.TextWidth(text);
            const std::int32_t th = canvas.TextHeight(text);
            const std::int32_t x = Add32(g.X(c), Sub32(g.CW, tw) / 2);
            const std::int32_t y = Add32(y0, Sub32(g.CH, th) / 2);
            if (cell.highlighted) {
                canvas.SetFontColor(Color::Red);
                canvas.TextOut(x, y, text);
                canvas.SetFontColor(Color::Black);
            } else {
                canvas.TextOut(x, y, text);
            }
        }
    }
}

}  // namespace pelorin
