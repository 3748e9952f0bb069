#pragma once
#include <vector>

#include <QCommandLineParser>

#include "MazeSettings.h"
#include "ToolOptions.h"

namespace pelorin::cli {

// The shape options of the maze group, in the help's order: --shape, each shape's numbers
// (from the shape's setting table), --outline and the mask's three sources.
std::vector<ToolOption> ShapeToolOptions();

// Reads the shape and the options that belong to it into `settings`, whose columns and
// rows are read already (a mask is resolved for them). Refuses, in one line, an option of
// another shape (naming the shape it goes with), a mask without a source or with two, and
// a source that gives no mask.
void ReadShapeOptions(const QCommandLineParser& parser, MazeSettings& settings);

}  // namespace pelorin::cli
