#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "SheetLayout.h"
#include "WordedText.h"

namespace pelorin {

// What a page of a book holds.
enum class SheetPageKind { Puzzle, Answer, Blank };

// The pages of a book, fixed before any is laid out: the puzzle pages, the answer pages
// with their own number of answers a page, a blank page that makes the count even, and
// the gutter that the page count asks for.
struct SheetPlan {
    std::int32_t puzzlePages = 0;
    std::int32_t answersPerPage = 0;  // 0 without answers
    std::int32_t answerPages = 0;
    bool blankPage = false;
    std::int32_t pageCount = 0;
    double gutter = 0;  // points; 0: none

    SheetPageKind KindOf(std::int32_t page) const;
    // The first maze (from 0) of a puzzle or answer page, and one past its last.
    std::int32_t FirstMazeOf(std::int32_t page, std::int32_t count) const;
    // The puzzle page (from 0) that shows maze `index`.
    std::int32_t PuzzlePageOf(std::int32_t index, std::int32_t perPage) const { return index / perPage; }
};

// The book's plan. Without a choice of answers a page, the answers take the most of the
// table at which every answer maze's cells are at least MinAnswerCellMm on the page, with
// the gutter that the book's page count at that choice asks for; 1 when none is.
SheetPlan PlanSheet(const Worksheet& sheet);

// A choice of the book's print that no book can be made with: the option it is about and
// why, in words that stand alone.
struct SheetProblem {
    const char* option;
    WordedText text;
};
// The first of: a margin smaller than the safe margin that a bleed or a gutter asks for;
// a gutter from the table for more pages than the table has; large print with cells
// under LargePrintCellMm, naming the most cells that fit.
std::optional<SheetProblem> PrintProblem(const Worksheet& sheet);

}  // namespace pelorin
