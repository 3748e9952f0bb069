#include <cmath>

#include "GridGeometry.h"
#include "render.h"

namespace pelorin {

void DrawGridLetters(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const GeneratedMaze& maze = in.maze;
    if (maze.Letters.empty()) return;
    const CellGrid& g = *maze.Grid;
    const GridPixels px(in, scale);
    for (std::int32_t c = 0; c < g.CellCount(); ++c) {
        const LetterCell& cell = maze.Letters[std::size_t(c)];
        // A third of the cell's inscribed size in whole pixels, two thirds when enlarged,
        // as the rectangle takes them of its cell height; negative: pixels.
        const auto size =
            std::int32_t(std::uint32_t(std::int64_t(std::floor(double(scale) * g.inscribed[std::size_t(c)]))));
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.SetFontName("Courier New");
        canvas.SetFontHeight(Neg32((cell.enlarged ? Mul32(2, size) : size) / 3));
        canvas.SetFontBold(true);
        canvas.SetFontColor(Color::Black);

        const std::string_view text(&cell.ch, 1);
        const CanvasPoint centre = px.At(g.centre[std::size_t(c)]);
        const std::int32_t x = Sub32(centre.x, canvas.TextWidth(text) / 2);
        const std::int32_t y = Sub32(centre.y, canvas.TextHeight(text) / 2);
        if (cell.highlighted) {
            canvas.SetFontColor(Color::Red);
            canvas.TextOut(x, y, text);
            canvas.SetFontColor(Color::Black);
        } else {
            canvas.TextOut(x, y, text);
        }
    }
}

}  // namespace pelorin
