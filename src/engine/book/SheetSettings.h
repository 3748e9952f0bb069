#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Difficulty.h"
#include "GenMaze.h"
#include "WordedText.h"

namespace pelorin {

// The choices of a worksheet book beyond the maze settings: the one place that knows
// their names, ranges, defaults and labels. The headless tool's sheet command and the
// window's worksheet dialog both read them from here.

// A whole-number choice: its option name, range and default.
struct SheetNumber {
    const char* option;
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t initial;
};

inline constexpr SheetNumber SheetCount{"count", 1, 10000, 1};
inline constexpr SheetNumber SheetMarginMm{"margin", 0, 40, 12};
// A bound on the solution path of every maze; no bound unless given. The longest path
// a maze can have is every cell of the largest maze.
inline constexpr SheetNumber MinSolutionLength{"min-solution-length", 1, 10000, 0};
inline constexpr SheetNumber MaxSolutionLength{"max-solution-length", 1, 10000, 0};
// The number of the book's first page: it sets which pages are right-hand ones (odd).
inline constexpr SheetNumber SheetFirstPage{"first-page", 1, 99999, 1};
// An inner margin of a given width; 0: none.
inline constexpr SheetNumber SheetGutterMm{"gutter", 1, 40, 0};

// Title and instructions are at most this many characters (code points).
inline constexpr std::int32_t MaxSheetTextLength = 200;
// What keeps a title or instructions text (valid UTF-8) off the page; empty when nothing
// does. Each is one line of at most MaxSheetTextLength characters: a control character
// (C0, DEL, C1) or a line or paragraph separator would break the line or hide in it.
std::string SheetTextProblem(std::string_view utf8);
// How many maze numbers the chain tries for one maze before it gives up on the bounds.
inline constexpr std::int32_t MaxMazeSearch = 100000;

inline constexpr const char* DefaultAnswersTitle = "Answers";  // the answer pages' title unless given
inline constexpr const char* NameLineText = "Name: ________  Date: ________";

// How many mazes a page holds, and their grid on a portrait page (a landscape page turns
// it: columns and rows swap).
struct PerPageChoice {
    std::int32_t count;
    std::int32_t columns;
    std::int32_t rows;
};
// The puzzle pages' choices, in increasing order; the first is the default.
std::span<const PerPageChoice> PerPageTable();
const PerPageChoice* FindPerPage(std::int32_t count);
// The answer pages' choices, in increasing order: the puzzle pages' and more. Without a
// choice, an answer page takes the most at which every answer maze's cells are at least
// MinAnswerCellMm on the page (see SheetPlan).
std::span<const PerPageChoice> AnswersPerPageTable();
const PerPageChoice* FindAnswersPerPage(std::int32_t count);
inline constexpr double MinAnswerCellMm = 3;

// A paper size: option value, label and portrait size in PostScript points. Besides the
// office papers, the trim sizes print-on-demand services offer for books, in inches.
struct PaperChoice {
    const char* name;
    const char* label;
    std::int32_t widthPoints;
    std::int32_t heightPoints;
};
// The first is the default.
std::span<const PaperChoice> PaperTable();
// The paper of an option value, in any case; null when there is none.
const PaperChoice* FindPaper(std::string_view name);

// Any page size, "WxH" with a unit (mm, in or pt) after the height: "150x200mm", "6x9in",
// "432x648pt"; each side within the range below once rounded to whole points, as the
// PDF page takes it.
struct PageSizeValue {
    double widthPoints = 0;
    double heightPoints = 0;
    WordedText problem;  // why the text is no page size; empty when it is one
};
PageSizeValue ReadPageSize(std::string_view text);
inline constexpr double MinPageSidePoints = 72;     // 1 in
inline constexpr double MaxPageSidePoints = 14400;  // 200 in, the most a PDF page may be

// Print-on-demand rules, in points. The bleed is added at the top, the bottom and the
// outside edge; the safe margin is kept free of everything but background from the trim
// edge, and no margin of a book with a bleed or a gutter may be smaller.
inline constexpr double BleedPoints = 9;                // 0.125 in
inline constexpr double SafeMarginPoints = 18;          // 0.25 in
inline constexpr double SafeMarginBleedPoints = 27;     // 0.375 in
// The inner margin that a book needs for its binding by its page count, as print-on-demand
// services have it: up to `pages` pages, `inches`. In increasing order; the last step
// ends at MaxGutterTablePages.
struct GutterStep {
    std::int32_t pages;
    double inches;
};
std::span<const GutterStep> GutterTable();
inline constexpr std::int32_t MaxGutterTablePages = 828;
// The gutter of a book of `pages` pages in points; a book longer than the table gets its
// last step (and books shorter than its first, which services do not bind, its first).
double GutterForPages(std::int32_t pages);

// Large print: the least that a puzzle page shows, in millimetres on the page.
inline constexpr double LargePrintWallMm = 1;
inline constexpr double LargePrintLetterMm = 5;  // the height of a capital letter
inline constexpr double LargePrintCellMm = 10;

inline constexpr const char* StartMarkText = "Start";
inline constexpr const char* FinishMarkText = "Finish";

// A range of difficulties (see Difficulty.h), in tenths; the whole range is no bound.
struct DifficultyBand {
    double minimum = LowestDifficulty;
    double maximum = HighestDifficulty;
    bool operator==(const DifficultyBand&) const = default;
};

// A difficulty: a maze size, the shortest solution path accepted and a band of measured
// difficulties. Each algorithm has its own minimum, since their paths differ so much in
// length at one size (Prim's barely wander, backtracking winds through most cells); each
// picks out the longer-winding third or so of the mazes of that size. Each has its own
// band too, since their walk costs differ as much (docs/difficulty.md): of the mazes of
// the size that meet the minimum, easy keeps the easier half, medium the middle half and
// hard the harder half. The algorithms without numbers of their own take the hunt's.
struct DifficultyChoice {
    const char* name;
    const char* label;
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t minHunt;
    std::int32_t minBacktracking;
    std::int32_t minPrim;
    DifficultyBand bandHunt;
    DifficultyBand bandBacktracking;
    DifficultyBand bandPrim;

    std::int32_t MinimumFor(AlgorithmCode algorithm) const;
    DifficultyBand BandFor(AlgorithmCode algorithm) const;
};
// From easy to hard.
std::span<const DifficultyChoice> DifficultyTable();
// The difficulty of an option value, in any case; null when there is none.
const DifficultyChoice* FindDifficulty(std::string_view name);

// A difficulty as the options give it: a number from LowestDifficulty to HighestDifficulty
// with at most one decimal ("4", "4.5"); none for any other text.
std::optional<double> ReadDifficultyValue(std::string_view text);

// The order of a book's mazes: the chain's, or by their difficulty, the easier first and
// mazes of one difficulty in the chain's order. The first is the default.
enum class SheetOrder { Chain, EasierFirst };
struct SheetOrderChoice {
    SheetOrder order;
    const char* name;
    const char* label;
};
std::span<const SheetOrderChoice> SheetOrderTable();
// The order of an option value, in any case; null when there is none.
const SheetOrderChoice* FindSheetOrder(std::string_view name);
const SheetOrderChoice& SheetOrderOf(SheetOrder order);

// The option names of the sheet command that are not numbers above.
namespace sheet_option {
inline constexpr const char* PerPage = "per-page";
inline constexpr const char* Paper = "page";
inline constexpr const char* Landscape = "landscape";
inline constexpr const char* Title = "title";
inline constexpr const char* Instructions = "instructions";
inline constexpr const char* NameLine = "name-line";
inline constexpr const char* Answers = "answers";
inline constexpr const char* Mazes = "mazes";
inline constexpr const char* Messages = "messages";
inline constexpr const char* Grow = "grow";
inline constexpr const char* Difficulty = "difficulty";
inline constexpr const char* MinDifficulty = "min-difficulty";
inline constexpr const char* MaxDifficulty = "max-difficulty";
inline constexpr const char* Order = "order";
inline constexpr const char* ShowDifficulty = "show-difficulty";
inline constexpr const char* AnswersPerPage = "answers-per-page";
inline constexpr const char* AnswersTitle = "answers-title";
inline constexpr const char* PageNumbers = "page-numbers";
inline constexpr const char* PageSize = "page-size";
inline constexpr const char* Bleed = "bleed";
inline constexpr const char* EvenPages = "even-pages";
inline constexpr const char* LargePrint = "large-print";
inline constexpr const char* Marks = "marks";
inline constexpr const char* Language = "language";
inline constexpr const char* GutterAuto = "auto";  // the value of --gutter that follows the table
}  // namespace sheet_option

}  // namespace pelorin
