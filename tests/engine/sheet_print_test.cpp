// A book ready for print: page sizes, bleed, gutters, the plan of its pages, the answers'
// own layout, page numbers, large print and the marks of start and finish.
#include <gtest/gtest.h>

#include <string>

#include "SheetPlan.h"
#include "SheetRecipe.h"

using namespace pelorin;

namespace {

constexpr double kMm = 72 / 25.4;

TEST(SheetPageSize, WidthAndHeightWithAUnitWithinOneTo200Inches) {
    const struct {
        const char* text;
        double width, height;  // 0: refused
    } cases[] = {
        {"150x200mm", 425, 567},  // 425.2 x 566.9 points, as the PDF page takes them
        {"6x9in", 432, 648},
        {"6X9IN", 432, 648},
        {"432x648pt", 432, 648},
        {"8.25x11in", 594, 792},
        {".5x2in", 0, 0},  // 36 points wide
        {"1x1in", 72, 72},
        {"25.4x25.4mm", 72, 72},
        {"71x72pt", 0, 0},
        {"14400x72pt", 14400, 72},
        {"200x1in", 14400, 72},
        {"14401x72pt", 0, 0},
        {"6x9", 0, 0},
        {"6in", 0, 0},
        {"6x9cm", 0, 0},
        {"-6x9in", 0, 0},
        {"6.5.1x9in", 0, 0},
        {"1e2x9in", 0, 0},
        {" 6x9in", 0, 0},
        {"x9in", 0, 0},
        {"6x9 in", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const PageSizeValue size = ReadPageSize(c.text);
        EXPECT_EQ(size.problem.empty(), c.width > 0) << c.text << ": " << size.problem.English();
        EXPECT_EQ(size.widthPoints, c.width) << c.text;
        EXPECT_EQ(size.heightPoints, c.height) << c.text;
    }
}

TEST(SheetGutter, EachStepOfTheTableEndsOnItsPageCount) {
    const struct {
        std::int32_t pages;
        double inches;
    } cases[] = {{1, 0.375},  {24, 0.375}, {150, 0.375}, {151, 0.5},   {300, 0.5},   {301, 0.625},
                 {500, 0.625}, {501, 0.75}, {700, 0.75},  {701, 0.875}, {828, 0.875}, {829, 0.875}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(GutterForPages(c.pages), c.inches * 72) << c.pages << " pages";
}

TEST(SheetFrame, ABleedGrowsThePageAtTheTopTheBottomAndTheOutsideEdge) {
    for (const PaperChoice& paper : PaperTable()) {
        Worksheet sheet;
        sheet.Paper = paper.name;
        sheet.Bleed = true;
        sheet.MarginMm = 10;
        const PageSizePoints printed = PrintedPageSize(sheet);
        EXPECT_EQ(printed, (PageSizePoints{paper.widthPoints + 9.0, paper.heightPoints + 18.0})) << paper.name;
        // The outside edge is the right of a right-hand page, the left of a left-hand one.
        const PageFrame right = FrameOf(sheet, 0, 0), left = FrameOf(sheet, 0, 1);
        EXPECT_TRUE(right.rightHand);
        EXPECT_FALSE(left.rightHand);
        EXPECT_EQ(right.trim, (SheetBox{0, 9, double(paper.widthPoints), double(paper.heightPoints)})) << paper.name;
        EXPECT_EQ(left.trim, (SheetBox{9, 9, double(paper.widthPoints), double(paper.heightPoints)})) << paper.name;
    }
    Worksheet sixByNine;
    sixByNine.Paper = "6x9";
    sixByNine.Bleed = true;
    EXPECT_EQ(PrintedPageSize(sixByNine), (PageSizePoints{441, 666}));  // 6.125 x 9.25 in
    sixByNine.Landscape = true;
    EXPECT_EQ(PrintedPageSize(sixByNine), (PageSizePoints{657, 450}));  // 9 + 0.125 by 6 + 0.25
}

TEST(SheetFrame, TheGutterWidensTheInnerMarginOnAlternateSides) {
    Worksheet sheet;
    sheet.Paper = "6x9";
    sheet.MarginMm = 10;
    const double margin = 10 * kMm, gutter = 36;
    const PageFrame one = FrameOf(sheet, gutter, 0), two = FrameOf(sheet, gutter, 1);
    EXPECT_DOUBLE_EQ(one.content.x, gutter);                // bound on the left
    EXPECT_NEAR(432 - one.content.Right(), margin, 1e-9);
    EXPECT_DOUBLE_EQ(two.content.x, margin);                // bound on the right
    EXPECT_NEAR(432 - two.content.Right(), gutter, 1e-9);
    EXPECT_DOUBLE_EQ(one.content.width, two.content.width);
    EXPECT_EQ(one.number, 1);
    // The first page's number sets which pages are right-hand ones.
    sheet.FirstPage = 4;
    EXPECT_FALSE(FrameOf(sheet, gutter, 0).rightHand);
    EXPECT_DOUBLE_EQ(FrameOf(sheet, gutter, 0).content.x, margin);
    EXPECT_EQ(FrameOf(sheet, gutter, 1).number, 5);
    // A margin wider than the gutter is the inner margin.
    sheet.MarginMm = 20;
    EXPECT_DOUBLE_EQ(FrameOf(sheet, gutter, 0).content.x, 20 * kMm);
}

TEST(SheetFrame, TheSafeAreaKeepsTheSafeMarginFromTheTrimOrTheBooksOwnMargin) {
    const struct {
        bool bleed;
        std::int32_t marginMm;
        double safe;
    } cases[] = {{false, 12, 18}, {true, 12, 27}, {false, 3, 3 * kMm}, {false, 0, 0}};
    for (const auto& c : cases) {
        Worksheet sheet;
        sheet.Bleed = c.bleed;
        sheet.MarginMm = c.marginMm;
        const PageFrame frame = FrameOf(sheet, 0, 0);
        EXPECT_DOUBLE_EQ(frame.safe.x - frame.trim.x, c.safe) << c.bleed << " " << c.marginMm;
        EXPECT_DOUBLE_EQ(frame.safe.y - frame.trim.y, c.safe) << c.bleed << " " << c.marginMm;
        EXPECT_DOUBLE_EQ(frame.trim.Right() - frame.safe.Right(), c.safe) << c.bleed << " " << c.marginMm;
        EXPECT_DOUBLE_EQ(frame.trim.Bottom() - frame.safe.Bottom(), c.safe) << c.bleed << " " << c.marginMm;
    }
}

TEST(SheetPlan, AnswerPagesFollowThePuzzlesWithTheirOwnCount) {
    const struct {
        std::int32_t count, perPage, answersPerPage;
        bool even;
        std::int32_t puzzles, answers, pages;
    } cases[] = {
        {1, 1, 1, false, 1, 1, 2},       {5, 2, 4, false, 3, 2, 5},      {5, 2, 4, true, 3, 2, 6},
        {16, 1, 16, false, 16, 1, 17},   {17, 9, 16, false, 2, 2, 4},    {12, 4, 12, true, 3, 1, 4},
        {10000, 9, 16, false, 1112, 625, 1737},
    };
    for (const auto& c : cases) {
        Worksheet sheet;
        sheet.Count = c.count;
        sheet.PerPage = c.perPage;
        sheet.Answers = true;
        sheet.AnswersPerPage = c.answersPerPage;
        sheet.EvenPages = c.even;
        const SheetPlan plan = PlanSheet(sheet);
        const std::string name = std::to_string(c.count) + "/" + std::to_string(c.perPage) + "/" +
                                 std::to_string(c.answersPerPage) + (c.even ? " even" : "");
        EXPECT_EQ(plan.puzzlePages, c.puzzles) << name;
        EXPECT_EQ(plan.answerPages, c.answers) << name;
        EXPECT_EQ(plan.pageCount, c.pages) << name;
        EXPECT_EQ(plan.blankPage, c.puzzles + c.answers != c.pages) << name;
        EXPECT_EQ(plan.KindOf(c.puzzles - 1), SheetPageKind::Puzzle) << name;
        EXPECT_EQ(plan.KindOf(c.puzzles), SheetPageKind::Answer) << name;
        EXPECT_EQ(plan.KindOf(c.puzzles + c.answers - 1), SheetPageKind::Answer) << name;
        EXPECT_EQ(plan.FirstMazeOf(c.puzzles + c.answers - 1, c.perPage), (c.answers - 1) * c.answersPerPage) << name;
        EXPECT_EQ(plan.FirstMazeOf(c.puzzles - 1, c.perPage), (c.puzzles - 1) * c.perPage) << name;
        if (plan.blankPage) {
            EXPECT_EQ(plan.KindOf(c.pages - 1), SheetPageKind::Blank) << name;
        }
    }
}

// The smaller side of an answer maze's cells on a page of the plan, in millimetres.
double AnswerCellMm(const Worksheet& sheet, const SheetPlan& plan) {
    const SheetPageLayout layout =
        LayOutAnswerPage(sheet, plan.answersPerPage, FrameOf(sheet, plan.gutter, plan.puzzlePages));
    const MazeSettings& s = sheet.Settings;
    return std::min(s.WI, s.HI) * PlaceMaze(layout.cells[0], s.PictureWidthUnits(), s.PictureHeightUnits()).scale /
           kMm;
}

TEST(SheetPlan, WithoutAChoiceAnswersTakeTheMostWhoseCellsAreThreeMillimetres) {
    const struct {
        const char* name;
        std::int32_t columns, rows;
        const char* paper;
        std::int32_t answersPerPage;
    } cases[] = {{"a4", 24, 18, "a4", 6},
                 {"small mazes", 10, 8, "a4", 16},
                 {"6x9", 24, 18, "6x9", 2},
                 {"no size is enough", 100, 100, "a4", 1}};
    for (const auto& c : cases) {
        Worksheet sheet;
        sheet.Settings.W = c.columns;
        sheet.Settings.H = c.rows;
        sheet.Paper = c.paper;
        sheet.Count = 40;
        sheet.Answers = true;
        const SheetPlan plan = PlanSheet(sheet);
        EXPECT_EQ(plan.answersPerPage, c.answersPerPage) << c.name;
        if (c.columns == 100) {
            EXPECT_LT(AnswerCellMm(sheet, plan), 3) << c.name;
            continue;
        }
        EXPECT_GE(AnswerCellMm(sheet, plan), 3) << c.name;
        for (const PerPageChoice& more : AnswersPerPageTable())
            if (more.count > plan.answersPerPage) {
                sheet.AnswersPerPage = more.count;
                EXPECT_LT(AnswerCellMm(sheet, PlanSheet(sheet)), 3) << c.name << " at " << more.count;
                break;
            }
    }
    Worksheet none;
    EXPECT_EQ(PlanSheet(none).answersPerPage, 0);
    EXPECT_EQ(PlanSheet(none).pageCount, 1);
}

TEST(SheetPlan, AnAutomaticGutterFollowsTheWholeBooksPageCount) {
    Worksheet sheet;
    sheet.GutterAuto = true;
    sheet.Count = 150;
    EXPECT_DOUBLE_EQ(PlanSheet(sheet).gutter, 27);
    sheet.Answers = true;  // and the answer pages
    sheet.AnswersPerPage = 16;
    EXPECT_DOUBLE_EQ(PlanSheet(sheet).gutter, 36);
    sheet.GutterMm = 15;  // a fixed one is what it is
    EXPECT_DOUBLE_EQ(PlanSheet(sheet).gutter, 15 * kMm);
}

struct ProblemCase {
    const char* what;
    std::int32_t marginMm, gutterMm;
    bool bleed, gutterAuto;
    std::int32_t count, columns, rows;
    bool largePrint;
    const char* option;  // null: none
    const char* text;    // the problem's start
};

TEST(SheetPrintProblem, MarginsGuttersAndLargePrintOnTheirBounds) {
    const ProblemCase cases[] = {
        {"gutter, margin 7 mm", 7, 5, false, false, 1, 24, 18, false, nullptr, ""},
        {"gutter, margin 6 mm", 6, 5, false, false, 1, 24, 18, false, "margin",
         "margins of 6 mm are less than the safe margin of 0.25 in that a book with a gutter keeps: give at least 7 mm"},
        {"bleed, margin 10 mm", 10, 0, true, false, 1, 24, 18, false, nullptr, ""},
        {"bleed, margin 9 mm", 9, 0, true, false, 1, 24, 18, false, "margin",
         "margins of 9 mm are less than the safe margin of 0.375 in that a book with a bleed keeps: give at least 10 mm"},
        {"neither, margin 0", 0, 0, false, false, 1, 24, 18, false, nullptr, ""},
        {"automatic gutter, 828 pages", 12, 0, false, true, 828, 24, 18, false, nullptr, ""},
        {"automatic gutter, 829 pages", 12, 0, false, true, 829, 24, 18, false, "gutter",
         "the gutter table goes up to 828 pages and this book has 829; give the gutter in millimetres"},
        {"fixed gutter, 829 pages", 12, 10, false, false, 829, 24, 18, false, nullptr, ""},
        {"large print, the most that fit", 12, 0, false, false, 1, 10, 25, true, nullptr, ""},
        {"large print, a column more", 12, 0, false, false, 1, 11, 25, true, "large-print",
         "large print needs cells of at least 10 mm, and a maze of 11 x 25 cells at 1 a page gets 9.7 mm: at most "
         "10 x 25 cells fit"},
        {"large print, a row more", 12, 0, false, false, 1, 10, 26, true, "large-print", "large print needs"},
    };
    for (const ProblemCase& c : cases) {
        Worksheet sheet;
        sheet.MarginMm = c.marginMm;
        sheet.GutterMm = c.gutterMm;
        sheet.GutterAuto = c.gutterAuto;
        sheet.Bleed = c.bleed;
        sheet.Count = c.count;
        sheet.Settings.W = c.columns;
        sheet.Settings.H = c.rows;
        sheet.LargePrint = c.largePrint;
        const std::optional<SheetProblem> problem = PrintProblem(sheet);
        ASSERT_EQ(problem.has_value(), c.option != nullptr) << c.what << ": " << (problem ? problem->text.English() : "");
        if (!problem) continue;
        EXPECT_STREQ(problem->option, c.option) << c.what;
        EXPECT_EQ(problem->text.English().rfind(c.text, 0), 0u) << c.what << ": " << problem->text.English();
    }
}

TEST(SheetPrintProblem, LargePrintWithNoRoomForAnyMazeSaysSo) {
    Worksheet sheet;
    sheet.LargePrint = true;
    sheet.PerPage = 9;
    sheet.Paper = "a5";
    const std::optional<SheetProblem> problem = PrintProblem(sheet);
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->text.English().find("no maze fits"), std::string::npos) << problem->text.English();
}

TEST(SheetLayout, PageNumbersTakeALineAtTheBottomInTheOuterCorner) {
    Worksheet sheet;
    sheet.PerPage = 4;
    const PageFrame frame = FrameOf(sheet, 0, 0);
    const SheetPageLayout without = LayOutSheetPage(sheet, frame);
    EXPECT_EQ(without.footer.height, 0);
    sheet.PageNumbers = true;
    for (const std::int32_t page : {0, 1}) {
        const PageFrame f = FrameOf(sheet, 0, page);
        const SheetPageLayout with = LayOutSheetPage(sheet, f);
        EXPECT_EQ(with.footer.Bottom(), f.content.Bottom());
        EXPECT_EQ(with.footer.height, TypeOf(false).footerLine);
        EXPECT_EQ(with.numberAtRight, page == 0);  // page 1 is a right-hand page
        EXPECT_LE(with.cells.back().Bottom() + sheet_points::FooterGap, with.footer.y + 1e-9);
        EXPECT_LT(with.cells.back().height, without.cells.back().height);
    }
    sheet.LargePrint = true;
    EXPECT_EQ(LayOutSheetPage(sheet, frame).footer.height, TypeOf(true).footerLine);
}

TEST(SheetLayout, AnswerPagesHaveATitleAndTheirOwnGrid) {
    Worksheet sheet;
    sheet.Title = "Week 3";
    sheet.Instructions = "Find the way";
    sheet.NameLine = true;
    sheet.Answers = true;
    const struct {
        std::int32_t perPage;
        bool landscape;
        std::int32_t columns, rows;
    } grids[] = {{12, false, 3, 4}, {12, true, 4, 3}, {16, false, 4, 4}, {16, true, 4, 4}, {1, false, 1, 1}};
    for (const auto& g : grids) {
        sheet.Landscape = g.landscape;
        const SheetPageLayout layout = LayOutAnswerPage(sheet, g.perPage, FrameOf(sheet, 0, 0));
        EXPECT_GT(layout.title.height, 0);
        EXPECT_EQ(layout.instructions.height, 0);
        EXPECT_EQ(layout.nameLine.height, 0);
        ASSERT_EQ(std::int32_t(layout.cells.size()), g.perPage);
        const SheetGrid grid = GridOf(g.perPage, g.landscape);
        EXPECT_EQ(grid.columns, g.columns) << g.perPage;
        EXPECT_EQ(grid.rows, g.rows) << g.perPage;
    }
    EXPECT_EQ(FindPerPage(12), nullptr);  // puzzle pages keep their choices
    EXPECT_NE(FindAnswersPerPage(12), nullptr);
}

TEST(SheetMarks, ArrowsIntoTheEntranceAndOutOfTheExitWithTheirWordsInTheBands) {
    MazeSettings s = DefaultSettings();
    const SheetBox cell{50, 60, 500, 400};
    const double font = TypeOf(false).markFont;
    const MazeOpening entrance = RectangleEntrance(s), exit = RectangleExit(s);
    EXPECT_EQ(exit.column, s.W - 1);
    EXPECT_EQ(exit.row, s.H - 1);
    const MarkBands bands = BandsFor(entrance, exit, font);
    const MazePlacement place = PlaceMaze(cell, s.PictureWidthUnits(), s.PictureHeightUnits(), 12, bands);
    ASSERT_GT(place.scale, 0);
    const double left = place.x + s.PicLeft * place.scale;  // the outer walls
    const double right = place.x + (s.PicLeft + s.W * s.WI) * place.scale;
    EXPECT_GE(place.x - bands.left, cell.x - 1e-9);
    EXPECT_LE(place.x + s.PictureWidthUnits() * place.scale + bands.right, cell.Right() + 1e-9);

    const MarkPlacement start = PlaceMark(place, s, entrance, true, font);
    EXPECT_LT(start.fromX, start.toX);  // pointing in
    EXPECT_LT(start.toX, left);
    EXPECT_GT(start.toX, left - font);
    EXPECT_DOUBLE_EQ(start.toY, place.y + (s.PicTop + s.HI / 2.0) * place.scale);  // the top row's middle
    EXPECT_TRUE(start.wordRightAligned);
    EXPECT_LE(start.word.Right(), start.fromX);
    EXPECT_GE(start.word.x, cell.x - 1e-9);

    const MarkPlacement finish = PlaceMark(place, s, exit, false, font);
    EXPECT_LT(finish.fromX, finish.toX);  // pointing out
    EXPECT_GT(finish.fromX, right);
    EXPECT_DOUBLE_EQ(finish.toY, place.y + (s.PicTop + (s.H - 0.5) * s.HI) * place.scale);  // the bottom row's
    EXPECT_FALSE(finish.wordRightAligned);
    EXPECT_GE(finish.word.x, finish.toX);
    EXPECT_LE(finish.word.Right(), cell.Right() + 1e-9);
}

TEST(SheetLargePrint, WallsAtLeastOneMillimetreAtTheirScale) {
    MazeSettings s = DefaultSettings();  // pen 3
    EXPECT_EQ(LargePrintSettings(s, 0.7875).PicPenWidth, 4);  // 2.835 / 0.7875 = 3.6 units
    EXPECT_EQ(LargePrintSettings(s, kMm / 3).PicPenWidth, 3);  // exactly 1 mm
    EXPECT_EQ(LargePrintSettings(s, kMm / 3.01).PicPenWidth, 4);
    EXPECT_EQ(LargePrintSettings(s, 10).PicPenWidth, 3);  // never thinner than asked
    MazeSettings drawn = LargePrintSettings(s, 0.5);
    drawn.PicPenWidth = s.PicPenWidth;
    EXPECT_TRUE(drawn == s);  // nothing else changes
}

TEST(SheetRecipe, TodaysBookRecordsWhatItDidAndThePrintChoicesAreRecorded) {
    Worksheet sheet;
    EXPECT_EQ(ShellLine(SheetRecipe(sheet)),
              "--maze 0 --columns 24 --rows 18 --cell-width 36 --cell-height 36 --left-border 23 --top-border 23 "
              "--tail 3 --pen-width 3 --algorithm hunt --no-auto-correct --count 1 --per-page 1 --page a4 --margin 12");
    sheet.Answers = true;
    sheet.AnswersPerPage = 4;
    sheet.AnswersTitle = "Key";
    sheet.PageNumbers = true;
    sheet.FirstPage = 3;
    sheet.Bleed = true;
    sheet.GutterAuto = true;
    sheet.EvenPages = true;
    sheet.LargePrint = true;
    sheet.Marks = true;
    sheet.PageSize = "6x9in";
    const std::string line = ShellLine(SheetRecipe(sheet));
    for (const char* part : {" --page-size 6x9in ", " --answers --answers-per-page 4 --answers-title Key ",
                             " --page-numbers --first-page 3 --bleed --gutter auto --even-pages --large-print --marks"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    EXPECT_EQ(line.find("--page "), std::string::npos) << line;
    sheet.GutterMm = 12;
    EXPECT_NE(ShellLine(SheetRecipe(sheet)).find(" --gutter 12 "), std::string::npos);
}

}  // namespace
