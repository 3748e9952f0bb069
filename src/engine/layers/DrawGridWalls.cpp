#include "GridGeometry.h"
#include "render.h"

namespace pelorin {

void DrawGridWalls(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const GeneratedMaze& maze = in.maze;
    const CellGrid& g = *maze.Grid;
    const GridPixels px(in, scale);
    canvas.SetPenWidth(Mul32(scale, in.settings.PicPenWidth));
    canvas.SetPenColor(Color::Black);
    canvas.SetBrushColor(Color::White);
    // Every closed wall, in the grid's wall order; the entrance and exit are open walls.
    for (std::size_t w = 0; w < g.walls.size(); ++w) {
        if (maze.Open[w]) continue;
        const GridWall& wall = g.walls[w];
        if (const GridArc* arc = g.ArcOf(wall)) {
            const CanvasPoint c = px.At(arc->centre);
            canvas.Arc(c.x, c.y, px.Length(arc->radius), arc->startDegrees, arc->sweepDegrees);
        } else {
            const CanvasPoint from = px.At(wall.from), to = px.At(wall.to);
            canvas.MoveTo(from.x, from.y);
            canvas.LineTo(to.x, to.y);
        }
    }
}

}  // namespace pelorin
