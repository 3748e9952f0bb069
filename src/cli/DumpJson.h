#pragma once
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "PelorinState.h"
#include "RecordingCanvas.h"

namespace pelorin::cli {

// Everything one pass shows, as the dump command prints it: the state's settings and
// caption with the grown maze, and the drawing operations when `ops` is given. The
// rectangle's own fields (columns, rows, walls, path and the letter grid's rows) are null
// for other shapes; those always have the grid of cells, its passages and the path's
// cells, which the rectangle adds with `withGrid`. `withStatistics` adds "statistics", the
// maze's measures under their keys (StatisticTexts): numbers, but dead_end_depths (the
// counts from depth 1), loops (true or false) and difficulty_stars (the star line).
QJsonObject DumpObject(const PelorinState& state, const GeneratedMaze& maze, const std::vector<CanvasOp>* ops,
                       bool withGrid = false, bool withStatistics = false);

// ["pen_width", 3], ["move_to", 10, 20], ["polyline", [[0, 0], [0, 36]]] ...
QJsonArray OpToJson(const CanvasOp& op);

}  // namespace pelorin::cli
