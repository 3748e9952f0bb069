#include "MazeChain.h"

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

bool MazeChain::MeetsBounds(std::int32_t length) const {
    return (sheet_.MinSolutionLength == 0 || length >= sheet_.MinSolutionLength) &&
           (sheet_.MaxSolutionLength == 0 || length <= sheet_.MaxSolutionLength);
}

BookMaze MazeChain::Next(GeneratedMaze& maze) {
    const DisplayOptions display = sheet_.DisplayFor(found_, false);
    const bool listed = !sheet_.Mazes.empty();
    const std::int32_t firstTried = listed ? sheet_.Mazes.at(std::size_t(found_)) : nextNumber_;
    std::int32_t number = firstTried;
    std::int32_t shorter = 0, longer = 0;  // candidates below the minimum, above the maximum
    for (std::int32_t tried = 0;;) {
        if (stop_ && stop_()) throw ChainStopped();
        const MazeSettings settings = GrowCandidate(maze, number, display);
        if (listed || MeetsBounds(maze.SolutionLength)) {
            if (MessageLength() > maze.SolutionLength) ThrowMessageTooLong(maze, false);
            nextNumber_ = maze.NextMazeNumber();
            ++found_;
            return {number, std::int16_t(settings.W), std::int16_t(settings.H)};
        }
        if (sheet_.MinSolutionLength != 0 && maze.SolutionLength < sheet_.MinSolutionLength) ++shorter;
        if (sheet_.MaxSolutionLength != 0 && maze.SolutionLength > sheet_.MaxSolutionLength) ++longer;
        if (++tried == MaxMazeSearch) ThrowBoundsNotMet(firstTried, shorter, longer);
        number = maze.NextMazeNumber();
    }
}

void MazeChain::ThrowBoundsNotMet(std::int32_t firstTried, std::int32_t shorter, std::int32_t longer) const {
    const std::string among = " among " + std::to_string(MaxMazeSearch) + " maze numbers from #" +
                              std::to_string(firstTried) + " (maze " + std::to_string(found_ + 1) + " of the book)";
    if (shorter == MaxMazeSearch)
        throw ChainError(ChainError::Cause::MinimumLength, "no maze has a solution path of at least " +
                                                               Counted(sheet_.MinSolutionLength, "cell", "cells") + among);
    if (longer == MaxMazeSearch)
        throw ChainError(ChainError::Cause::MaximumLength, "no maze has a solution path of at most " +
                                                               Counted(sheet_.MaxSolutionLength, "cell", "cells") + among);
    throw ChainError(ChainError::Cause::LengthRange, "no maze has a solution path of " +
                                                         std::to_string(sheet_.MinSolutionLength) + " to " +
                                                         std::to_string(sheet_.MaxSolutionLength) + " cells" + among);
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
