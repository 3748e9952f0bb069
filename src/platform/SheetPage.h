#pragma once
#include <cstdint>

#include <QString>

#include "GeneratedMaze.h"
#include "SheetLayout.h"

class QPainter;

namespace pelorin {

// The parts of a worksheet page, painted on a painter whose coordinates are points of
// the page (whatever the device: a PDF, a printer page, a preview image).

// The title line ("Answers" on an answer page), the instructions and the name line, each
// where the layout puts it, in "DejaVu Sans"; a text too wide for the line is cut short
// with an ellipsis.
void PaintSheetHeader(QPainter& painter, const Worksheet& sheet, const SheetPageLayout& layout, bool answerPage);

// One maze with its layers, as large as the cell allows (PlaceMaze), and its label.
// `position` counts from 1.
void PaintSheetMaze(QPainter& painter, const SheetBox& cell, std::int32_t position, const MazeSettings& settings,
                    const DisplayOptions& display, const GeneratedMaze& maze);

// "3 · Maze #-1387813084": the maze's position in the book and its number.
QString MazeLabel(std::int32_t position, std::int32_t mazeNumber);

}  // namespace pelorin
