#include "SheetPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "TranslatableText.h"

namespace pelorin {

namespace sp = sheet_points;

namespace {

// "0.375", in inches.
std::string Inches(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", points / 72);
    return text;
}

// The plan with `answersPerPage` answers a page.
SheetPlan Plan(const Worksheet& sheet, std::int32_t answersPerPage) {
    SheetPlan plan;
    plan.puzzlePages = sheet.PuzzlePages();
    if (sheet.Answers) {
        plan.answersPerPage = answersPerPage;
        plan.answerPages = (sheet.Count + answersPerPage - 1) / answersPerPage;
    }
    const std::int32_t printed = plan.puzzlePages + plan.answerPages;
    plan.blankPage = sheet.EvenPages && printed % 2 != 0;
    plan.pageCount = printed + (plan.blankPage ? 1 : 0);
    if (sheet.GutterMm != 0)
        plan.gutter = sheet.GutterMm * sp::PerMillimetre;
    else if (sheet.GutterAuto)
        plan.gutter = GutterForPages(plan.pageCount);
    return plan;
}

// The size of the smaller side of an answer maze's cells on the page, in points.
double AnswerCellPoints(const Worksheet& sheet, const SheetPlan& plan) {
    const SheetPageLayout layout =
        LayOutAnswerPage(sheet, plan.answersPerPage, FrameOf(sheet, plan.gutter, plan.puzzlePages));
    const MazeSettings& s = sheet.Settings;
    const MazePlacement place = PlaceMaze(layout.cells.front(), s.PictureWidthUnits(), s.PictureHeightUnits());
    return std::min(s.WI, s.HI) * place.scale;
}

}  // namespace

SheetPageKind SheetPlan::KindOf(std::int32_t page) const {
    if (page < puzzlePages) return SheetPageKind::Puzzle;
    if (page < puzzlePages + answerPages) return SheetPageKind::Answer;
    return SheetPageKind::Blank;
}

std::int32_t SheetPlan::FirstMazeOf(std::int32_t page, std::int32_t perPage) const {
    return KindOf(page) == SheetPageKind::Answer ? (page - puzzlePages) * answersPerPage : page * perPage;
}

SheetPlan PlanSheet(const Worksheet& sheet) {
    if (!sheet.Answers || sheet.AnswersPerPage != 0) return Plan(sheet, sheet.AnswersPerPage);
    const auto choices = AnswersPerPageTable();
    for (auto it = choices.rbegin(); it != choices.rend(); ++it) {
        const SheetPlan plan = Plan(sheet, it->count);
        if (AnswerCellPoints(sheet, plan) >= MinAnswerCellMm * sp::PerMillimetre - 1e-9) return plan;
    }
    return Plan(sheet, choices.front().count);
}

std::optional<SheetProblem> PrintProblem(const Worksheet& sheet) {
    const SheetPlan plan = PlanSheet(sheet);
    const double margin = sheet.MarginMm * sp::PerMillimetre;
    if (sheet.Bleed || sheet.HasGutter()) {
        const double safe = sheet.Bleed ? SafeMarginBleedPoints : SafeMarginPoints;
        if (margin < safe)
            return SheetProblem{
                SheetMarginMm.option,
                {"SheetPlan",
                 sheet.Bleed ? PELORIN_TEXT("SheetPlan", "margins of %1 mm are less than the safe margin of %2 in "
                                                         "that a book with a bleed keeps: give at least %3 mm")
                             : PELORIN_TEXT("SheetPlan", "margins of %1 mm are less than the safe margin of %2 in "
                                                         "that a book with a gutter keeps: give at least %3 mm"),
                 {std::to_string(sheet.MarginMm), Inches(safe),
                  std::to_string(int(std::ceil(safe / sp::PerMillimetre - 1e-9)))}}};
    }
    if (sheet.GutterAuto && sheet.GutterMm == 0 && plan.pageCount > MaxGutterTablePages)
        return SheetProblem{SheetGutterMm.option,
                            {"SheetPlan",
                             PELORIN_TEXT("SheetPlan", "the gutter table goes up to %1 pages and this book has %2; "
                                                       "give the gutter in millimetres"),
                             {std::to_string(MaxGutterTablePages), std::to_string(plan.pageCount)}}};
    if (sheet.LargePrint) {
        const MazeSettings& s = sheet.Settings;
        const SheetPageLayout layout = LayOutSheetPage(sheet, FrameOf(sheet, plan.gutter, 0));
        const SheetBox& cell = layout.cells.front();
        const MazePlacement place = PuzzlePlacement(sheet, s, cell);
        const double need = LargePrintCellMm * sp::PerMillimetre;
        const double cellPoints = std::min(s.WI, s.HI) * place.scale;
        if (cellPoints < need - 1e-9) {
            // The most cells that fit the page's room at the least scale large print allows.
            const double least = need / std::min(s.WI, s.HI);
            const SheetType& type = TypeOf(true);
            const MarkBands bands = BandsFor(RectangleEntrance(s), RectangleExit(s), type.markFont);
            const double across = (cell.width - bands.left - bands.right) / least - 2 * s.PicLeft;
            const double down = (cell.height - sp::LabelGap - type.labelLine) / least - 2 * s.PicTop;
            const auto columns = std::int32_t(std::floor(std::max(0.0, across) / s.WI + 1e-9));
            const auto rows = std::int32_t(std::floor(std::max(0.0, down) / s.HI + 1e-9));
            char measured[32];
            std::snprintf(measured, sizeof measured, "%.1f", cellPoints / sp::PerMillimetre);
            std::vector<WordedText> facts{std::to_string(int(LargePrintCellMm)), std::to_string(s.W),
                                          std::to_string(s.H), std::to_string(sheet.PerPage), std::string(measured)};
            if (columns < 1 || rows < 1)
                return SheetProblem{
                    sheet_option::LargePrint,
                    {"SheetPlan",
                     PELORIN_TEXT("SheetPlan", "large print needs cells of at least %1 mm, and a maze of %2 x %3 cells "
                                               "at %4 a page gets %5 mm; no maze fits: take fewer mazes a page, a "
                                               "larger page or smaller margins"),
                     std::move(facts)}};
            facts.insert(facts.end(), {std::to_string(columns), std::to_string(rows)});
            return SheetProblem{sheet_option::LargePrint,
                                {"SheetPlan",
                                 PELORIN_TEXT("SheetPlan", "large print needs cells of at least %1 mm, and a maze of "
                                                           "%2 x %3 cells at %4 a page gets %5 mm: at most %6 x %7 "
                                                           "cells fit"),
                                 std::move(facts)}};
        }
    }
    return std::nullopt;
}

}  // namespace pelorin
