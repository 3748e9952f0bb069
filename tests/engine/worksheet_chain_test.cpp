// The maze chain of a worksheet book: successors, explicit lists, solution length bounds,
// messages that must fit and mazes grown for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MazeChain.h"
#include "MessageGrowth.h"

using namespace pelorin;

namespace {

Worksheet Book(std::int32_t first, std::int32_t count) {
    Worksheet sheet;
    sheet.FirstMaze = first;
    sheet.Count = count;
    return sheet;
}

std::vector<BookMaze> FindAll(const Worksheet& sheet) {
    MazeChain chain(sheet);
    GeneratedMaze maze;
    std::vector<BookMaze> found;
    for (std::int32_t i = 0; i < sheet.Count; ++i) found.push_back(chain.Next(maze));
    return found;
}

ChainError::Cause CauseOf(const Worksheet& sheet) {
    try {
        FindAll(sheet);
    } catch (const ChainError& e) {
        return e.cause();
    }
    ADD_FAILURE() << "no ChainError";
    return ChainError::Cause::LengthRange;
}

struct ChainDisplay {
    const char* name;
    bool letters, message, box;
};
void PrintTo(const ChainDisplay& d, std::ostream* os) { *os << d.name; }

class ChainOfSuccessors : public ::testing::TestWithParam<ChainDisplay> {};

// Each maze takes the number "Generate New Maze" would after the one before, with the
// book's display flags: the filler and letter draws move it.
TEST_P(ChainOfSuccessors, EachMazeTakesTheNumberThePreviousLeft) {
    Worksheet sheet = Book(-1387813084, 6);
    sheet.Display.ShowLetters = GetParam().letters;
    sheet.Display.ShowMsg = GetParam().message;
    sheet.Display.Message = "LOOK AHEAD";
    sheet.Display.IsTraditional = !GetParam().box;
    const std::vector<BookMaze> found = FindAll(sheet);
    std::int32_t expected = sheet.FirstMaze;
    for (const BookMaze& entry : found) {
        EXPECT_EQ(entry.number, expected);
        EXPECT_EQ(entry.columns, sheet.Settings.W);
        EXPECT_EQ(entry.rows, sheet.Settings.H);
        expected = Generate(sheet.Settings, sheet.Display, expected).NextMazeNumber();
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, ChainOfSuccessors,
                         ::testing::Values(ChainDisplay{"walls", false, false, false},
                                           ChainDisplay{"letters", true, false, false},
                                           ChainDisplay{"letters_and_message", true, true, true},
                                           ChainDisplay{"message_without_letters", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MazeChain, AnExplicitListIsTakenInItsOrder) {
    Worksheet sheet = Book(0, 4);
    sheet.Mazes = {42, -7, 42, 2147483647};
    sheet.MinSolutionLength = 10000;  // bounds are the chain's only
    const std::vector<BookMaze> found = FindAll(sheet);
    ASSERT_EQ(found.size(), 4u);
    for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i].number, sheet.Mazes[i]);
}

TEST(MazeChain, BoundsSkipNumbersAlongTheChain) {
    Worksheet sheet = Book(5, 8);
    sheet.MinSolutionLength = 150;
    sheet.MaxSolutionLength = 200;
    const std::vector<BookMaze> found = FindAll(sheet);
    // Walk the chain by hand: every number is either taken or skipped, in order.
    std::int32_t number = sheet.FirstMaze;
    int skipped = 0;
    for (const BookMaze& entry : found) {
        for (;;) {
            const GeneratedMaze maze = Generate(sheet.Settings, sheet.Display, number);
            const bool fits = maze.SolutionLength >= 150 && maze.SolutionLength <= 200;
            number = maze.NextMazeNumber();
            if (fits) {
                EXPECT_EQ(entry.number, maze.MazeNumber);
                break;
            }
            ++skipped;
        }
    }
    EXPECT_GT(skipped, 0);  // the bounds did filter
}

struct OnTheBound {
    const char* name;
    std::int32_t min, max;
    bool takesTheFirst;  // whether maze 1 (a path of 79 cells at the default size) is taken
};
void PrintTo(const OnTheBound& b, std::ostream* os) { *os << b.name; }

class FirstMazeOnTheBound : public ::testing::TestWithParam<OnTheBound> {};

// A path exactly as long as a bound meets it; one cell beyond does not.
TEST_P(FirstMazeOnTheBound, IsTakenOnlyWithinTheBounds) {
    const OnTheBound& b = GetParam();
    Worksheet sheet = Book(1, 1);
    ASSERT_EQ(Generate(sheet.Settings, sheet.Display, 1).SolutionLength, 79);
    sheet.MinSolutionLength = b.min;
    sheet.MaxSolutionLength = b.max;
    EXPECT_EQ(FindAll(sheet)[0].number == 1, b.takesTheFirst);
}

INSTANTIATE_TEST_SUITE_P(Bounds, FirstMazeOnTheBound,
                         ::testing::Values(OnTheBound{"minimum_equal", 79, 0, true},
                                           OnTheBound{"maximum_equal", 0, 79, true},
                                           OnTheBound{"both_equal", 79, 79, true},
                                           OnTheBound{"minimum_one_above", 80, 0, false},
                                           OnTheBound{"maximum_one_below", 0, 78, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Impossible {
    const char* name;
    std::int32_t columns, rows, min, max;
    ChainError::Cause cause;
};
void PrintTo(const Impossible& i, std::ostream* os) { *os << i.name; }

class ImpossibleBounds : public ::testing::TestWithParam<Impossible> {};

// Tiny mazes, so the whole search is quick. A path from corner to corner has the parity
// of columns + rows - 1, so a bound of the other parity is never met.
TEST_P(ImpossibleBounds, StopAfterTheSearchNamingTheBound) {
    const Impossible& p = GetParam();
    Worksheet sheet = Book(1, 1);
    sheet.Settings.W = p.columns;
    sheet.Settings.H = p.rows;
    sheet.MinSolutionLength = p.min;
    sheet.MaxSolutionLength = p.max;
    EXPECT_EQ(CauseOf(sheet), p.cause);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, ImpossibleBounds,
    ::testing::Values(Impossible{"longer_than_any_path", 1, 1, 2, 0, ChainError::Cause::MinimumLength},
                      Impossible{"shorter_than_any_path", 3, 3, 0, 4, ChainError::Cause::MaximumLength},
                      Impossible{"between_the_paths", 3, 3, 6, 6, ChainError::Cause::LengthRange}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MazeChain, TheBoundErrorNamesTheBoundAndTheSearch) {
    const struct {
        std::int32_t columns, rows, min, max;
        const char* named;
    } cases[] = {
        {1, 1, 3, 0, "no maze has a solution path of at least 3 cells among 100000 maze numbers from #77"},
        // Every path across 2 x 1 cells is 2 long: one cell, not "1 cells".
        {2, 1, 0, 1, "no maze has a solution path of at most 1 cell among 100000 maze numbers from #77"},
    };
    for (const auto& c : cases) {
        Worksheet sheet = Book(77, 1);
        sheet.Settings.W = c.columns;
        sheet.Settings.H = c.rows;
        sheet.MinSolutionLength = c.min;
        sheet.MaxSolutionLength = c.max;
        try {
            FindAll(sheet);
            ADD_FAILURE() << c.named;
        } catch (const ChainError& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

// The stop is asked before every number tried, so a search that could not succeed ends
// as soon as it is asked to, however long it would have run; a search that needs no
// second number never asks twice.
TEST(MazeChain, AStopEndsTheSearchBeforeTheNextNumber) {
    Worksheet sheet = Book(77, 1);
    sheet.Settings.W = sheet.Settings.H = 1;
    sheet.MinSolutionLength = 3;  // never met: the search would try 100000 numbers
    int asked = 0;
    MazeChain chain(sheet, [&] { return ++asked == 5; });
    GeneratedMaze maze;
    EXPECT_THROW(chain.Next(maze), ChainStopped);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(chain.Found(), 0);

    sheet.MinSolutionLength = 0;
    asked = 0;
    MazeChain found(sheet, [&] { return ++asked > 1; });
    EXPECT_EQ(found.Next(maze).number, 77);
    EXPECT_EQ(asked, 1);
}

Worksheet MessageBook(std::vector<SheetMessage> messages) {
    Worksheet sheet = Book(3, std::int32_t(messages.size()));
    sheet.Settings.W = 6;
    sheet.Settings.H = 4;
    sheet.Messages = std::move(messages);
    return sheet;
}

TEST(MazeChainMessages, EachMazeShowsItsMessageAlongItsPath) {
    const Worksheet sheet = MessageBook({{1, "CAT"}, {3, "DOG"}, {4, "OWL"}});
    MazeChain chain(sheet);
    GeneratedMaze maze;
    for (const char* word : {"CAT", "DOG", "OWL"}) {
        chain.Next(maze);
        EXPECT_NE(maze.FittedMessage.find(word), std::string::npos) << maze.FittedMessage;
        EXPECT_FALSE(maze.Letters.empty());
    }
}

TEST(MazeChainMessages, AMessageLongerThanThePathNamesItsLine) {
    const Worksheet sheet = MessageBook({{1, "OK"}, {7, std::string(200, 'x')}});
    try {
        FindAll(sheet);
        FAIL();
    } catch (const ChainError& e) {
        EXPECT_EQ(e.cause(), ChainError::Cause::MessageTooLong);
        EXPECT_EQ(std::string(e.what()).rfind("line 7: the message of 200 characters", 0), 0u) << e.what();
    }
}

TEST(MazeChainMessages, GrowingEnlargesOnlyTheMazesThatNeedItKeepingTheirAspect) {
    Worksheet sheet = MessageBook({{1, "HI"}, {2, std::string(120, 'x')}});
    sheet.Settings.W = 8;
    sheet.Settings.H = 4;
    sheet.Grow = true;
    MazeChain chain(sheet);
    GeneratedMaze maze;
    const BookMaze small = chain.Next(maze);
    EXPECT_EQ(small.columns, 8);
    EXPECT_EQ(small.rows, 4);
    const BookMaze grown = chain.Next(maze);
    EXPECT_GE(maze.SolutionLength, 120);
    EXPECT_EQ(grown.columns, maze.W);
    EXPECT_EQ(grown.rows, maze.H);
    EXPECT_GT(grown.columns, 8);
    EXPECT_EQ(grown.rows, (2 * 4 * grown.columns + 8) / 16);  // half the columns, rounded
    // The entry grows the very same maze again.
    const GeneratedMaze again = Generate(SettingsFor(sheet, grown), sheet.DisplayFor(1, false), grown.number);
    EXPECT_EQ(again.SolutionLength, maze.SolutionLength);
    EXPECT_EQ(again.FittedMessage, maze.FittedMessage);
}

TEST(MazeChainMessages, AMessageTooLongEvenForTheLargestMazeFails) {
    Worksheet sheet = MessageBook({{5, std::string(255, 'x')}});
    sheet.Settings.Algorithm = algPrim;  // its paths are close to the shortest: 199 cells at 100 x 100
    sheet.Settings.W = sheet.Settings.H = 90;
    sheet.Grow = true;
    try {
        FindAll(sheet);
        FAIL();
    } catch (const ChainError& e) {
        EXPECT_EQ(e.cause(), ChainError::Cause::MessageTooLong);
        EXPECT_NE(std::string(e.what()).find("grown to 100 x 100"), std::string::npos) << e.what();
    }
}

struct Growth {
    std::int32_t columns, rows, longer;
    bool grows;
    std::int32_t nextColumns, nextRows;
};

TEST(MessageGrowth, TheNextSizeKeepsTheAspect) {
    const Growth cases[] = {
        {24, 18, 24, true, 25, 19}, {18, 24, 24, true, 19, 25},  {10, 10, 10, true, 11, 11},
        {3, 1, 3, true, 4, 1},      {24, 18, 99, true, 100, 75}, {100, 50, 100, false, 0, 0},
    };
    for (const Growth& g : cases) {
        MazeSettings base = DefaultSettings();
        base.W = g.columns;
        base.H = g.rows;
        MazeSettings next = base;
        ASSERT_EQ(NextLargerSize(base, g.longer, next), g.grows) << g.columns << "x" << g.rows;
        if (!g.grows) continue;
        EXPECT_EQ(next.W, g.nextColumns) << g.columns << "x" << g.rows;
        EXPECT_EQ(next.H, g.nextRows) << g.columns << "x" << g.rows;
    }
}

// Growing goes as far as the longer side's maximum, the aspect kept.
TEST(MessageGrowth, TheLargestSizeIsWhereGrowingEnds) {
    const struct {
        std::int32_t columns, rows, largestColumns, largestRows;
    } cases[] = {{24, 18, 100, 75}, {2, 2, 100, 100}, {1, 3, 33, 100}, {100, 50, 100, 50}, {100, 100, 100, 100}};
    for (const auto& c : cases) {
        MazeSettings base = DefaultSettings();
        base.W = c.columns;
        base.H = c.rows;
        const MazeSettings largest = LargestGrownSize(base);
        EXPECT_EQ(largest.W, c.largestColumns) << c.columns << "x" << c.rows;
        EXPECT_EQ(largest.H, c.largestRows) << c.columns << "x" << c.rows;
    }
}

TEST(WorksheetDisplay, AnswersShowTheSolutionAndHighlightTheMessage) {
    Worksheet sheet;
    sheet.Display.ShowLetters = true;
    EXPECT_FALSE(sheet.DisplayFor(0, false).ShowSolution);
    EXPECT_TRUE(sheet.DisplayFor(0, true).ShowSolution);
    EXPECT_FALSE(sheet.DisplayFor(0, true).Hilight);  // no message shown: nothing to highlight
    sheet.Messages = {{1, "ONE"}, {2, "TWO"}};
    const DisplayOptions puzzle = sheet.DisplayFor(1, false), answer = sheet.DisplayFor(1, true);
    EXPECT_TRUE(puzzle.ShowMsg && puzzle.ShowLetters && !puzzle.Hilight);
    EXPECT_EQ(puzzle.Message, "TWO");
    EXPECT_TRUE(answer.Hilight && answer.ShowSolution);
    // Neither flag draws: the answer is the puzzle's very maze.
    EXPECT_EQ(Generate(sheet.Settings, puzzle, 9).NextMazeNumber(),
              Generate(sheet.Settings, answer, 9).NextMazeNumber());
}

}  // namespace
