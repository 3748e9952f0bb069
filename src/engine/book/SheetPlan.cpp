#include "SheetPlan.h"

#include <algorithm>
#include <cmath>
#include <cstdio>


namespace pelorin {

namespace sp = sheet_points;

namespace {

// "0.375 in".
std::string Inches(double points) {
    char text[32];
    std::snprintf(text, sizeof text, "%g in", points / 72);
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
            return SheetProblem{SheetMarginMm.option,
                                "margins of " + std::to_string(sheet.MarginMm) + " mm are less than the safe margin of " +
                                    Inches(safe) + " that a book with " + (sheet.Bleed ? "a bleed" : "a gutter") +
                                    " keeps: give at least " +
                                    std::to_string(int(std::ceil(safe / sp::PerMillimetre - 1e-9))) + " mm"};
    }
    if (sheet.GutterAuto && sheet.GutterMm == 0 && plan.pageCount > MaxGutterTablePages)
        return SheetProblem{SheetGutterMm.option,
                            "the gutter table goes up to " + std::to_string(MaxGutterTablePages) +
                                " pages and this book has " + std::to_string(plan.pageCount) +
                                "; give the gutter in millimetres"};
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
            std::snprintf(measured, sizeof measured, "%.1f mm", cellPoints / sp::PerMillimetre);
            std::string text = "large print needs cells of at least " + std::to_string(int(LargePrintCellMm)) +
                               " mm, and a maze of " + std::to_string(s.W) + " x " + std::to_string(s.H) +
                               " cells at " + std::to_string(sheet.PerPage) + " a page gets " + measured;
            if (columns < 1 || rows < 1)
                text += "; no maze fits: take fewer mazes a page, a larger page or smaller margins";
            else
                text += ": at most " + std::to_string(columns) + " x " + std::to_string(rows) + " cells fit";
            return SheetProblem{sheet_option::LargePrint, text};
        }
    }
    return std::nullopt;
}

}  // namespace pelorin
