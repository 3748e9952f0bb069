#include "MazeChain.h"

#include <algorithm>

#include "MazeStatistics.h"
#include "MessageGrowth.h"
#include "TranslatableText.h"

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

namespace {

WordedText Cells(std::int64_t count) {
    return CountedText("MazeChain", count, PELORIN_TEXT("MazeChain", "%1 cell"), PELORIN_TEXT("MazeChain", "%1 cells"));
}

}  // namespace

void MazeChain::ThrowBoundsNotMet(std::int32_t firstTried, const Misses& misses) const {
    using Cause = ChainError::Cause;
    const std::string minDifficulty = DifficultyText(sheet_.MinDifficulty);
    const std::string maxDifficulty = DifficultyText(sheet_.MaxDifficulty);
    // The bound every candidate missed, else the range, else all of them; whole sentences,
    // so that each language words each case its own way. The last three arguments say
    // where the search looked.
    Cause cause = Cause::Bounds;
    const char* wording = PELORIN_TEXT("MazeChain",
                                       "no maze meets the bounds on the solution path and the difficulty among %1 maze "
                                       "numbers from #%2 (maze %3 of the book)");
    std::vector<WordedText> bounds;
    if (misses.shorter == MaxMazeSearch) {
        cause = Cause::MinimumLength;
        wording = PELORIN_TEXT("MazeChain", "no maze has a solution path of at least %1 among %2 maze numbers from #%3 "
                                            "(maze %4 of the book)");
        bounds = {Cells(sheet_.MinSolutionLength)};
    } else if (misses.longer == MaxMazeSearch) {
        cause = Cause::MaximumLength;
        wording = PELORIN_TEXT("MazeChain", "no maze has a solution path of at most %1 among %2 maze numbers from #%3 "
                                            "(maze %4 of the book)");
        bounds = {Cells(sheet_.MaxSolutionLength)};
    } else if (misses.easier == MaxMazeSearch) {
        cause = Cause::MinimumDifficulty;
        wording = PELORIN_TEXT("MazeChain", "no maze has a difficulty of at least %1 among %2 maze numbers from #%3 "
                                            "(maze %4 of the book)");
        bounds = {minDifficulty};
    } else if (misses.harder == MaxMazeSearch) {
        cause = Cause::MaximumDifficulty;
        wording = PELORIN_TEXT("MazeChain", "no maze has a difficulty of at most %1 among %2 maze numbers from #%3 "
                                            "(maze %4 of the book)");
        bounds = {maxDifficulty};
    } else if (!sheet_.HasDifficultyBounds()) {
        cause = Cause::LengthRange;
        wording = PELORIN_TEXT("MazeChain", "no maze has a solution path of %1 to %2 cells among %3 maze numbers from "
                                            "#%4 (maze %5 of the book)");
        bounds = {std::to_string(sheet_.MinSolutionLength), std::to_string(sheet_.MaxSolutionLength)};
    } else if (misses.easier + misses.harder == MaxMazeSearch) {
        cause = Cause::DifficultyRange;
        wording = PELORIN_TEXT("MazeChain", "no maze has a difficulty of %1 to %2 among %3 maze numbers from #%4 "
                                            "(maze %5 of the book)");
        bounds = {minDifficulty, maxDifficulty};
    }
    for (const std::int64_t where : {std::int64_t(MaxMazeSearch), std::int64_t(firstTried), std::int64_t(found_ + 1)})
        bounds.emplace_back(std::to_string(where));
    throw ChainError(cause, {"MazeChain", wording, std::move(bounds)});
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
    std::vector<WordedText> facts{
        std::to_string(message.line),
        CountedText("MazeChain", std::int64_t(message.text.size()), PELORIN_TEXT("MazeChain", "%1 character"),
                    PELORIN_TEXT("MazeChain", "%1 characters")),
        std::to_string(found_ + 1), std::to_string(maze.MazeNumber), Cells(maze.SolutionLength)};
    if (evenGrown) {
        facts.insert(facts.end(), {std::to_string(maze.W), std::to_string(maze.H)});
        throw ChainError(ChainError::Cause::MessageTooLong,
                         {"MazeChain",
                          PELORIN_TEXT("MazeChain", "line %1: the message of %2 is longer than the path of maze %3 "
                                                    "(#%4, %5, grown to %6 x %7)"),
                          std::move(facts)});
    }
    throw ChainError(
        ChainError::Cause::MessageTooLong,
        {"MazeChain",
         PELORIN_TEXT("MazeChain", "line %1: the message of %2 is longer than the path of maze %3 (#%4, %5)"),
         std::move(facts)});
}

}  // namespace pelorin
