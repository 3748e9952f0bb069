#pragma once
#include <cstdint>
#include <vector>

#include "Worksheet.h"

namespace pelorin {

// Where everything lies on a worksheet page, in points (1/72 inch) from the page's
// top-left corner. Text lines have fixed heights, so the layout needs no font.
struct SheetBox {
    double x = 0, y = 0, width = 0, height = 0;
    bool operator==(const SheetBox&) const = default;
    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
};

namespace sheet_points {
inline constexpr double HeaderGap = 10;  // between the header and the mazes
inline constexpr double CellGap = 14;    // between the cells of the grid
inline constexpr double FooterGap = 6;   // between the mazes and the page number
inline constexpr double LabelGap = 3;
inline constexpr double PerMillimetre = 72.0 / 25.4;
// A start or finish mark, in ems of its font: the arrow beside the maze, the space between
// it and the word, and the room the word takes ("Finish" is 2.9 ems in DejaVu Sans).
inline constexpr double MarkArrowEm = 1.2, MarkGapEm = 0.3, MarkWordEm = 3.2;
}  // namespace sheet_points

// The sizes of a page's texts in points: each line's font and the height the line takes.
struct SheetType {
    double titleFont, titleLine;
    double textFont, instructionsLine, nameLine;
    double labelFont, labelLine;
    double footerFont, footerLine;
    double markFont;
};
// The print of ordinary pages, or the large print (every capital letter at least
// LargePrintLetterMm tall in DejaVu Sans, whose capitals are 0.73 em).
const SheetType& TypeOf(bool largePrint);

// A page size in points.
struct PageSizePoints {
    double width = 0, height = 0;
    bool operator==(const PageSizePoints&) const = default;
};
// The book's page once trimmed, turned on a landscape book.
PageSizePoints TrimSize(const Worksheet& sheet);
// The book's page as printed: the trimmed page and its bleed.
PageSizePoints PrintedPageSize(const Worksheet& sheet);

// One page of the book on the printed page: the trimmed page, the safe area within it that
// everything but background keeps to, and the content within the margins, the inner one
// (the binding's side) as wide as the gutter where that is wider.
struct PageFrame {
    PageSizePoints page;
    SheetBox trim, safe, content;
    std::int32_t number = 1;  // the page's number
    bool rightHand = true;    // an odd number: bound on its left, its outer edge on the right
};
// The frame of page `page` (from 0) of a book whose gutter is `gutterPoints` (0: none).
PageFrame FrameOf(const Worksheet& sheet, double gutterPoints, std::int32_t page);

struct SheetPageLayout {
    // The header's lines, top to bottom; a line the page does not have is empty
    // (height 0) at the place it would take.
    SheetBox title, instructions, nameLine;
    std::vector<SheetBox> cells;  // one per maze of a full page, row by row
    SheetBox footer;              // the page number's line, empty without page numbers
    bool numberAtRight = true;    // the page number in the footer's outer corner
};

// The grid of a page: the per-page choice's (either table's), turned on a landscape page.
struct SheetGrid {
    std::int32_t columns = 1, rows = 1;
};
SheetGrid GridOf(std::int32_t perPage, bool landscape);

// The layout of a puzzle page: the header lines the book has, the page number's line, the
// grid of PerPage in the rest of the frame's content.
SheetPageLayout LayOutSheetPage(const Worksheet& sheet, const PageFrame& frame);
// The layout of an answer page: the answers' title, the page number's line and a grid of
// `answersPerPage`, in ordinary print.
SheetPageLayout LayOutAnswerPage(const Worksheet& sheet, std::int32_t answersPerPage, const PageFrame& frame);

// Room kept on either side of a maze picture for its start and finish marks.
struct MarkBands {
    double left = 0, right = 0;
};

// A maze picture of the given size in drawing units, as large as the cell allows with its
// aspect kept beside the bands, centred in the cell together with its label line under it.
struct MazePlacement {
    double x = 0, y = 0;  // the picture's top-left corner
    double scale = 0;     // points per drawing unit; 0 when the cell has no room
    SheetBox label;       // the cell's width, right under the picture
};
MazePlacement PlaceMaze(const SheetBox& cell, std::int32_t pictureWidth, std::int32_t pictureHeight,
                        double labelLine = TypeOf(false).labelLine, MarkBands bands = {});

// Where a puzzle page puts a maze of the given settings in a cell of its grid: with the
// page's label line, and the bands of the marks when the book has them.
MazePlacement PuzzlePlacement(const Worksheet& sheet, const MazeSettings& settings, const SheetBox& cell);

// Where a maze opens to the outside: a cell and the side of it that is open. Today's
// rectangle opens on the left of its top-left cell and the right of its bottom-right one.
enum class OpeningSide { Left, Right };
struct MazeOpening {
    std::int32_t column = 0, row = 0;
    OpeningSide side = OpeningSide::Left;
};
MazeOpening RectangleEntrance(const MazeSettings& settings);
MazeOpening RectangleExit(const MazeSettings& settings);

// A start or finish mark: an arrow from (fromX, fromY) to its head at (toX, toY), into the
// entrance or out of the exit, and its word's box beside the arrow's outer end, in the band
// PlaceMaze kept for it.
struct MarkPlacement {
    double fromX = 0, fromY = 0, toX = 0, toY = 0;
    SheetBox word;
    bool wordRightAligned = false;  // the word ends at the arrow (before it on the line)
};
MarkBands BandsFor(const MazeOpening& entrance, const MazeOpening& exit, double markFont);
MarkPlacement PlaceMark(const MazePlacement& place, const MazeSettings& settings, const MazeOpening& opening,
                        bool intoTheMaze, double markFont);

// Large print: the settings a maze is drawn with on a puzzle page at `scale` points a
// drawing unit, its walls at least LargePrintWallMm thick. Nothing else changes, so the
// maze is the same.
MazeSettings LargePrintSettings(const MazeSettings& settings, double scale);

}  // namespace pelorin
