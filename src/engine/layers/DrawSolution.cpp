#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

void DrawSolution(const LayerInput& in, TCanvas& canvas, std::int32_t scale) {
    const SolutionList& path = in.maze.Solution;
    if (path.empty()) return;
    const CellGeometry g(in, scale);
    canvas.SetPenWidth(Mul32(scale, in.settings.PicPenWidth));
    canvas.SetPenColor(Color::Gray);

    // From outside the entrance, through every cell centre from the start cell (the last
    // element) to the end cell (the first), to outside the exit.
    const TSolutionStep& start = path.back();
    canvas.MoveTo(g.CentreX(start.X - 1), g.CentreY(start.Y));
    for (auto it = path.rbegin(); it != path.rend(); ++it)
        canvas.LineTo(g.CentreX(it->X), g.CentreY(it->Y));
    const TSolutionStep& end = path.front();
    canvas.LineTo(g.CentreX(end.X + 1), g.CentreY(end.Y));
}

}  // namespace pelorin
