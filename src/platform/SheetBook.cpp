#include "SheetBook.h"

#include <algorithm>

#include <QPainter>

#include "SheetPage.h"

namespace pelorin {

SheetBook::SheetBook(Worksheet sheet, ChainStop stop) : sheet_(std::move(sheet)), chain_(sheet_, std::move(stop)) {}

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

void SheetBook::PaintPage(QPainter& painter, std::int32_t page, QSizeF pageSize) {
    const bool answer = IsAnswerPage(page);
    const std::int32_t first = (answer ? page - sheet_.PuzzlePages() : page) * sheet_.PerPage;
    const std::int32_t last = std::min(first + sheet_.PerPage, sheet_.Count);
    const SheetPageLayout layout = LayOutSheetPage(sheet_, pageSize.width(), pageSize.height());
    PaintSheetHeader(painter, sheet_, layout, answer);
    for (std::int32_t i = first; i < last; ++i) {
        const MazeSettings settings = GrowMaze(i, answer);
        PaintSheetMaze(painter, layout.cells[std::size_t(i - first)], i + 1, settings, sheet_.DisplayFor(i, answer),
                       scratch_);
    }
}

}  // namespace pelorin
