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
};

namespace sheet_points {
inline constexpr double TitleFont = 18, TitleLine = 28;
inline constexpr double TextFont = 11, InstructionsLine = 18, NameLine = 26;
inline constexpr double HeaderGap = 10;  // between the header and the mazes
inline constexpr double CellGap = 14;    // between the cells of the grid
inline constexpr double LabelFont = 8, LabelLine = 12, LabelGap = 3;
inline constexpr double PerMillimetre = 72.0 / 25.4;
}  // namespace sheet_points

struct SheetPageLayout {
    // The header's lines, top to bottom; a line the page does not have is empty
    // (height 0) at the place it would take.
    SheetBox title, instructions, nameLine;
    std::vector<SheetBox> cells;  // one per maze of a full page, row by row
};

// The grid of a page: the per-page choice's, turned on a landscape page.
struct SheetGrid {
    std::int32_t columns = 1, rows = 1;
};
SheetGrid GridOf(std::int32_t perPage, bool landscape);

// The layout of every page of the book (puzzle and answer pages share it) on a page of
// the given size: the margins, the header lines the book has, the grid in the rest.
SheetPageLayout LayOutSheetPage(const Worksheet& sheet, double pageWidth, double pageHeight);

// A maze picture of the given size in drawing units, as large as the cell allows with its
// aspect kept, centred in the cell together with its label line under it.
struct MazePlacement {
    double x = 0, y = 0;  // the picture's top-left corner
    double scale = 0;     // points per drawing unit; 0 when the cell has no room
    SheetBox label;       // the cell's width, right under the picture
};
MazePlacement PlaceMaze(const SheetBox& cell, std::int32_t pictureWidth, std::int32_t pictureHeight);

}  // namespace pelorin
