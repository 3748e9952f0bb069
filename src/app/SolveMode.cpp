#include "SolveMode.h"

#include <Qt>
#include <chrono>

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
    walk_.Reset(w, h);
    hints_ = 0;
    startMs_ = solvedMs_ = 0;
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
    if (!walk_.Solved()) return Outcome::Moved;
    solvedMs_ = clock_() - startMs_;
    return Outcome::Solved;
}

std::int64_t TSolveMode::ElapsedMs() const {
    if (!walk_.HasMoved()) return 0;
    return walk_.Solved() ? solvedMs_ : clock_() - startMs_;
}

QString TSolveMode::SolvedText() const {
    const QString hints = hints_ == 0   ? QString()
                          : hints_ == 1 ? QStringLiteral(", 1 hint")
                                        : QStringLiteral(", %1 hints").arg(hints_);
    return QStringLiteral("Solved in %1 moves (%2)%3.").arg(walk_.Moves()).arg(SolveTimeText(solvedMs_), hints);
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

QString SolveTimeText(std::int64_t ms) {
    const std::int64_t seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
