#include "MazeSpeech.h"

#include <QStringList>

namespace {

QString DirectionName(pelorin::Direction direction) {
    switch (direction) {
        case pelorin::North: return MazeSpeech::tr("north");
        case pelorin::East: return MazeSpeech::tr("east");
        case pelorin::South: return MazeSpeech::tr("south");
        case pelorin::West: return MazeSpeech::tr("west");
        case pelorin::NoDirection: break;
    }
    return {};
}

QString SideName(const pelorin::OpenSide& side) {
    switch (side.kind) {
        case pelorin::OpenSide::Entrance: return MazeSpeech::tr("%1 (the entrance)").arg(DirectionName(side.direction));
        case pelorin::OpenSide::Exit: return MazeSpeech::tr("%1 (the exit)").arg(DirectionName(side.direction));
        case pelorin::OpenSide::Passage: break;
    }
    return DirectionName(side.direction);
}

}  // namespace

QString MazeSpeech::Report(const pelorin::PelorinState& state) {
    return tr("Rectangular maze, %1 columns by %2 rows, maze number %3, solution length %4")
        .arg(state.Settings.W)
        .arg(state.Settings.H)
        .arg(state.MazeNumber)
        .arg(state.Pass.SolutionLength);
}

QString MazeSpeech::Announcement(pelorin::WalkCell cell, const std::vector<pelorin::OpenSide>& open) {
    QStringList sides;
    for (const pelorin::OpenSide& side : open) sides << SideName(side);
    const QString where = tr("Row %1, column %2").arg(qint64(cell.Y) + 1).arg(qint64(cell.X) + 1);
    return sides.isEmpty() ? tr("%1; no way on").arg(where) : tr("%1; open: %2").arg(where, sides.join(tr(", ")));
}
