#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

#include "GeneratedMaze.h"
#include "Worksheet.h"

namespace pelorin {

// One maze of a book: all that is kept to draw it again (4 bytes of number, and its
// size, which differs from the book's only when it grew for its message).
struct BookMaze {
    std::int32_t number = 0;
    std::int16_t columns = 0;
    std::int16_t rows = 0;
};

// The settings a maze of the book is grown with.
MazeSettings SettingsFor(const Worksheet& sheet, const BookMaze& entry);

// A book that cannot be made: a bound no maze number met, or a message too long for its
// maze's path. The message names what failed; the cause says which choice it was.
class ChainError : public std::runtime_error {
public:
    enum class Cause { MinimumLength, MaximumLength, LengthRange, MessageTooLong };
    ChainError(Cause cause, const std::string& message) : std::runtime_error(message), cause_(cause) {}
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
    // The maze of one number at the book's size, or grown for its message.
    MazeSettings GrowCandidate(GeneratedMaze& maze, std::int32_t number, const DisplayOptions& display);
    // The length the book's message list asks of the next maze's path; 0 without one
    // (the sheet's own message is fitted to any path, as the window fits it).
    std::int64_t MessageLength() const;
    bool MeetsBounds(std::int32_t length) const;
    [[noreturn]] void ThrowBoundsNotMet(std::int32_t firstTried, std::int32_t shorter, std::int32_t longer) const;
    [[noreturn]] void ThrowMessageTooLong(const GeneratedMaze& maze, bool evenGrown) const;

    const Worksheet& sheet_;
    ChainStop stop_;
    RandomSource rng_;
    std::int32_t found_ = 0;
    std::int32_t nextNumber_;  // the chain's next candidate
};

}  // namespace pelorin
