#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "GenMaze.h"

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

// Title and instructions are at most this many characters (code points).
inline constexpr std::int32_t MaxSheetTextLength = 200;
// What keeps a title or instructions text (valid UTF-8) off the page; empty when nothing
// does. Each is one line of at most MaxSheetTextLength characters: a control character
// (C0, DEL, C1) or a line or paragraph separator would break the line or hide in it.
std::string SheetTextProblem(std::string_view utf8);
// How many maze numbers the chain tries for one maze before it gives up on the bounds.
inline constexpr std::int32_t MaxMazeSearch = 100000;

inline constexpr const char* AnswersTitle = "Answers";
inline constexpr const char* NameLineText = "Name: ________  Date: ________";

// How many mazes a page holds, and their grid on a portrait page (a landscape page turns
// it: columns and rows swap).
struct PerPageChoice {
    std::int32_t count;
    std::int32_t columns;
    std::int32_t rows;
};
// In increasing order; the first is the default.
std::span<const PerPageChoice> PerPageTable();
const PerPageChoice* FindPerPage(std::int32_t count);

// A paper size: option value, label, portrait size in PostScript points and the print
// system's name of the paper (its standard PWG media name).
struct PaperChoice {
    const char* name;
    const char* label;
    std::int32_t widthPoints;
    std::int32_t heightPoints;
    const char* media;
};
// The first is the default.
std::span<const PaperChoice> PaperTable();
// The paper of an option value, in any case; null when there is none.
const PaperChoice* FindPaper(std::string_view name);

// A difficulty: a maze size and the shortest solution path accepted. Each algorithm has
// its own minimum, since their paths differ so much in length at one size (Prim's barely
// wander, backtracking winds through most cells); each picks out the longer-winding
// third or so of the mazes of that size.
struct DifficultyChoice {
    const char* name;
    const char* label;
    std::int32_t columns;
    std::int32_t rows;
    std::int32_t minHunt;
    std::int32_t minBacktracking;
    std::int32_t minPrim;

    std::int32_t MinimumFor(AlgorithmCode algorithm) const;
};
// From easy to hard.
std::span<const DifficultyChoice> DifficultyTable();
// The difficulty of an option value, in any case; null when there is none.
const DifficultyChoice* FindDifficulty(std::string_view name);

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
}  // namespace sheet_option

}  // namespace pelorin
