#pragma once
#include <cstdint>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "PelorinState.h"
#include "RecordingCanvas.h"

namespace pelorin::cli {

// Everything one pass showed, as the dump command prints it. `ops` are the operations of
// that pass, `path` its solution path (end cell first), `nextMazeNumber` the state of the
// random source it left.
struct PassFacts {
    const PelorinState& state;
    const SolutionList& path;
    const std::vector<CanvasOp>& ops;
    std::int32_t nextMazeNumber;
};

QJsonObject DumpObject(const PassFacts& facts, bool withOps);

// ["pen_width", 3], ["move_to", 10, 20], ["polyline", [[0, 0], [0, 36]]] ...
QJsonArray OpToJson(const CanvasOp& op);

}  // namespace pelorin::cli
