#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

namespace {

// An opening over the middle third of a border, with a black tail across the border at
// each end of it. The pen is white on entry and left white.
struct OpeningPainter {
    TCanvas& canvas;
    std::int32_t CW, CH, A, B, T;

    void Bottom(std::int32_t x, std::int32_t y) {
        const std::int32_t pw = canvas.PenWidth();
        const std::int32_t border = Add32(y, CH);
        const std::int32_t left = Add32(x, A), right = Add32(x, 2 * A);
        canvas.Rectangle(left, Sub32(border, pw), right, Add32(border, pw));
        canvas.SetPenColor(Color::Black);
        canvas.MoveTo(left, Sub32(border, T));
        canvas.LineTo(left, Add32(border, T));
        canvas.MoveTo(right, Sub32(border, T));
        canvas.LineTo(right, Add32(border, T));
        canvas.SetPenColor(Color::White);
    }

    void Right(std::int32_t x, std::int32_t y) {
        const std::int32_t pw = canvas.PenWidth();
        const std::int32_t border = Add32(x, CW);
        const std::int32_t top = Add32(y, B), bottom = Add32(y, 2 * B);
        canvas.Rectangle(Sub32(border, pw), top, Add32(border, pw), bottom);
        canvas.SetPenColor(Color::Black);
        canvas.MoveTo(Sub32(border, T), top);
        canvas.LineTo(Add32(border, T), top);
        canvas.MoveTo(Sub32(border, T), bottom);
        canvas.LineTo(Add32(border, T), bottom);
        canvas.SetPenColor(Color::White);
    }
};

}  // namespace

void DrawBoxes(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const MazeSettings& st = in.settings;
    const std::int32_t W = in.maze.W, H = in.maze.H;
    const CellGeometry g(in, scale);
    canvas.SetPenWidth(Mul32(scale, st.PicPenWidth));
    canvas.SetPenColor(Color::Black);
    canvas.SetBrushColor(Color::White);
    // A third of a cell is taken of the scaled size, and 2*A is the far end of the middle
    // third, so a width that is no multiple of 3 puts the opening left of centre.
    OpeningPainter opening{canvas, g.CW, g.CH, g.CW / 3, g.CH / 3, Mul32(scale, st.PicTail)};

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
