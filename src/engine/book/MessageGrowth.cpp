#include "MessageGrowth.h"

#include <algorithm>

#include "PossibleDifficulty.h"

namespace pelorin {

namespace {

// The largest number of columns and of rows, from the settings table.
std::int32_t MaxSide() {
    std::int32_t side = 0;
    for (const SettingEntry& entry : SettingTable())
        if (entry.field == &MazeSettings::W || entry.field == &MazeSettings::H) side = std::max(side, entry.maximum);
    return side;
}

}  // namespace

bool NextLargerSize(const MazeSettings& base, std::int32_t longerSide, MazeSettings& size) {
    const bool wide = base.W >= base.H;
    const std::int32_t longer = wide ? base.W : base.H;
    const std::int32_t shorter = wide ? base.H : base.W;
    const std::int32_t next = longerSide + 1;
    if (next > MaxSide()) return false;
    // shorter * next / longer, rounded to the nearest whole number.
    const std::int32_t other = std::clamp((2 * shorter * next + longer) / (2 * longer), 1, MaxSide());
    size.W = wide ? next : other;
    size.H = wide ? other : next;
    return true;
}

MazeSettings LargestGrownSize(const MazeSettings& base) {
    MazeSettings size = base;
    if (UsesColumnsAndRows(base.Shape)) NextLargerSize(base, MaxSide() - 1, size);
    return size;
}

bool GrowUntilPathFits(GeneratedMaze& maze, MazeSettings& settings, const DisplayOptions& display,
                       std::int32_t mazeNumber, std::int64_t length, RandomSource& rng) {
    const MazeSettings base = settings;
    // A shape sized by its own numbers (rings, side) does not grow with columns and rows.
    if (!UsesColumnsAndRows(settings.Shape)) return maze.SolutionLength >= length;
    std::int32_t longer = std::max(settings.W, settings.H);
    while (maze.SolutionLength < length) {
        if (!NextLargerSize(base, longer, settings)) return false;
        longer = std::max(settings.W, settings.H);
        GenerateInto(maze, settings, display, mazeNumber, rng);
    }
    return true;
}

double HighestBookDifficulty(const MazeSettings& settings, std::int32_t minimumLength, bool grow) {
    const double highest = HighestPossibleDifficulty(settings, minimumLength);
    return grow ? std::max(highest, HighestPossibleDifficulty(LargestGrownSize(settings), minimumLength)) : highest;
}

}  // namespace pelorin
