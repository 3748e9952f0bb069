#pragma once
#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "DisplayOptions.h"
#include "GeneratedMaze.h"
#include "MazeSettings.h"

namespace pelorin {

// What the drawing layers read: the settings, this pass's maze and the pan offsets in
// pixels. The layers change nothing and take no random draws.
struct LayerInput {
    const MazeSettings& settings;
    const GeneratedMaze& maze;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
};

void DrawTraditional(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
void DrawBoxes(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
void DrawSolution(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
// Draws the maze's letter grid; a maze without one draws nothing.
void DrawLetters(const LayerInput& in, TCanvas& canvas, std::int32_t scale);

// The layers of every other shape, drawn from the maze's grid with the pens and colours of
// the rectangle's: every closed wall (segments and arcs); the solution line from outside
// the entrance through the cell centres (along the ring between two cells of one ring) to
// outside the exit, or into the exit cell when it has no outer wall; and a letter centred
// in each cell, its height a third of the cell's inscribed size (two thirds enlarged).
void DrawGridWalls(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
void DrawGridSolution(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
void DrawGridLetters(const LayerInput& in, TCanvas& canvas, std::int32_t scale);
// The box style on a grid of square cells (a mask), as the rectangle's box style draws it.
void DrawGridBoxes(const LayerInput& in, TCanvas& canvas, std::int32_t scale);

// What one surface alone draws between the layers (the window's walk through the maze): once
// a pass, over the walls and the solution line and under the letters, with the layers'
// input and scale. It takes no random draws; pictures, pages and the tool have none.
using UnderLetters = std::function<void(const LayerInput& in, TCanvas& canvas, std::int32_t scale)>;

// The layers the display options select, in their fixed order: the walls in the chosen
// style, the solution line, then `under` when given, then the letter grid. The rectangle
// has its own layers; every other shape the grid's, which draw walls in either style.
void DrawLayers(const LayerInput& in, const DisplayOptions& display, TCanvas& canvas, std::int32_t scale,
                const UnderLetters& under = {});

}  // namespace pelorin
