#include "CellGeometry.h"
#include "LetterPainter.h"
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
            WriteLetter(canvas, cell, cell.enlarged ? enlargedHeight : normalHeight,
                        [&](std::int32_t tw, std::int32_t th) {
                            return CanvasPoint{Add32(g.X(c), Sub32(g.CW, tw) / 2), Add32(y0, Sub32(g.CH, th) / 2)};
                        });
        }
    }
}

}  // namespace pelorin
