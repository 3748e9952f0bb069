#include "BoxOpening.h"
#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

void DrawBoxes(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const MazeSettings& st = in.settings;
    const std::int32_t W = in.maze.W, H = in.maze.H;
    const CellGeometry g(in, scale);
    canvas.SetPenWidth(Mul32(scale, st.PicPenWidth));
    canvas.SetPenColor(Color::Black);
    canvas.SetBrushColor(Color::White);
    // A third of a cell is taken of the scaled size, and 2*A is the far end of the middle
    // third, so a width that is no multiple of 3 puts the opening left of centre.
    BoxOpening opening{canvas, g.CW, g.CH, g.CW / 3, g.CH / 3, Mul32(scale, st.PicTail)};

    for (std::int32_t r = 0; r < H; ++r) {
        const std::int32_t y = g.Y(r);
        for (std::int32_t c = 0; c < W; ++c) {
            const std::int32_t x = g.X(c);
            const std::int32_t x2 = Add32(x, g.CW), y2 = Add32(y, g.CH);
            const CanvasPoint square[5] = {{x, y}, {x, y2}, {x2, y2}, {x2, y}, {x, y}};
            canvas.Polyline(square);
        }
    }

    canvas.SetPenColor(Color::White);
    canvas.SetBrushColor(Color::White);
    for (std::int32_t r = 0; r < H; ++r) {
        const std::int32_t y = g.Y(r);
        const auto& row = in.maze.Walls[std::size_t(r)];
        for (std::int32_t c = 0; c < W; ++c) {
            const std::int32_t x = g.X(c);
            if (r < H - 1 && row[std::size_t(c)].Down) opening.Bottom(x, y);
            if (c < W - 1 && row[std::size_t(c)].Right) opening.Right(x, y);
        }
    }
    opening.Right(g.X(-1), g.Y(0));                    // entrance
    opening.Right(g.X(W - 1), g.Y(H - 1));       // exit
}

}  // namespace pelorin
