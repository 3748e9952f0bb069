#include "SheetBook.h"

#include <algorithm>

#include <QPainter>

#include "SheetPage.h"

namespace pelorin {

SheetBook::SheetBook(Worksheet sheet, ChainStop stop)
    : sheet_(std::move(sheet)), plan_(PlanSheet(sheet_)), chain_(sheet_, std::move(stop)) {}

QSizeF SheetBook::PageSize() const {
    const PageSizePoints size = PrintedPageSize(sheet_);
    return {size.width, size.height};
}

MazeSettings SheetBook::GrowMaze(std::int32_t index, bool answer) {
    // Mazes not yet found are found in order, each grown into scratch_ as its puzzle
    // shows it.
    while (std::int32_t(found_.size()) <= index) {
        found_.push_back(chain_.Next(scratch_));
        scratchIndex_ = std::int32_t(found_.size()) - 1;
        scratchAnswer_ = false;
    }
    const BookMaze& entry = found_[std::size_t(index)];
    const MazeSettings settings = SettingsFor(sheet_, entry);
    if (scratchIndex_ != index || scratchAnswer_ != answer) {
        GenerateInto(scratch_, settings, sheet_.DisplayFor(index, answer), entry.number, random_);
        scratchIndex_ = index;
        scratchAnswer_ = answer;
    }
    return settings;
}

void SheetBook::PaintPage(QPainter& painter, std::int32_t page) {
    const PageFrame frame = FrameOf(sheet_, plan_.gutter, page);
    switch (plan_.KindOf(page)) {
        case SheetPageKind::Puzzle: PaintPuzzles(painter, frame, page); break;
        case SheetPageKind::Answer: PaintAnswers(painter, frame, page); break;
        case SheetPageKind::Blank: break;
    }
}

void SheetBook::PaintPuzzles(QPainter& painter, const PageFrame& frame, std::int32_t page) {
    const SheetType& type = TypeOf(sheet_.LargePrint);
    const BookLanguage& language = BookLanguageOf(sheet_.Language);
    const SheetPageLayout layout = LayOutSheetPage(sheet_, frame);
    PaintSheetHeader(painter, sheet_, layout, type, false);
    if (sheet_.PageNumbers) PaintPageNumber(painter, layout, type, frame.number);
    const std::int32_t first = plan_.FirstMazeOf(page, sheet_.PerPage);
    const std::int32_t last = std::min(first + sheet_.PerPage, sheet_.Count);
    for (std::int32_t i = first; i < last; ++i) {
        const MazeSettings settings = GrowMaze(i, false);
        const SheetBox& cell = layout.cells[std::size_t(i - first)];
        const MazeOnPage look{PuzzlePlacement(sheet_, settings, cell), MazeLabel(language, i + 1, scratch_.MazeNumber),
                              type.labelFont, sheet_.LargePrint};
        PaintSheetMaze(painter, look, settings, sheet_.DisplayFor(i, false), scratch_);
        if (sheet_.HasMarks())
            PaintStartAndFinish(painter, look.place, settings, RectangleEntrance(settings), RectangleExit(settings),
                                type, sheet_.LargePrint, language);
    }
}

void SheetBook::PaintAnswers(QPainter& painter, const PageFrame& frame, std::int32_t page) {
    // The answer key is in ordinary print, as many to a page as the plan has.
    const SheetType& type = TypeOf(false);
    const BookLanguage& language = BookLanguageOf(sheet_.Language);
    const SheetPageLayout layout = LayOutAnswerPage(sheet_, plan_.answersPerPage, frame);
    PaintSheetHeader(painter, sheet_, layout, type, true);
    if (sheet_.PageNumbers) PaintPageNumber(painter, layout, type, frame.number);
    const std::int32_t first = plan_.FirstMazeOf(page, sheet_.PerPage);
    const std::int32_t last = std::min(first + plan_.answersPerPage, sheet_.Count);
    for (std::int32_t i = first; i < last; ++i) {
        const MazeSettings settings = GrowMaze(i, true);
        const SheetBox& cell = layout.cells[std::size_t(i - first)];
        const std::int32_t puzzlePage = sheet_.FirstPage + plan_.PuzzlePageOf(i, sheet_.PerPage);
        const MazeOnPage look{PlaceMaze(cell, settings.PictureWidthUnits(), settings.PictureHeightUnits()),
                              AnswerLabel(language, i + 1, puzzlePage), type.labelFont, false};
        PaintSheetMaze(painter, look, settings, sheet_.DisplayFor(i, true), scratch_);
    }
}

}  // namespace pelorin
