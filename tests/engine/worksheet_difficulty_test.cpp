// Books graded by the mazes' difficulty: bounds that hold for every maze and skip numbers
// along the chain, the bound every candidate missed named, the easier-first order (stable,
// each maze keeping its message), the difficulty's bands and the options' values.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "MazeChain.h"
#include "MazeStatistics.h"
#include "PossibleDifficulty.h"
#include "SheetSettings.h"

using namespace pelorin;

namespace {

Worksheet Book(std::int32_t first, std::int32_t count) {
    Worksheet sheet;
    sheet.FirstMaze = first;
    sheet.Count = count;
    sheet.Settings.W = 10;
    sheet.Settings.H = 8;
    return sheet;
}

// The difficulty of a book's maze, grown again as its page grows it.
double DifficultyOfEntry(const Worksheet& sheet, const BookMaze& entry) {
    return DifficultyOf(Generate(SettingsFor(sheet, entry), sheet.DisplayFor(entry.chainIndex, false), entry.number));
}

// "M3", the message of the maze at chain index 3. Appended, not "M" + a temporary string,
// which GCC 12 at -O3 warns about falsely (-Wrestrict).
std::string MessageOf(std::int32_t chainIndex) { return std::string("M").append(std::to_string(chainIndex)); }

ChainError CaughtChainError(const Worksheet& sheet) {
    try {
        FindBookMazes(sheet);
    } catch (const ChainError& e) {
        return e;
    }
    ADD_FAILURE() << "no ChainError";
    return ChainError(ChainError::Cause::Bounds, "");
}

}  // namespace

TEST(BookDifficulty, BoundsHoldForEveryMazeAndSkipNumbersAlongTheChain) {
    Worksheet sheet = Book(5, 30);
    sheet.Settings.Algorithm = algPrim;
    sheet.MinDifficulty = 2.9;
    sheet.MaxDifficulty = 3.2;
    const std::vector<BookMaze> found = FindBookMazes(sheet);
    ASSERT_EQ(found.size(), 30u);
    // Walk the chain by hand: every number is taken when its maze is within the bounds
    // (which are inclusive), skipped otherwise.
    std::int32_t number = sheet.FirstMaze;
    int skipped = 0;
    for (const BookMaze& entry : found) {
        EXPECT_EQ(entry.Difficulty(), DifficultyOfEntry(sheet, entry));
        EXPECT_GE(entry.difficultyTenths, 29);
        EXPECT_LE(entry.difficultyTenths, 32);
        for (;;) {
            const GeneratedMaze maze = Generate(sheet.Settings, sheet.Display, number);
            const std::int32_t tenths = DifficultyTenths(DifficultyOf(maze));
            number = maze.NextMazeNumber();
            if (tenths >= 29 && tenths <= 32) {
                EXPECT_EQ(entry.number, maze.MazeNumber);
                break;
            }
            ++skipped;
        }
    }
    EXPECT_GT(skipped, 0);
}

TEST(BookDifficulty, ABoundOnTheFirstMazesDifficultyTakesItOnlyWithin) {
    Worksheet sheet = Book(1, 1);
    const double first = DifficultyOf(Generate(sheet.Settings, sheet.Display, 1));
    const struct {
        double min, max;
        bool takesTheFirst;
    } cases[] = {{first, HighestDifficulty, true},       {LowestDifficulty, first, true},
                 {first, first, true},                   {first + 0.1, HighestDifficulty, false},
                 {LowestDifficulty, first - 0.1, false}};
    for (const auto& c : cases) {
        sheet.MinDifficulty = c.min;
        sheet.MaxDifficulty = c.max;
        EXPECT_EQ(FindBookMazes(sheet)[0].number == 1, c.takesTheFirst) << c.min << " " << c.max;
    }
}

TEST(BookDifficulty, TheBoundEveryCandidateMissedIsNamed) {
    using Cause = ChainError::Cause;
    // A 2 x 1 maze is a corridor of difficulty 0; a 3 x 3 one has paths of 5, 7 or 9 cells.
    // (The length bounds' own causes are worksheet_chain_test's.)
    const struct {
        std::int32_t columns, rows, minLength, maxLength;
        double min, max;
        Cause cause;
        const char* named;
    } cases[] = {
        {2, 1, 0, 0, 0.1, 10, Cause::MinimumDifficulty, "no maze has a difficulty of at least 0.1 among 100000"},
        // Paths of 5 cells miss the length, of 7 or 9 the difficulty.
        {3, 3, 7, 0, 9.9, 10, Cause::Bounds, "no maze meets the bounds on the solution path and the difficulty"},
    };
    for (const auto& c : cases) {
        Worksheet sheet = Book(77, 1);
        sheet.Settings.W = c.columns;
        sheet.Settings.H = c.rows;
        sheet.MinSolutionLength = c.minLength;
        sheet.MaxSolutionLength = c.maxLength;
        sheet.MinDifficulty = c.min;
        sheet.MaxDifficulty = c.max;
        const ChainError e = CaughtChainError(sheet);
        EXPECT_EQ(e.cause(), c.cause) << c.named;
        EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
}

TEST(BookDifficulty, EasierFirstSortsStablyAndEachMazeKeepsItsMessage) {
    Worksheet sheet = Book(11, 40);
    sheet.Settings.W = 5;
    sheet.Settings.H = 4;
    sheet.Settings.Algorithm = algWilson;
    for (std::int32_t i = 0; i < sheet.Count; ++i) sheet.Messages.push_back({i + 1, MessageOf(i)});
    const std::vector<BookMaze> chain = FindBookMazes(sheet);
    sheet.Order = SheetOrder::EasierFirst;
    const std::vector<BookMaze> ordered = FindBookMazes(sheet);
    ASSERT_EQ(ordered.size(), chain.size());
    bool ties = false;
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const BookMaze& e = ordered[i];
        // The same maze the chain found at its place, with its own message.
        EXPECT_EQ(e.number, chain[std::size_t(e.chainIndex)].number);
        EXPECT_EQ(sheet.DisplayFor(e.chainIndex, false).Message, MessageOf(e.chainIndex));
        EXPECT_EQ(e.Difficulty(), DifficultyOfEntry(sheet, e));
        if (i == 0) continue;
        EXPECT_LE(ordered[i - 1].difficultyTenths, e.difficultyTenths);
        if (ordered[i - 1].difficultyTenths == e.difficultyTenths) {
            ties = true;
            EXPECT_LT(ordered[i - 1].chainIndex, e.chainIndex);
        }
    }
    EXPECT_TRUE(ties);  // the stable order was put to the test
    EXPECT_NE(ordered[0].number, chain[0].number);
}

TEST(BookDifficulty, AListedBookIsGradedAndOrderedToo) {
    Worksheet sheet = Book(0, 3);
    sheet.Mazes = {815, 1, 42};
    sheet.ShowDifficulty = true;
    sheet.Order = SheetOrder::EasierFirst;
    const std::vector<BookMaze> found = FindBookMazes(sheet);
    std::vector<std::int32_t> numbers;
    for (const BookMaze& e : found) {
        EXPECT_EQ(e.Difficulty(), DifficultyOfEntry(sheet, e));
        numbers.push_back(e.number);
    }
    std::vector<std::int32_t> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{1, 42, 815}));
}

TEST(BookDifficulty, ProgressCountsTheMazesFoundAndMayStop) {
    Worksheet sheet = Book(3, 5);
    std::vector<std::int32_t> told;
    FindBookMazes(sheet, {}, [&](std::int32_t found, std::int32_t count) {
        EXPECT_EQ(count, 5);
        told.push_back(found);
        return true;
    });
    EXPECT_EQ(told, (std::vector<std::int32_t>{1, 2, 3, 4, 5}));
    EXPECT_THROW(FindBookMazes(sheet, {}, [](std::int32_t found, std::int32_t) { return found < 2; }), ChainStopped);
}

TEST(BookDifficulty, GradingTakesNoDrawsOfTheChain) {
    // A graded book finds the same mazes as an ungraded one when no bound skips any.
    Worksheet sheet = Book(9, 12);
    const std::vector<BookMaze> plain = FindBookMazes(sheet);
    sheet.ShowDifficulty = true;
    sheet.MinDifficulty = LowestDifficulty;
    const std::vector<BookMaze> graded = FindBookMazes(sheet);
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(plain[i].number, graded[i].number);
}

TEST(BookDifficulty, EachDifficultysBandIsMetAtItsSizeAndMinimum) {
    // Of the three algorithms with numbers of their own, a share of the mazes of each
    // difficulty's size that meet its minimum lies within its band.
    for (const DifficultyChoice& d : DifficultyTable())
        for (const AlgorithmCode algorithm : {algHunt, algBacktracking, algPrim}) {
            SCOPED_TRACE(testing::Message() << d.name << " " << FindAlgorithm(algorithm)->name);
            const DifficultyBand band = d.BandFor(algorithm);
            EXPECT_LE(band.minimum, band.maximum);
            EXPECT_LE(band.maximum, HighestDifficulty);
            Worksheet sheet = Book(1, 20);
            sheet.Settings.W = d.columns;
            sheet.Settings.H = d.rows;
            sheet.Settings.Algorithm = algorithm;
            sheet.MinSolutionLength = d.MinimumFor(algorithm);
            sheet.MinDifficulty = band.minimum;
            sheet.MaxDifficulty = band.maximum;
            EXPECT_LE(band.minimum, HighestPossibleDifficulty(sheet.Settings, sheet.MinSolutionLength));
            for (const BookMaze& e : FindBookMazes(sheet)) {
                EXPECT_GE(e.difficultyTenths, DifficultyTenths(band.minimum));
                EXPECT_LE(e.difficultyTenths, DifficultyTenths(band.maximum));
            }
        }
    // The algorithms without numbers of their own take the hunt's.
    const DifficultyChoice& hard = DifficultyTable().back();
    EXPECT_EQ(hard.BandFor(algWilson), hard.BandFor(algHunt));
}

TEST(BookDifficulty, HighestPossibleBoundsTheMazesOfTheSettings) {
    const struct {
        std::int32_t columns, rows, loops, minimum;
    } cases[] = {{1, 1, 0, 0}, {2, 1, 0, 0}, {5, 4, 0, 0}, {5, 4, 0, 12}, {5, 4, 100, 0}, {10, 8, 30, 20}};
    for (const auto& c : cases) {
        MazeSettings s = DefaultSettings();
        s.W = c.columns;
        s.H = c.rows;
        s.Shape.Loops = c.loops;
        s.Algorithm = algWilson;
        const double highest = HighestPossibleDifficulty(s, c.minimum);
        GeneratedMaze maze;
        RandomSource rng;
        for (std::int32_t number = 0; number < 300; ++number) {
            GenerateInto(maze, s, DisplayOptions{}, number, rng);
            if (maze.SolutionLength < c.minimum) continue;
            EXPECT_LE(DifficultyOf(maze), highest) << c.columns << "x" << c.rows;
        }
    }
    MazeSettings corridor = DefaultSettings();
    corridor.W = 7;
    corridor.H = 1;
    EXPECT_EQ(HighestPossibleDifficulty(corridor, 0), 0);  // a row of cells is one corridor
}

TEST(BookDifficulty, OptionValues) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {{"0", 0.0},        {"10", 10.0},         {"4.5", 4.5},          {"0.1", 0.1},
                 {"10.0", 10.0},    {"10.1", std::nullopt}, {"11", std::nullopt}, {"-1", std::nullopt},
                 {"4.55", std::nullopt}, {".5", std::nullopt}, {"5.", std::nullopt}, {"", std::nullopt},
                 {" 5", std::nullopt}, {"5e0", std::nullopt}, {"+5", std::nullopt}, {"100", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(ReadDifficultyValue(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(FindSheetOrder("Easier-First")->order, SheetOrder::EasierFirst);
    EXPECT_EQ(FindSheetOrder("chain")->order, SheetOrder::Chain);
    EXPECT_EQ(FindSheetOrder("harder-first"), nullptr);
    EXPECT_STREQ(SheetOrderOf(SheetOrder::EasierFirst).name, "easier-first");
    EXPECT_EQ(SheetOrderTable()[0].order, SheetOrder::Chain);  // the default
}
