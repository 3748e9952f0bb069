// Where things lie on a worksheet page, and the options that make a book again.
#include <gtest/gtest.h>

#include <string>

#include "SheetLayout.h"
#include "SheetRecipe.h"

using namespace pelorin;

namespace {

constexpr double kA4Width = 595, kA4Height = 842;

// A puzzle page of the book on A4 (its first, without a gutter).
SheetPageLayout LayOutA4(const Worksheet& sheet) { return LayOutSheetPage(sheet, FrameOf(sheet, 0, 0)); }

struct GridCase {
    std::int32_t perPage;
    bool landscape;
    std::int32_t columns, rows;
};

TEST(SheetLayout, TheGridSuitsTheOrientation) {
    const GridCase cases[] = {{1, false, 1, 1}, {2, false, 1, 2}, {2, true, 2, 1}, {4, false, 2, 2},
                              {4, true, 2, 2},  {6, false, 2, 3}, {6, true, 3, 2}, {9, true, 3, 3}};
    for (const GridCase& c : cases) {
        const SheetGrid grid = GridOf(c.perPage, c.landscape);
        EXPECT_EQ(grid.columns, c.columns) << c.perPage << (c.landscape ? " landscape" : " portrait");
        EXPECT_EQ(grid.rows, c.rows) << c.perPage << (c.landscape ? " landscape" : " portrait");
    }
}

TEST(SheetLayout, CellsFillTheSpaceUnderTheHeaderWithinTheMargins) {
    for (const PerPageChoice& choice : PerPageTable())
        for (const bool header : {false, true}) {
            Worksheet sheet;
            sheet.PerPage = choice.count;
            sheet.MarginMm = 10;
            if (header) {
                sheet.Title = "Title";
                sheet.Instructions = "Do it";
                sheet.NameLine = true;
            }
            const SheetPageLayout layout = LayOutA4(sheet);
            const double margin = 10 * 72 / 25.4;
            ASSERT_EQ(std::int32_t(layout.cells.size()), choice.count);
            const double top = header ? layout.nameLine.y + layout.nameLine.height : margin;
            EXPECT_EQ(layout.title.height > 0, header);
            for (const SheetBox& cell : layout.cells) {
                EXPECT_GE(cell.x, margin - 1e-9);
                EXPECT_GE(cell.y, top);
                EXPECT_LE(cell.x + cell.width, kA4Width - margin + 1e-9);
                EXPECT_LE(cell.y + cell.height, kA4Height - margin + 1e-9);
                EXPECT_DOUBLE_EQ(cell.width, layout.cells[0].width);
                EXPECT_DOUBLE_EQ(cell.height, layout.cells[0].height);
            }
            // The last cell reaches the bottom-right corner of the space: nothing wasted.
            const SheetBox& last = layout.cells.back();
            EXPECT_NEAR(last.x + last.width, kA4Width - margin, 1e-9);
            EXPECT_NEAR(last.y + last.height, kA4Height - margin, 1e-9);
        }
}

TEST(SheetLayout, AnAnswerKeyKeepsATitleLineSoBothKindsOfPageShareTheLayout) {
    Worksheet sheet;
    EXPECT_EQ(LayOutA4(sheet).title.height, 0);
    sheet.Answers = true;
    EXPECT_GT(LayOutA4(sheet).title.height, 0);
}

TEST(SheetLayout, MarginsLargerThanThePageLeaveEmptyCellsNotNegativeOnes) {
    Worksheet sheet;
    sheet.MarginMm = 40;
    sheet.PerPage = 9;
    sheet.Title = "Title";
    sheet.Instructions = "Find the way out";
    sheet.NameLine = true;
    sheet.PageSize = "100x120pt";
    for (const SheetBox& cell : LayOutA4(sheet).cells) {
        EXPECT_GE(cell.width, 0);
        EXPECT_GE(cell.height, 0);
        EXPECT_EQ(PlaceMaze(cell, 910, 694).scale, 0);
    }
}

struct Placement {
    const char* name;
    SheetBox cell;
    std::int32_t width, height;
};
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class MazePlacementTest : public ::testing::TestWithParam<Placement> {};

TEST_P(MazePlacementTest, AsLargeAsTheCellAllowsCentredWithTheLabelUnder) {
    const Placement& p = GetParam();
    const MazePlacement place = PlaceMaze(p.cell, p.width, p.height);
    const double w = p.width * place.scale, h = p.height * place.scale;
    const double labelSpace = sheet_points::LabelGap + TypeOf(false).labelLine;
    // Fits, and touches the cell's sides or the label on one axis.
    EXPECT_LE(w, p.cell.width + 1e-9);
    EXPECT_LE(h + labelSpace, p.cell.height + 1e-9);
    EXPECT_TRUE(std::abs(w - p.cell.width) < 1e-9 || std::abs(h + labelSpace - p.cell.height) < 1e-9);
    // Centred, picture and label together.
    EXPECT_NEAR(place.x - p.cell.x, p.cell.x + p.cell.width - (place.x + w), 1e-9);
    EXPECT_NEAR(place.y - p.cell.y, p.cell.y + p.cell.height - (place.label.y + place.label.height), 1e-9);
    EXPECT_NEAR(place.label.y, place.y + h + sheet_points::LabelGap, 1e-9);
    EXPECT_EQ(place.label.x, p.cell.x);
    EXPECT_EQ(place.label.width, p.cell.width);
}

INSTANTIATE_TEST_SUITE_P(Cells, MazePlacementTest,
                         ::testing::Values(Placement{"wide_maze_in_tall_cell", {10, 20, 200, 400}, 910, 694},
                                           Placement{"tall_maze_in_wide_cell", {0, 0, 500, 150}, 300, 800},
                                           Placement{"one_cell_maze", {5, 5, 100, 100}, 82, 82}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SheetRecipe, RecordsEverythingAndQuotesForTheShell) {
    Worksheet sheet;
    sheet.FirstMaze = -12;
    sheet.Settings.W = 30;
    sheet.Display.ShowLetters = true;
    sheet.Display.Message = "it's \xE9t\xE9";  // Latin-1
    sheet.Title = "Week 3";
    sheet.Answers = true;
    sheet.MinSolutionLength = 40;
    sheet.MaxSolutionLength = 55;
    const std::string line = ShellLine(SheetRecipe(sheet));
    for (const char* part : {"--maze -12 ", "--columns 30 ", "--algorithm hunt ", "--no-auto-correct", "--letters",
                             "--message 'it'\\''s \xC3\xA9t\xC3\xA9'", "--title 'Week 3'", "--answers",
                             "--min-solution-length 40 ", "--max-solution-length 55 ", "--count 1 ", "--per-page 1 ",
                             "--page a4 ", "--margin 12"})
        EXPECT_NE(line.find(part), std::string::npos) << part << " in " << line;
    sheet.Mazes = {1, -2};
    sheet.Messages = {{1, "A"}};
    const std::string listed = ShellLine(SheetRecipe(sheet));
    EXPECT_NE(listed.find("--mazes 1,-2 "), std::string::npos) << listed;
    EXPECT_EQ(listed.find("--maze "), std::string::npos) << listed;
    EXPECT_NE(listed.find("--messages MESSAGES"), std::string::npos) << listed;
    EXPECT_EQ(listed.find("--message "), std::string::npos) << listed;
}

// The letters' language is recorded only when it is not English, so that a book of English
// letters records its command as it always has.
TEST(SheetRecipe, RecordsTheLettersLanguageWhenNotEnglish) {
    Worksheet sheet;
    sheet.Display.ShowLetters = true;
    EXPECT_EQ(ShellLine(SheetRecipe(sheet)).find("--letters-language"), std::string::npos);
    for (const LetterLanguageEntry& entry : LetterLanguageTable()) {
        if (entry.language == LetterLanguage::English) continue;
        sheet.Display.LettersLanguage = entry.language;
        const std::string line = ShellLine(SheetRecipe(sheet));
        EXPECT_NE(line.find(" --letters-language " + std::string(entry.name) + " "), std::string::npos) << line;
    }
}

// What XML cannot carry is written as escapes: in the options line as printf's output, which
// a POSIX shell gives back byte for byte; in the messages as printf's %b reads them. A line
// feed stays in its quotes; a backslash of a message is doubled.
TEST(SheetRecipe, ControlCharactersAreRecordedAsEscapes) {
    EXPECT_EQ(ShellLine({"--message", "a\x01\x02" "b", "x\ny", "\x7f", "\xc2\x85", "it's\t"}),
              "--message 'a'\"$(printf '\\001\\002')\"'b' 'x\ny' ''\"$(printf '\\177')\"'' "
              "''\"$(printf '\\302\\205')\"'' 'it'\\''s'\"$(printf '\\011')\"''");
    Worksheet sheet;
    sheet.Count = 2;
    sheet.Messages = {{1, "a\\b\x01"}, {2, "\xe9\x1b[1m"}};  // Latin-1
    EXPECT_EQ(SheetMessageLines(sheet), (std::vector<std::string>{"a\\\\b\\0001", "\xc3\xa9\\0033[1m"}));
}

}  // namespace
