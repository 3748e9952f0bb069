#include <cmath>
#include <numbers>

#include "GridGeometry.h"
#include "render.h"

namespace pelorin {

namespace {

// As far beyond an outer wall's middle as the cell's centre lies within it.
GridPoint Outside(const CellGrid& g, std::int32_t wall, std::int32_t cell) {
    const GridPoint mid = WallMiddle(g, g.walls[std::size_t(wall)]);
    const GridPoint c = g.centre[std::size_t(cell)];
    return {2 * mid.x - c.x, 2 * mid.y - c.y};
}

double DegreesOf(GridPoint p, GridPoint about) {
    return std::atan2(p.y - about.y, p.x - about.x) * 180.0 / std::numbers::pi;
}

}  // namespace

void DrawGridSolution(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const std::vector<std::int32_t>& path = in.maze.PathCells;
    if (path.empty()) return;
    const CellGrid& g = *in.maze.Grid;
    const GridPixels px(in, scale);
    canvas.SetPenWidth(Mul32(scale, in.settings.PicPenWidth));
    canvas.SetPenColor(Color::Gray);

    // From outside the entrance through every centre to outside the exit, or to the exit
    // cell's centre when it has no outer wall. Two cells of one ring are joined along it.
    const CanvasPoint in0 = px.At(Outside(g, g.entranceWall, path.front()));
    canvas.MoveTo(in0.x, in0.y);
    const CanvasPoint first = px.At(g.centre[std::size_t(path.front())]);
    canvas.LineTo(first.x, first.y);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const auto a = std::size_t(path[i - 1]), b = std::size_t(path[i]);
        if (g.HasRings() && g.ring[a] == g.ring[b]) {
            const double from = DegreesOf(g.centre[a], g.ringCentre);
            double sweep = DegreesOf(g.centre[b], g.ringCentre) - from;
            if (sweep > 180) sweep -= 360;
            if (sweep < -180) sweep += 360;
            const double radius = std::hypot(g.centre[a].x - g.ringCentre.x, g.centre[a].y - g.ringCentre.y);
            const CanvasPoint c = px.At(g.ringCentre);
            canvas.Arc(c.x, c.y, px.Length(radius), from, sweep);
        } else {
            const CanvasPoint p = px.At(g.centre[b]);
            canvas.LineTo(p.x, p.y);
        }
    }
    if (g.exitWall >= 0) {
        const CanvasPoint out = px.At(Outside(g, g.exitWall, path.back()));
        canvas.LineTo(out.x, out.y);
    }
}

}  // namespace pelorin
