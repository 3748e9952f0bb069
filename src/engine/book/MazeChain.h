#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "GeneratedMaze.h"
#include "WordedText.h"
#include "Worksheet.h"

namespace pelorin {

// One maze of a book: all that is kept to draw it again (4 bytes of number, and its
// size, which differs from the book's only when it grew for its message), its place along
// the chain (which message it has) and, when the book grades its mazes, its difficulty in
// tenths.
struct BookMaze {
    std::int32_t number = 0;
    std::int16_t columns = 0;
    std::int16_t rows = 0;
    std::int16_t chainIndex = 0;
    std::int16_t difficultyTenths = 0;

    double Difficulty() const { return difficultyTenths / 10.0; }
};

// The settings a maze of the book is grown with.
MazeSettings SettingsFor(const Worksheet& sheet, const BookMaze& entry);

// A book that cannot be made: a bound no maze number met, or a message too long for its
// maze's path. The message names what failed; the cause says which choice it was.
class ChainError : public WordedError {
public:
    // A bound every candidate missed, or both of a range; Bounds: the candidates missed
    // length and difficulty bounds alike.
    enum class Cause {
        MinimumLength,
        MaximumLength,
        LengthRange,
        MinimumDifficulty,
        MaximumDifficulty,
        DifficultyRange,
        Bounds,
        MessageTooLong
    };
    ChainError(Cause cause, WordedText message) : WordedError(std::move(message)), cause_(cause) {}
    Cause cause() const { return cause_; }

private:
    Cause cause_;
};

// Asked before each maze number the chain tries; true stops the search (ChainStopped).
using ChainStop = std::function<bool()>;

// A search stopped by its ChainStop: no error of the book, and nothing found.
class ChainStopped : public std::exception {
public:
    const char* what() const noexcept override { return "the search was stopped"; }
};

// Finds the mazes of a book one after the other. Each maze is the first number along the
// chain (or the next of the explicit list) that meets the bounds; the chain goes on from
// the number the random source was left at by the maze before, as "Generate New Maze"
// would with that maze's display flags, so skipped numbers take their places in the
// chain too. A message of the book's list longer than its maze's path is an error,
// unless the book grows such mazes (GrowUntilPathFits).
class MazeChain {
public:
    // The sheet must outlive the chain.
    explicit MazeChain(const Worksheet& sheet, ChainStop stop = {});

    // Grows the book's next maze into `maze`, as its puzzle page shows it, and returns
    // its entry. Throws ChainError, or ChainStopped when the stop asks for it.
    BookMaze Next(GeneratedMaze& maze);
    // How many mazes Next has found.
    std::int32_t Found() const { return found_; }

private:
    // Candidates that missed each bound.
    struct Misses {
        std::int32_t shorter = 0, longer = 0, easier = 0, harder = 0;
    };
    // The maze of one number at the book's size, or grown for its message.
    MazeSettings GrowCandidate(GeneratedMaze& maze, std::int32_t number, const DisplayOptions& display);
    // The length the book's message list asks of the next maze's path; 0 without one
    // (the sheet's own message is fitted to any path, as the window fits it).
    std::int64_t MessageLength() const;
    bool MeetsLengthBounds(std::int32_t length) const;
    bool MeetsDifficultyBounds(std::int32_t tenths) const;
    [[noreturn]] void ThrowBoundsNotMet(std::int32_t firstTried, const Misses& misses) const;
    [[noreturn]] void ThrowMessageTooLong(const GeneratedMaze& maze, bool evenGrown) const;

    const Worksheet& sheet_;
    ChainStop stop_;
    RandomSource rng_;
    std::int32_t found_ = 0;
    std::int32_t nextNumber_;  // the chain's next candidate
};

// Told after each maze found with the mazes found and the book's count; returning false
// stops the search (ChainStopped).
using ChainProgress = std::function<bool(std::int32_t found, std::int32_t count)>;

// Every maze of the book, in the book's order: the chain's, or sorted by difficulty
// (stably: mazes of one difficulty keep the chain's order). Throws as MazeChain::Next does.
std::vector<BookMaze> FindBookMazes(const Worksheet& sheet, const ChainStop& stop = {},
                                    const ChainProgress& progress = {});
// Sorts a book's mazes into the sheet's order.
void OrderBookMazes(std::vector<BookMaze>& mazes, SheetOrder order);

}  // namespace pelorin
