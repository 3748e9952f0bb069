#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include <QSizeF>

#include "MazeChain.h"
#include "SheetPlan.h"

class QPainter;

namespace pelorin {

// A book of worksheets, painted page by page: the puzzle pages, then (when asked for)
// the answer pages with the same mazes laid out on their own, then a blank page where the
// count is to be even (SheetPlan). Nothing of a page is kept once it is painted: a maze
// is grown when its page is painted, and only its entry (BookMaze) is kept so that the
// answer pages can grow it again. A book in an order other than the chain's finds and
// grades all its mazes before its first page (FindAllMazes), keeping their entries only.
class SheetBook {
public:
    // `stop` is asked before each maze number the search tries (see MazeChain).
    explicit SheetBook(Worksheet sheet, ChainStop stop = {});
    SheetBook(const SheetBook&) = delete;
    SheetBook& operator=(const SheetBook&) = delete;

    const Worksheet& Sheet() const { return sheet_; }
    const SheetPlan& Plan() const { return plan_; }
    std::int32_t PageCount() const { return plan_.pageCount; }
    // The printed page's size in points, bleed included.
    QSizeF PageSize() const;

    // Paints page `page` (from 0) on a painter whose coordinates are points of the
    // printed page. Pages may come in any order; the chain is followed as far as the page
    // needs. Throws ChainError when the book cannot be made, ChainStopped when the stop
    // asked for it.
    void PaintPage(QPainter& painter, std::int32_t page);

    // The mazes found so far, in the book's order.
    const std::vector<BookMaze>& Mazes() const { return found_; }

    // Finds every maze of the book not yet found, in the book's order, telling `progress`
    // after each (see FindBookMazes). Throws ChainError, or ChainStopped when the stop or
    // the progress asked for it.
    void FindAllMazes(const ChainProgress& progress = {});

private:
    // Follows the chain until `count` mazes are found, each grown into scratch_ as its
    // puzzle shows it, telling `progress` after each.
    void FindAlongTheChain(std::int32_t count, const ChainProgress& progress = {});
    // Grows the maze at `index` (as its puzzle or answer shows it) into scratch_ and
    // returns its settings.
    MazeSettings GrowMaze(std::int32_t index, bool answer);
    // What the maze at `index` shows: its own message, wherever the order put it.
    DisplayOptions DisplayOf(std::int32_t index, bool answer) const;
    // The page loop of both kinds of page: grows each maze of `page` (from the plan's first
    // of the page, `perPage` at most) as the page shows it and hands it to `paint` with its
    // settings and its cell of the layout.
    using PaintOneMaze = std::function<void(std::int32_t index, const MazeSettings& settings, const SheetBox& cell)>;
    void PaintMazesOfPage(std::int32_t page, std::int32_t perPage, bool answer, const SheetPageLayout& layout,
                          const PaintOneMaze& paint);
    void PaintPuzzles(QPainter& painter, const PageFrame& frame, std::int32_t page);
    void PaintAnswers(QPainter& painter, const PageFrame& frame, std::int32_t page);

    Worksheet sheet_;
    ChainStop stop_;
    SheetPlan plan_;
    MazeChain chain_;
    std::vector<BookMaze> found_;
    GeneratedMaze scratch_;
    std::int32_t scratchIndex_ = -1;  // which maze scratch_ holds, and whether as an answer
    bool scratchAnswer_ = false;
    RandomSource random_;
};

}  // namespace pelorin
