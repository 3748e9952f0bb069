#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

void DrawTraditional(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const MazeSettings& st = in.settings;
    const std::int32_t W = in.maze.W, H = in.maze.H;
    const CellGeometry g(in, scale);
    const std::int32_t XR = g.X(W);  // X0 + W*WI*s
    const std::int32_t YB = g.Y(H);

    canvas.SetPenWidth(Mul32(scale, st.PicPenWidth));
    canvas.SetPenColor(Color::Black);
    canvas.SetBrushColor(Color::White);

    // The outline leaves the entrance (left of the top-left cell) and the exit
    // (right of the bottom-right cell) open.
    canvas.MoveTo(g.X0, Add32(g.Y0, g.CH));
    canvas.LineTo(g.X0, YB);
    canvas.LineTo(XR, YB);
    canvas.MoveTo(XR, Sub32(YB, g.CH));
    canvas.LineTo(XR, g.Y0);
    canvas.LineTo(g.X0, g.Y0);

    for (std::int32_t r = 0; r < H; ++r) {
        const std::int32_t y = g.Y(r);
        const auto& row = in.maze.Walls[std::size_t(r)];
        for (std::int32_t c = 0; c < W; ++c) {
            const std::int32_t x = g.X(c);
            const WallCell cell = row[std::size_t(c)];
            if (r < H - 1 && !cell.Down) {
                canvas.MoveTo(x, Add32(y, g.CH));
                canvas.LineTo(Add32(x, g.CW), Add32(y, g.CH));
            }
            if (c < W - 1 && !cell.Right) {
                canvas.MoveTo(Add32(x, g.CW), y);
                canvas.LineTo(Add32(x, g.CW), Add32(y, g.CH));
            }
        }
    }
}

}  // namespace pelorin
