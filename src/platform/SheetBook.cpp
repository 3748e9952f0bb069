#include "SheetBook.h"

#include <algorithm>
#include <optional>

#include <QPainter>

#include "SheetPage.h"

namespace pelorin {

SheetBook::SheetBook(Worksheet sheet, ChainStop stop)
    : sheet_(std::move(sheet)), stop_(std::move(stop)), plan_(PlanSheet(sheet_)), chain_(sheet_, stop_) {}

QSizeF SheetBook::PageSize() const {
    const PageSizePoints size = PrintedPageSize(sheet_);
    return {size.width, size.height};
}

void SheetBook::FindAllMazes(const ChainProgress& progress) {
    if (std::int32_t(found_.size()) == sheet_.Count) return;
    if (sheet_.Order != SheetOrder::Chain) {
        found_ = FindBookMazes(sheet_, stop_, progress);
        scratchIndex_ = -1;
        return;
    }
    FindAlongTheChain(sheet_.Count, progress);
}

void SheetBook::FindAlongTheChain(std::int32_t count, const ChainProgress& progress) {
    while (std::int32_t(found_.size()) < count) {
        found_.push_back(chain_.Next(scratch_));
        scratchIndex_ = std::int32_t(found_.size()) - 1;
        scratchAnswer_ = false;
        if (progress && !progress(std::int32_t(found_.size()), sheet_.Count)) throw ChainStopped();
    }
}

DisplayOptions SheetBook::DisplayOf(std::int32_t index, bool answer) const {
    return sheet_.DisplayFor(found_[std::size_t(index)].chainIndex, answer);
}

MazeSettings SheetBook::GrowMaze(std::int32_t index, bool answer) {
    // An ordered book needs every maze before its first. In the chain's order, mazes not
    // yet found are found in order, each grown into scratch_ as its puzzle shows it.
    if (sheet_.Order != SheetOrder::Chain) FindAllMazes();
    FindAlongTheChain(index + 1);
    const BookMaze& entry = found_[std::size_t(index)];
    const MazeSettings settings = SettingsFor(sheet_, entry);
    if (scratchIndex_ != index || scratchAnswer_ != answer) {
        GenerateInto(scratch_, settings, DisplayOf(index, answer), entry.number, random_);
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

void SheetBook::PaintMazesOfPage(std::int32_t page, std::int32_t perPage, bool answer, const SheetPageLayout& layout,
                                 const PaintOneMaze& paint) {
    const std::int32_t first = plan_.FirstMazeOf(page, sheet_.PerPage);
    const std::int32_t last = std::min(first + perPage, sheet_.Count);
    for (std::int32_t i = first; i < last; ++i) {
        const MazeSettings settings = GrowMaze(i, answer);
        paint(i, settings, layout.cells[std::size_t(i - first)]);
    }
}

void SheetBook::PaintPuzzles(QPainter& painter, const PageFrame& frame, std::int32_t page) {
    const SheetType& type = TypeOf(sheet_.LargePrint);
    const BookLanguage& language = BookLanguageOf(sheet_.Language);
    const SheetPageLayout layout = LayOutSheetPage(sheet_, frame);
    PaintSheetHeader(painter, sheet_, layout, type, false);
    if (sheet_.PageNumbers) PaintPageNumber(painter, layout, type, frame.number);
    const auto paint = [&](std::int32_t i, const MazeSettings& settings, const SheetBox& cell) {
        const BookMaze& entry = found_[std::size_t(i)];
        const std::optional<double> difficulty =
            sheet_.ShowDifficulty ? std::optional<double>(entry.Difficulty()) : std::nullopt;
        const MazeOnPage look{PuzzlePlacement(sheet_, settings, cell),
                              MazeLabel(language, i + 1, entry.number, difficulty), type.labelFont, sheet_.LargePrint};
        PaintSheetMaze(painter, look, settings, DisplayOf(i, false), scratch_);
        if (sheet_.HasMarks())
            PaintStartAndFinish(painter, look.place, settings, RectangleEntrance(settings), RectangleExit(settings),
                                type, sheet_.LargePrint, language);
    };
    PaintMazesOfPage(page, sheet_.PerPage, false, layout, paint);
}

void SheetBook::PaintAnswers(QPainter& painter, const PageFrame& frame, std::int32_t page) {
    // The answer key is in ordinary print, as many to a page as the plan has.
    const SheetType& type = TypeOf(false);
    const BookLanguage& language = BookLanguageOf(sheet_.Language);
    const SheetPageLayout layout = LayOutAnswerPage(sheet_, plan_.answersPerPage, frame);
    PaintSheetHeader(painter, sheet_, layout, type, true);
    if (sheet_.PageNumbers) PaintPageNumber(painter, layout, type, frame.number);
    const auto paint = [&](std::int32_t i, const MazeSettings& settings, const SheetBox& cell) {
        const std::int32_t puzzlePage = sheet_.FirstPage + plan_.PuzzlePageOf(i, sheet_.PerPage);
        const MazeOnPage look{PlaceMaze(cell, settings.PictureWidthUnits(), settings.PictureHeightUnits()),
                              AnswerLabel(language, i + 1, puzzlePage), type.labelFont, false};
        PaintSheetMaze(painter, look, settings, DisplayOf(i, true), scratch_);
    };
    PaintMazesOfPage(page, plan_.answersPerPage, true, layout, paint);
}

}  // namespace pelorin
