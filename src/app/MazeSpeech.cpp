#include "MazeSpeech.h"

#include <QCoreApplication>
#include <QStringList>

#include "ShapeTable.h"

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
    const pelorin::ShapeKind kind = state.Settings.Shape.Kind;
    if (kind != pelorin::ShapeKind::Rectangle && state.Pass.Grid)
        return tr("%1 maze, %2 cells, maze number %3, solution length %4")
            .arg(QCoreApplication::translate("ShapeTable", pelorin::ShapeOf(kind).label))
            .arg(state.Pass.Grid->CellCount())
            .arg(state.MazeNumber)
            .arg(qint64(state.Pass.PathCells.size()));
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

QString MazeSpeech::Announcement(const pelorin::CellGrid& grid, std::int32_t cell,
                                 const std::vector<pelorin::GridSide>& open) {
    QStringList sides;
    for (const pelorin::GridSide& side : open) {
        const QString name = side.direction < grid.directionNames.size()
                                 ? QCoreApplication::translate("CellGrid", grid.directionNames[side.direction])
                                 : QString();
        switch (side.kind) {
            case pelorin::GridSide::Entrance: sides << tr("%1 (the entrance)").arg(name); break;
            case pelorin::GridSide::Exit: sides << tr("%1 (the exit)").arg(name); break;
            case pelorin::GridSide::Passage: sides << name; break;
        }
    }
    const std::size_t c = std::size_t(cell);
    QString where;
    if (grid.SquareCells())
        where = tr("Row %1, column %2").arg(qint64(grid.cellRow[c]) + 1).arg(qint64(grid.cellColumn[c]) + 1);
    else if (grid.HasRings() && grid.ring[c] == 0)
        where = tr("The centre");
    else if (grid.HasRings()) {
        std::int32_t first = cell;
        while (first > 0 && grid.ring[std::size_t(first) - 1] == grid.ring[c]) --first;
        where = tr("Ring %1, cell %2").arg(grid.ring[c]).arg(cell - first + 1);
    } else
        where = tr("Cell %1").arg(qint64(cell) + 1);
    return sides.isEmpty() ? tr("%1; no way on").arg(where) : tr("%1; open: %2").arg(where, sides.join(tr(", ")));
}
