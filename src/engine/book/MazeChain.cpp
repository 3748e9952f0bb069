#include "MazeChain.h"

#include <algorithm>

#include "MazeStatistics.h"
#include "MessageGrowth.h"
#include "Wording.h"

namespace pelorin {

MazeSettings SettingsFor(const Worksheet& sheet, const BookMaze& entry) {
    MazeSettings settings = sheet.Settings;
    settings.W = entry.columns;
    settings.H = entry.rows;
    return settings;
}

MazeChain::MazeChain(const Worksheet& sheet, ChainStop stop)
    : sheet_(sheet), stop_(std::move(stop)), nextNumber_(sheet.FirstMaze) {}

std::int64_t MazeChain::MessageLength() const {
    return sheet_.Messages.empty() ? 0 : std::int64_t(sheet_.Messages.at(std::size_t(found_)).text.size());
}

MazeSettings MazeChain::GrowCandidate(GeneratedMaze& maze, std::int32_t number, const DisplayOptions& display) {
    MazeSettings settings = sheet_.Settings;
    GenerateInto(maze, settings, display, number, rng_);
    const std::int64_t length = MessageLength();
    if (sheet_.Grow && maze.SolutionLength < length &&
        !GrowUntilPathFits(maze, settings, display, number, length, rng_))
        ThrowMessageTooLong(maze, true);
    return settings;
}

bool MazeChain::MeetsLengthBounds(std::int32_t length) const {
    return (sheet_.MinSolutionLength == 0 || length >= sheet_.MinSolutionLength) &&
           (sheet_.MaxSolutionLength == 0 || length <= sheet_.MaxSolutionLength);
}

bool MazeChain::MeetsDifficultyBounds(std::int32_t tenths) const {
    return tenths >= DifficultyTenths(sheet_.MinDifficulty) && tenths <= DifficultyTenths(sheet_.MaxDifficulty);
}

BookMaze MazeChain::Next(GeneratedMaze& maze) {
    const DisplayOptions display = sheet_.DisplayFor(found_, false);
    const bool listed = !sheet_.Mazes.empty();
    const bool grades = sheet_.GradesMazes();
    const std::int32_t firstTried = listed ? sheet_.Mazes.at(std::size_t(found_)) : nextNumber_;
    std::int32_t number = firstTried;
    Misses misses;
    for (std::int32_t tried = 0;;) {
        if (stop_ && stop_()) throw ChainStopped();
        const MazeSettings settings = GrowCandidate(maze, number, display);
        const bool lengthMet = listed || MeetsLengthBounds(maze.SolutionLength);
        // The difficulty only of a maze that needs it, once its length passed.
        const std::int32_t tenths = grades && lengthMet ? DifficultyTenths(DifficultyOf(maze)) : 0;
        if (lengthMet && (listed || MeetsDifficultyBounds(tenths))) {
            if (MessageLength() > maze.SolutionLength) ThrowMessageTooLong(maze, false);
            nextNumber_ = maze.NextMazeNumber();
            const BookMaze entry{number, std::int16_t(settings.W), std::int16_t(settings.H), std::int16_t(found_),
                                 std::int16_t(tenths)};
            ++found_;
            return entry;
        }
        if (sheet_.MinSolutionLength != 0 && maze.SolutionLength < sheet_.MinSolutionLength) ++misses.shorter;
        if (sheet_.MaxSolutionLength != 0 && maze.SolutionLength > sheet_.MaxSolutionLength) ++misses.longer;
        if (lengthMet && tenths < DifficultyTenths(sheet_.MinDifficulty)) ++misses.easier;
        if (lengthMet && tenths > DifficultyTenths(sheet_.MaxDifficulty)) ++misses.harder;
        if (++tried == MaxMazeSearch) ThrowBoundsNotMet(firstTried, misses);
        number = maze.NextMazeNumber();
    }
}

void MazeChain::ThrowBoundsNotMet(std::int32_t firstTried, const Misses& misses) const {
    using Cause = ChainError::Cause;
    const std::string minDifficulty = DifficultyText(sheet_.MinDifficulty);
    const std::string maxDifficulty = DifficultyText(sheet_.MaxDifficulty);
    // The bound every candidate missed, else the range, else all of them.
    Cause cause = Cause::Bounds;
    std::string what = "meets the bounds on the solution path and the difficulty";
    if (misses.shorter == MaxMazeSearch) {
        cause = Cause::MinimumLength;
        what = "has a solution path of at least " + Counted(sheet_.MinSolutionLength, "cell", "cells");
    } else if (misses.longer == MaxMazeSearch) {
        cause = Cause::MaximumLength;
        what = "has a solution path of at most " + Counted(sheet_.MaxSolutionLength, "cell", "cells");
    } else if (misses.easier == MaxMazeSearch) {
        cause = Cause::MinimumDifficulty;
        what = "has a difficulty of at least " + minDifficulty;
    } else if (misses.harder == MaxMazeSearch) {
        cause = Cause::MaximumDifficulty;
        what = "has a difficulty of at most " + maxDifficulty;
    } else if (!sheet_.HasDifficultyBounds()) {
        cause = Cause::LengthRange;
        what = "has a solution path of " + std::to_string(sheet_.MinSolutionLength) + " to " +
               std::to_string(sheet_.MaxSolutionLength) + " cells";
    } else if (misses.easier + misses.harder == MaxMazeSearch) {
        cause = Cause::DifficultyRange;
        what = "has a difficulty of " + minDifficulty + " to " + maxDifficulty;
    }
    throw ChainError(cause, "no maze " + what + " among " + std::to_string(MaxMazeSearch) + " maze numbers from #" +
                                std::to_string(firstTried) + " (maze " + std::to_string(found_ + 1) + " of the book)");
}

std::vector<BookMaze> FindBookMazes(const Worksheet& sheet, const ChainStop& stop, const ChainProgress& progress) {
    MazeChain chain(sheet, stop);
    GeneratedMaze scratch;
    std::vector<BookMaze> mazes;
    mazes.reserve(std::size_t(sheet.Count));
    while (std::int32_t(mazes.size()) < sheet.Count) {
        mazes.push_back(chain.Next(scratch));
        if (progress && !progress(std::int32_t(mazes.size()), sheet.Count)) throw ChainStopped();
    }
    OrderBookMazes(mazes, sheet.Order);
    return mazes;
}

void OrderBookMazes(std::vector<BookMaze>& mazes, SheetOrder order) {
    if (order != SheetOrder::EasierFirst) return;
    std::stable_sort(mazes.begin(), mazes.end(),
                     [](const BookMaze& a, const BookMaze& b) { return a.difficultyTenths < b.difficultyTenths; });
}

void MazeChain::ThrowMessageTooLong(const GeneratedMaze& maze, bool evenGrown) const {
    const SheetMessage& message = sheet_.Messages.at(std::size_t(found_));
    throw ChainError(
        ChainError::Cause::MessageTooLong,
        "line " + std::to_string(message.line) + ": the message of " +
            Counted(std::int64_t(message.text.size()), "character", "characters") + " is longer than the path of maze " +
            std::to_string(found_ + 1) + " (#" + std::to_string(maze.MazeNumber) + ", " +
            Counted(maze.SolutionLength, "cell", "cells") +
            (evenGrown ? ", grown to " + std::to_string(maze.W) + " x " + std::to_string(maze.H) : "") + ")");
}

}  // namespace pelorin
