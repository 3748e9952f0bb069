#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "BookLanguage.h"
#include "DisplayOptions.h"
#include "MazeSettings.h"
#include "SheetSettings.h"

namespace pelorin {

// A message of a book, with the line of the text it came from (for error messages).
struct SheetMessage {
    std::int32_t line = 0;
    std::string text;  // single-byte text, as DisplayOptions::Message
};

// Everything that makes a book of mazes: the maze settings and display flags every maze
// shares, where the maze numbers come from, the messages and bounds, and the pages.
// The same book always comes out of the same Worksheet. A list of maze numbers or of
// messages holds at least Count entries (a shorter one throws std::out_of_range).
struct Worksheet {
    MazeSettings Settings = DefaultSettings();  // already fitted (auto-correction done)
    DisplayOptions Display;                     // the puzzle pages' flags; ShowSolution is ignored
    std::int32_t FirstMaze = 0;
    // An explicit list of maze numbers; when empty the chain starts at FirstMaze and each
    // maze takes the number the previous one left the random source at. The bounds
    // apply only to the chain.
    std::vector<std::int32_t> Mazes;
    // One message per maze, laid along its path with the letters shown; none: the
    // sheet's own message flags apply.
    std::vector<SheetMessage> Messages;
    bool Grow = false;                   // enlarge a maze whose path is too short for its message
    std::int32_t MinSolutionLength = 0;  // 0: no bound
    std::int32_t MaxSolutionLength = 0;  // 0: no bound
    // Bounds on each maze's difficulty (DifficultyOf), in tenths; the whole range: no bound.
    // Like the length bounds, they apply only to the chain.
    double MinDifficulty = LowestDifficulty;
    double MaxDifficulty = HighestDifficulty;
    // The mazes in the chain's order or by difficulty; each maze keeps its message.
    SheetOrder Order = SheetOrder::Chain;
    bool ShowDifficulty = false;  // each puzzle's label gives its difficulty and stars

    std::int32_t Count = SheetCount.initial;
    std::int32_t PerPage = PerPageTable()[0].count;
    std::string Paper = PaperTable()[0].name;
    // Any page size instead of a paper of the table, as the option gives it ("6x9in");
    // empty: the paper.
    std::string PageSize;
    bool Landscape = false;
    std::int32_t MarginMm = SheetMarginMm.initial;
    std::string Title;         // UTF-8
    std::string Instructions;  // UTF-8
    bool NameLine = false;
    bool Answers = false;
    std::int32_t AnswersPerPage = 0;  // 0: the most at which the answers' cells stay legible
    std::string AnswersTitle = DefaultAnswersTitle;  // UTF-8
    // The code of the language of the book's fixed words (BookLanguageTable); a given
    // title, instructions and answers' title are printed as given.
    std::string Language = BookLanguageTable()[0].code;

    bool PageNumbers = false;
    std::int32_t FirstPage = SheetFirstPage.initial;
    bool Bleed = false;
    bool GutterAuto = false;           // the inner margin from the page count
    std::int32_t GutterMm = 0;         // a fixed inner margin; 0: none (unless GutterAuto)
    bool EvenPages = false;
    bool LargePrint = false;
    bool Marks = false;                // start and finish marks (large print has them anyway)

    std::int32_t PuzzlePages() const { return (Count + PerPage - 1) / PerPage; }
    // The title line of the puzzle pages is there when there is a title, or an answer key
    // to title (the answer pages had the puzzle pages' layout once, and the puzzle pages
    // keep theirs).
    bool HasTitleLine() const { return !Title.empty() || Answers; }
    bool HasGutter() const { return GutterAuto || GutterMm != 0; }
    bool HasMarks() const { return Marks || LargePrint; }
    // A difficulty bound is one where it leaves out a part of the whole range.
    bool HasMinDifficulty() const { return DifficultyTenths(MinDifficulty) > DifficultyTenths(LowestDifficulty); }
    bool HasMaxDifficulty() const { return DifficultyTenths(MaxDifficulty) < DifficultyTenths(HighestDifficulty); }
    bool HasDifficultyBounds() const { return HasMinDifficulty() || HasMaxDifficulty(); }
    // Whether the chain grades its mazes: for bounds, an order or the labels.
    bool GradesMazes() const { return HasDifficultyBounds() || Order != SheetOrder::Chain || ShowDifficulty; }
    // What maze `index` (0-based) shows: the sheet's flags with its own message when the
    // book has messages; on an answer page the solution too, with the message letters
    // highlighted (and so enlarged). Neither adds a random draw.
    DisplayOptions DisplayFor(std::int32_t index, bool answer) const;
};

}  // namespace pelorin
