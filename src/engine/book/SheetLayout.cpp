#include "SheetLayout.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pelorin {

namespace sp = sheet_points;

namespace {

constexpr SheetType kOrdinary{18, 28, 11, 18, 26, 8, 12, 9, 12, 11};
// Capitals of at least 5 mm (14.2 points): 20 points of DejaVu Sans make 14.6.
constexpr SheetType kLarge{26, 36, 20, 28, 32, 20, 26, 20, 26, 20};

// The header lines of a page, top to bottom, each present or not.
struct HeaderLines {
    bool title, instructions, nameLine;
};

SheetPageLayout LayOut(const PageFrame& frame, const SheetType& type, HeaderLines header, bool pageNumbers,
                       SheetGrid grid) {
    const SheetBox& content = frame.content;
    double y = content.y;
    double bottom = content.Bottom();
    const auto line = [&](bool present, double height) {
        const SheetBox box{content.x, y, content.width, present ? height : 0};
        y += box.height;
        return box;
    };
    SheetPageLayout layout;
    layout.title = line(header.title, type.titleLine);
    layout.instructions = line(header.instructions, type.instructionsLine);
    layout.nameLine = line(header.nameLine, type.nameLine);
    if (y > content.y) y += sp::HeaderGap;
    y = std::min(y, bottom);
    if (pageNumbers) {
        const double top = std::max(y, bottom - type.footerLine);
        layout.footer = {content.x, top, content.width, bottom - top};
        bottom = std::max(y, top - sp::FooterGap);
    } else {
        layout.footer = {content.x, bottom, content.width, 0};
    }
    layout.numberAtRight = frame.rightHand;

    const double cellWidth = std::max(0.0, (content.width - (grid.columns - 1) * sp::CellGap) / grid.columns);
    const double cellHeight = std::max(0.0, (bottom - y - (grid.rows - 1) * sp::CellGap) / grid.rows);
    for (std::int32_t r = 0; r < grid.rows; ++r)
        for (std::int32_t c = 0; c < grid.columns; ++c)
            layout.cells.push_back({content.x + c * (cellWidth + sp::CellGap), y + r * (cellHeight + sp::CellGap),
                                    cellWidth, cellHeight});
    return layout;
}

}  // namespace

const SheetType& TypeOf(bool largePrint) { return largePrint ? kLarge : kOrdinary; }

PageSizePoints TrimSize(const Worksheet& sheet) {
    PageSizePoints size;
    if (!sheet.PageSize.empty()) {
        const PageSizeValue custom = ReadPageSize(sheet.PageSize);
        size = {custom.widthPoints, custom.heightPoints};
    }
    if (size.width <= 0 || size.height <= 0) {
        const PaperChoice* paper = FindPaper(sheet.Paper);
        if (!paper) paper = &PaperTable()[0];
        size = {double(paper->widthPoints), double(paper->heightPoints)};
    }
    if (sheet.Landscape) std::swap(size.width, size.height);
    return size;
}

PageSizePoints PrintedPageSize(const Worksheet& sheet) {
    PageSizePoints size = TrimSize(sheet);
    if (sheet.Bleed) {
        size.width += BleedPoints;       // the outside edge
        size.height += 2 * BleedPoints;  // the top and the bottom
    }
    return size;
}

PageFrame FrameOf(const Worksheet& sheet, double gutterPoints, std::int32_t page) {
    PageFrame frame;
    frame.page = PrintedPageSize(sheet);
    frame.number = sheet.FirstPage + page;
    frame.rightHand = frame.number % 2 != 0;
    const PageSizePoints trim = TrimSize(sheet);
    const double bleed = sheet.Bleed ? BleedPoints : 0;
    frame.trim = {frame.rightHand ? 0 : bleed, bleed, trim.width, trim.height};

    const double margin = sheet.MarginMm * sp::PerMillimetre;
    const double inner = std::max(margin, gutterPoints);
    const double left = frame.rightHand ? inner : margin, right = frame.rightHand ? margin : inner;
    frame.content = {frame.trim.x + left, frame.trim.y + margin, std::max(0.0, trim.width - left - right),
                     std::max(0.0, trim.height - 2 * margin)};
    // A book may keep ink nearer the edge than the safe margin only where its own margins
    // allow it, which they do only without a bleed or a gutter.
    const double safe = std::min(sheet.Bleed ? SafeMarginBleedPoints : SafeMarginPoints, margin);
    frame.safe = {frame.trim.x + safe, frame.trim.y + safe, std::max(0.0, trim.width - 2 * safe),
                  std::max(0.0, trim.height - 2 * safe)};
    return frame;
}

SheetGrid GridOf(std::int32_t perPage, bool landscape) {
    const PerPageChoice* choice = FindAnswersPerPage(perPage);
    if (!choice) choice = &PerPageTable()[0];
    return landscape ? SheetGrid{choice->rows, choice->columns} : SheetGrid{choice->columns, choice->rows};
}

SheetPageLayout LayOutSheetPage(const Worksheet& sheet, const PageFrame& frame) {
    return LayOut(frame, TypeOf(sheet.LargePrint), {sheet.HasTitleLine(), !sheet.Instructions.empty(), sheet.NameLine},
                  sheet.PageNumbers, GridOf(sheet.PerPage, sheet.Landscape));
}

SheetPageLayout LayOutAnswerPage(const Worksheet& sheet, std::int32_t answersPerPage, const PageFrame& frame) {
    return LayOut(frame, TypeOf(false), {true, false, false}, sheet.PageNumbers, GridOf(answersPerPage, sheet.Landscape));
}

MazePlacement PlaceMaze(const SheetBox& cell, std::int32_t pictureWidth, std::int32_t pictureHeight, double labelLine,
                        MarkBands bands) {
    const double labelSpace = sp::LabelGap + labelLine;
    const double room = std::max(0.0, cell.width - bands.left - bands.right);
    const double across = room / std::max(pictureWidth, 1);
    const double down = std::max(0.0, cell.height - labelSpace) / std::max(pictureHeight, 1);
    MazePlacement p;
    p.scale = std::max(0.0, std::min(across, down));
    const double width = pictureWidth * p.scale, height = pictureHeight * p.scale;
    p.x = cell.x + bands.left + (room - width) / 2;
    p.y = cell.y + std::max(0.0, cell.height - height - labelSpace) / 2;
    p.label = {cell.x, p.y + height + sp::LabelGap, cell.width, labelLine};
    return p;
}

MazePlacement PuzzlePlacement(const Worksheet& sheet, const MazeSettings& s, const SheetBox& cell) {
    const SheetType& type = TypeOf(sheet.LargePrint);
    const MarkBands bands =
        sheet.HasMarks() ? BandsFor(RectangleEntrance(s), RectangleExit(s), type.markFont) : MarkBands{};
    return PlaceMaze(cell, s.PictureWidthUnits(), s.PictureHeightUnits(), type.labelLine, bands);
}

MazeOpening RectangleEntrance(const MazeSettings&) { return {0, 0, OpeningSide::Left}; }

MazeOpening RectangleExit(const MazeSettings& settings) {
    return {settings.W - 1, settings.H - 1, OpeningSide::Right};
}

MarkBands BandsFor(const MazeOpening& entrance, const MazeOpening& exit, double markFont) {
    const double band = (sp::MarkArrowEm + sp::MarkGapEm + sp::MarkWordEm) * markFont;
    MarkBands bands;
    for (const MazeOpening* opening : {&entrance, &exit})
        (opening->side == OpeningSide::Left ? bands.left : bands.right) = band;
    return bands;
}

MarkPlacement PlaceMark(const MazePlacement& place, const MazeSettings& settings, const MazeOpening& opening,
                        bool intoTheMaze, double markFont) {
    const double s = place.scale;
    const bool left = opening.side == OpeningSide::Left;
    // The wall the opening is in, and the picture's edge on that side.
    const double wallX = place.x + (settings.PicLeft + (opening.column + (left ? 0 : 1)) * settings.WI) * s;
    const double edgeX = left ? place.x : place.x + settings.PictureWidthUnits() * s;
    const double y = place.y + (settings.PicTop + (opening.row + 0.5) * settings.HI) * s;
    const double outward = left ? -1 : 1;
    // The arrow ends short of the wall by a tenth of its font, so that its head stays clear of
    // the pen; the outer end lies in the band.
    const double nearX = wallX + outward * 0.1 * markFont;
    const double farX = edgeX + outward * sp::MarkArrowEm * markFont;
    MarkPlacement mark;
    mark.fromY = mark.toY = y;
    mark.fromX = intoTheMaze ? farX : nearX;
    mark.toX = intoTheMaze ? nearX : farX;
    const double wordWidth = sp::MarkWordEm * markFont;
    const double wordX = left ? farX - sp::MarkGapEm * markFont - wordWidth : farX + sp::MarkGapEm * markFont;
    const double lineHeight = 1.3 * markFont;
    mark.word = {wordX, y - lineHeight / 2, wordWidth, lineHeight};
    mark.wordRightAligned = left;
    return mark;
}

MazeSettings LargePrintSettings(const MazeSettings& settings, double scale) {
    MazeSettings drawn = settings;
    if (scale > 0) {
        const double wall = LargePrintWallMm * sp::PerMillimetre;
        // A hair under a whole unit is that unit: the pen is drawn at exactly its width.
        const auto units = std::int32_t(std::ceil(wall / scale - 1e-9));
        drawn.PicPenWidth = std::max(drawn.PicPenWidth, units);
    }
    return drawn;
}

}  // namespace pelorin
