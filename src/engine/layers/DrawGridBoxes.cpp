#include "BoxOpening.h"
#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

// The box style on the square-celled shapes other than the rectangle: every kept cell a
// box, then an opening across each open wall between two cells and at the entrance and
// exit, as the rectangle's box style draws them.
void DrawGridBoxes(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const MazeSettings& st = in.settings;
    const CellGrid& grid = *in.maze.Grid;
    const CellGeometry g(in, scale);
    canvas.SetPenWidth(Mul32(scale, st.PicPenWidth));
    canvas.SetPenColor(Color::Black);
    canvas.SetBrushColor(Color::White);
    BoxOpening opening{canvas, g.CW, g.CH, g.CW / 3, g.CH / 3, Mul32(scale, st.PicTail)};
    const auto column = [&](std::int32_t c) { return grid.cellColumn[std::size_t(c)]; };
    const auto row = [&](std::int32_t c) { return grid.cellRow[std::size_t(c)]; };

    for (std::int32_t c = 0; c < grid.CellCount(); ++c) {
        const std::int32_t x = g.X(column(c)), y = g.Y(row(c));
        const std::int32_t x2 = Add32(x, g.CW), y2 = Add32(y, g.CH);
        const CanvasPoint square[5] = {{x, y}, {x, y2}, {x2, y2}, {x2, y}, {x, y}};
        canvas.Polyline(square);
    }

    canvas.SetPenColor(Color::White);
    canvas.SetBrushColor(Color::White);
    // Cell by cell, the opening below before the one on the right, as the rectangle's.
    for (std::int32_t c = 0; c < grid.CellCount(); ++c) {
        const auto open = [&](std::int32_t neighbour) {
            const GridLink* link = neighbour < 0 ? nullptr : grid.LinkBetween(c, neighbour);
            return link && in.maze.Open[std::size_t(link->wall)];
        };
        if (open(grid.CellAtPosition(column(c), row(c) + 1))) opening.Bottom(g.X(column(c)), g.Y(row(c)));
        if (open(grid.CellAtPosition(column(c) + 1, row(c)))) opening.Right(g.X(column(c)), g.Y(row(c)));
    }
    opening.Right(g.X(column(grid.entrance) - 1), g.Y(row(grid.entrance)));  // entrance
    opening.Right(g.X(column(grid.exit)), g.Y(row(grid.exit)));              // exit
}

}  // namespace pelorin
