#include "CellGeometry.h"
#include "render.h"

namespace pelorin {

void DrawSolution(const PelorinState& st, TCanvas& canvas, std::int32_t scale) {
    if (st.Solution.empty()) return;
    const CellGeometry g(st, scale);
    canvas.SetPenWidth(Mul32(scale, st.PicPenWidth));
    canvas.SetPenColor(Color::Gray);

    // From outside the entrance, through every cell centre from the start cell (the last
    // element) to the end cell (the first), to outside the exit.
    const TSolutionStep& start = st.Solution.back();
    canvas.MoveTo(g.CentreX(start.X - 1), g.CentreY(start.Y));
    for (auto it = st.Solution.rbegin(); it != st.Solution.rend(); ++it)
        canvas.LineTo(g.CentreX(it->X), g.CentreY(it->Y));
    const TSolutionStep& end = st.Solution.front();
    canvas.LineTo(g.CentreX(end.X + 1), g.CentreY(end.Y));
}

}  // namespace pelorin
