#include <cmath>

#include "GridGeometry.h"
#include "LetterPainter.h"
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
        const CanvasPoint centre = px.At(g.centre[std::size_t(c)]);
        WriteLetter(canvas, cell, Neg32((cell.enlarged ? Mul32(2, size) : size) / 3),
                    [&](std::int32_t tw, std::int32_t th) {
                        return CanvasPoint{Sub32(centre.x, tw / 2), Sub32(centre.y, th / 2)};
                    });
    }
}

}  // namespace pelorin
