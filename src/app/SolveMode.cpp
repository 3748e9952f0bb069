#include "SolveMode.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <Qt>
#include <chrono>

#include "CircleGrid.h"
#include "GridCache.h"
#include "HexagonGrid.h"
#include "SquareCells.h"
#include "TriangleGrid.h"

TSolveMode::TSolveMode()
    : clock_([] {
          return std::int64_t(std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count());
      }) {}

void TSolveMode::Start(std::int32_t w, std::int32_t h) {
    on_ = true;
    Restart(w, h);
}

void TSolveMode::Stop() { on_ = false; }

void TSolveMode::Restart(std::int32_t w, std::int32_t h) {
    if (!on_) return;
    onGrid_ = false;
    cellWalk_.Reset(nullptr);
    walk_.Reset(w, h);
    hints_ = 0;
    startMs_ = solvedMs_ = 0;
}

void TSolveMode::Start(const pelorin::MazeSettings& settings) {
    on_ = true;
    Restart(settings);
}

void TSolveMode::Restart(const pelorin::MazeSettings& settings) {
    if (!on_) return;
    Restart(settings.W, settings.H);
    if (settings.Shape.Kind == pelorin::ShapeKind::Rectangle) return;
    onGrid_ = true;
    cellWalk_.Reset(pelorin::GridFor(settings));
}

bool TSolveMode::PassFits(const pelorin::GeneratedMaze& pass) const {
    const pelorin::CellGrid* grid = cellWalk_.Grid();
    return onGrid_ && grid && pass.Grid && (pass.Grid.get() == grid || pass.Grid->key == grid->key);
}

TSolveMode::Outcome TSolveMode::StepOnGrid(const pelorin::GeneratedMaze& pass, std::uint8_t direction, bool run) {
    if (!PassFits(pass)) return Outcome::Nothing;
    const bool first = !cellWalk_.HasMoved();
    return After(run ? cellWalk_.Run(pass.Open, direction) > 0 : cellWalk_.Step(pass.Open, direction), first);
}

TSolveMode::Outcome TSolveMode::MoveToCell(const pelorin::GeneratedMaze& pass, std::int32_t cell) {
    if (!PassFits(pass)) return Outcome::Nothing;
    const bool first = !cellWalk_.HasMoved();
    return After(cellWalk_.MoveTo(pass.Open, cell), first);
}

TSolveMode::Outcome TSolveMode::BackOnGrid(const pelorin::GeneratedMaze& pass, bool toJunction) {
    if (!PassFits(pass)) return Outcome::Nothing;
    return After(toJunction ? cellWalk_.BackToJunction(pass.Open) > 0 : cellWalk_.StepBack(pass.Open), false);
}

std::optional<pelorin::GridSide> TSolveMode::HintOnGrid(const pelorin::GeneratedMaze& pass) {
    if (!PassFits(pass)) return std::nullopt;
    const std::optional<pelorin::GridSide> way = cellWalk_.WayOut(pass.Open);
    if (way) ++hints_;
    return way;
}

TSolveMode::Outcome TSolveMode::Step(const pelorin::AAWallExists& walls, pelorin::Direction direction, bool run) {
    const bool first = !walk_.HasMoved();
    return After(run ? walk_.Run(walls, direction) > 0 : walk_.Step(walls, direction), first);
}

TSolveMode::Outcome TSolveMode::MoveTo(const pelorin::AAWallExists& walls, pelorin::WalkCell target) {
    const bool first = !walk_.HasMoved();
    return After(walk_.MoveTo(walls, target), first);
}

TSolveMode::Outcome TSolveMode::Back(const pelorin::AAWallExists& walls, bool toJunction) {
    // Only a walk that has moved has a step to take back.
    return After(toJunction ? walk_.BackToJunction(walls) > 0 : walk_.StepBack(walls), false);
}

std::optional<pelorin::WalkCell> TSolveMode::Hint(const pelorin::AAWallExists& walls) {
    const std::optional<pelorin::Direction> way = walk_.WayOut(walls);
    if (!way) return std::nullopt;
    ++hints_;
    const pelorin::WalkCell at = walk_.Marker();
    return pelorin::WalkCell{at.X + pelorin::kDirectionDx[*way], at.Y + pelorin::kDirectionDy[*way]};
}

TSolveMode::Outcome TSolveMode::After(bool moved, bool first) {
    if (!moved) return Outcome::Nothing;
    if (first) startMs_ = clock_();  // the time counts from the first move
    if (!Solved()) return Outcome::Moved;
    solvedMs_ = clock_() - startMs_;
    return Outcome::Solved;
}

std::int64_t TSolveMode::ElapsedMs() const {
    if (!HasMoved()) return 0;
    return Solved() ? solvedMs_ : clock_() - startMs_;
}

QString TSolveMode::SolvedText() const {
    const QString hints = hints_ == 0   ? QString()
                          : hints_ == 1 ? tr(", 1 hint")
                                        : tr(", %1 hints").arg(hints_);
    return tr("Solved in %1 moves (%2)%3.").arg(Moves()).arg(SolveTimeText(solvedMs_), hints);
}

std::optional<pelorin::Direction> WalkDirectionOfKey(int key) {
    switch (key) {
        case Qt::Key_Right:
        case Qt::Key_D: return pelorin::East;
        case Qt::Key_Left:
        case Qt::Key_A: return pelorin::West;
        case Qt::Key_Down:
        case Qt::Key_S: return pelorin::South;
        case Qt::Key_Up:
        case Qt::Key_W: return pelorin::North;
        default: return std::nullopt;
    }
}

namespace {

// One row per key of a shape, each direction's first key first.
struct GridKey {
    pelorin::ShapeKind shape;
    Qt::Key key;
    std::uint8_t direction;
};

using pelorin::ShapeKind;
constexpr GridKey kGridKeys[] = {
    {ShapeKind::Mask, Qt::Key_Up, pelorin::SquareNorth},
    {ShapeKind::Mask, Qt::Key_Right, pelorin::SquareEast},
    {ShapeKind::Mask, Qt::Key_Down, pelorin::SquareSouth},
    {ShapeKind::Mask, Qt::Key_Left, pelorin::SquareWest},
    {ShapeKind::Mask, Qt::Key_W, pelorin::SquareNorth},
    {ShapeKind::Mask, Qt::Key_D, pelorin::SquareEast},
    {ShapeKind::Mask, Qt::Key_S, pelorin::SquareSouth},
    {ShapeKind::Mask, Qt::Key_A, pelorin::SquareWest},
    {ShapeKind::Hexagon, Qt::Key_Q, pelorin::HexNorthWest},
    {ShapeKind::Hexagon, Qt::Key_W, pelorin::HexNorth},
    {ShapeKind::Hexagon, Qt::Key_E, pelorin::HexNorthEast},
    {ShapeKind::Hexagon, Qt::Key_A, pelorin::HexSouthWest},
    {ShapeKind::Hexagon, Qt::Key_S, pelorin::HexSouth},
    {ShapeKind::Hexagon, Qt::Key_D, pelorin::HexSouthEast},
    {ShapeKind::Triangle, Qt::Key_Left, pelorin::TriangleLeft},
    {ShapeKind::Triangle, Qt::Key_Right, pelorin::TriangleRight},
    {ShapeKind::Triangle, Qt::Key_Up, pelorin::TriangleUp},
    {ShapeKind::Triangle, Qt::Key_Down, pelorin::TriangleDown},
    {ShapeKind::Triangle, Qt::Key_A, pelorin::TriangleLeft},
    {ShapeKind::Triangle, Qt::Key_D, pelorin::TriangleRight},
    {ShapeKind::Triangle, Qt::Key_W, pelorin::TriangleUp},
    {ShapeKind::Triangle, Qt::Key_S, pelorin::TriangleDown},
    {ShapeKind::Circle, Qt::Key_Up, pelorin::RingOut},
    {ShapeKind::Circle, Qt::Key_Down, pelorin::RingIn},
    {ShapeKind::Circle, Qt::Key_Right, pelorin::RingClockwise},
    {ShapeKind::Circle, Qt::Key_Left, pelorin::RingCounterClockwise},
    {ShapeKind::Circle, Qt::Key_W, pelorin::RingOut},
    {ShapeKind::Circle, Qt::Key_S, pelorin::RingIn},
    {ShapeKind::Circle, Qt::Key_D, pelorin::RingClockwise},
    {ShapeKind::Circle, Qt::Key_A, pelorin::RingCounterClockwise},
};

}  // namespace

std::optional<std::uint8_t> GridDirectionOfKey(pelorin::ShapeKind shape, int key) {
    for (const GridKey& row : kGridKeys)
        if (row.shape == shape && row.key == key) return row.direction;
    return std::nullopt;
}

QString GridKeysText(const pelorin::CellGrid& grid) {
    QStringList parts;
    std::vector<bool> named(grid.directionNames.size(), false);
    for (const GridKey& row : kGridKeys) {
        if (row.shape != grid.shape || row.direction >= named.size() || named[row.direction]) continue;
        named[row.direction] = true;
        parts << TSolveMode::tr("%1 %2").arg(QKeySequence(row.key).toString(QKeySequence::NativeText),
                                             QCoreApplication::translate("CellGrid", grid.directionNames[row.direction]));
    }
    return TSolveMode::tr("Keys: %1").arg(parts.join(TSolveMode::tr(", ")));
}

QString SolveTimeText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
