#pragma once
#include <cstdint>
#include <optional>

#include <QString>

#include "GeneratedMaze.h"
#include "SheetLayout.h"

class QPainter;

namespace pelorin {

// The parts of a worksheet page, painted on a painter whose coordinates are points of
// the page (whatever the device: a PDF, a printer page, a preview image), in "DejaVu
// Sans" at the sizes of the page's print; a text too wide for its line is cut short with
// an ellipsis.

// The title line (the answers' title on an answer page), the instructions and the name
// line, each where the layout puts it.
void PaintSheetHeader(QPainter& painter, const Worksheet& sheet, const SheetPageLayout& layout, const SheetType& type,
                      bool answerPage);

// The page's number in the outer corner of its footer line.
void PaintPageNumber(QPainter& painter, const SheetPageLayout& layout, const SheetType& type, std::int32_t number);

// How a maze is drawn on its page: its label under it, and for large print walls and
// letters of the least sizes large print asks.
struct MazeOnPage {
    MazePlacement place;
    QString label;
    double labelFont = 0;
    bool largePrint = false;
};

// One maze with its layers at its placement, and its label.
void PaintSheetMaze(QPainter& painter, const MazeOnPage& look, const MazeSettings& settings,
                    const DisplayOptions& display, const GeneratedMaze& maze);

// The start and finish marks of a maze at its placement: an arrow into the entrance and
// out of the exit, the language's "Start" and "Finish" beside them. Large print draws the arrows as
// thick as its walls.
void PaintStartAndFinish(QPainter& painter, const MazePlacement& place, const MazeSettings& settings,
                         const MazeOpening& entrance, const MazeOpening& exit, const SheetType& type, bool largePrint,
                         const BookLanguage& language);

// "3 · Maze #-1387813084": the maze's position in the book and its number; with a
// difficulty, its grade and stars after them: "3 · Maze #-1387813084 · difficulty 4.5 ★★★☆☆".
// In the book's language.
QString MazeLabel(const BookLanguage& language, std::int32_t position, std::int32_t mazeNumber,
                  std::optional<double> difficulty = std::nullopt);
// "3 · page 2": an answer's position in the book and the number of its puzzle's page.
QString AnswerLabel(const BookLanguage& language, std::int32_t position, std::int32_t pageNumber);

}  // namespace pelorin
