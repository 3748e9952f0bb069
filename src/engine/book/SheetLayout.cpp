#include "SheetLayout.h"

#include <algorithm>

namespace pelorin {

namespace sp = sheet_points;

SheetGrid GridOf(std::int32_t perPage, bool landscape) {
    const PerPageChoice* choice = FindPerPage(perPage);
    if (!choice) choice = &PerPageTable()[0];
    return landscape ? SheetGrid{choice->rows, choice->columns} : SheetGrid{choice->columns, choice->rows};
}

SheetPageLayout LayOutSheetPage(const Worksheet& sheet, double pageWidth, double pageHeight) {
    const double margin = sheet.MarginMm * sp::PerMillimetre;
    const double left = margin, width = std::max(0.0, pageWidth - 2 * margin);
    const double bottom = std::max(margin, pageHeight - margin);
    double y = margin;
    const auto line = [&](bool present, double height) {
        const SheetBox box{left, y, width, present ? height : 0};
        y += box.height;
        return box;
    };
    SheetPageLayout layout;
    layout.title = line(sheet.HasTitleLine(), sp::TitleLine);
    layout.instructions = line(!sheet.Instructions.empty(), sp::InstructionsLine);
    layout.nameLine = line(sheet.NameLine, sp::NameLine);
    if (y > margin) y += sp::HeaderGap;
    y = std::min(y, bottom);

    const SheetGrid grid = GridOf(sheet.PerPage, sheet.Landscape);
    const double cellWidth = std::max(0.0, (width - (grid.columns - 1) * sp::CellGap) / grid.columns);
    const double cellHeight = std::max(0.0, (bottom - y - (grid.rows - 1) * sp::CellGap) / grid.rows);
    for (std::int32_t r = 0; r < grid.rows; ++r)
        for (std::int32_t c = 0; c < grid.columns; ++c)
            layout.cells.push_back(
                {left + c * (cellWidth + sp::CellGap), y + r * (cellHeight + sp::CellGap), cellWidth, cellHeight});
    return layout;
}

MazePlacement PlaceMaze(const SheetBox& cell, std::int32_t pictureWidth, std::int32_t pictureHeight) {
    const double labelSpace = sp::LabelGap + sp::LabelLine;
    const double across = cell.width / std::max(pictureWidth, 1);
    const double down = std::max(0.0, cell.height - labelSpace) / std::max(pictureHeight, 1);
    MazePlacement p;
    p.scale = std::max(0.0, std::min(across, down));
    const double width = pictureWidth * p.scale, height = pictureHeight * p.scale;
    p.x = cell.x + (cell.width - width) / 2;
    p.y = cell.y + std::max(0.0, cell.height - height - labelSpace) / 2;
    p.label = {cell.x, p.y + height + sp::LabelGap, cell.width, sp::LabelLine};
    return p;
}

}  // namespace pelorin
