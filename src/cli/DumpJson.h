#pragma once
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "PelorinState.h"
#include "RecordingCanvas.h"

namespace pelorin::cli {

// Everything one pass shows, as the dump command prints it: the state's settings and
// caption with the grown maze, and the drawing operations when `ops` is given.
QJsonObject DumpObject(const PelorinState& state, const GeneratedMaze& maze, const std::vector<CanvasOp>* ops);

// ["pen_width", 3], ["move_to", 10, 20], ["polyline", [[0, 0], [0, 36]]] ...
QJsonArray OpToJson(const CanvasOp& op);

}  // namespace pelorin::cli
