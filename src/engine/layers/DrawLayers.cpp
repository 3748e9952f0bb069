#include "render.h"

namespace pelorin {

void DrawLayers(const LayerInput& in, const DisplayOptions& display, TCanvas& canvas, std::int32_t scale,
                const UnderLetters& under) {
    if (!in.maze.IsRectangle()) {
        // The box style is for square cells; other shapes draw their walls in both styles.
        if (!display.IsTraditional && in.maze.Grid->SquareCells())
            DrawGridBoxes(in, canvas, scale);
        else
            DrawGridWalls(in, canvas, scale);
        if (display.ShowSolution) DrawGridSolution(in, canvas, scale);
        if (under) under(in, canvas, scale);
        if (display.ShowLetters) DrawGridLetters(in, canvas, scale);
        return;
    }
    if (display.IsTraditional)
        DrawTraditional(in, canvas, scale);
    else
        DrawBoxes(in, canvas, scale);
    if (display.ShowSolution) DrawSolution(in, canvas, scale);
    if (under) under(in, canvas, scale);
    if (display.ShowLetters) DrawLetters(in, canvas, scale);
}

}  // namespace pelorin
