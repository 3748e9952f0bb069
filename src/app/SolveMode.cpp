#include "SolveMode.h"

#include <Qt>
#include <chrono>

void TSolveMode::Start(std::int32_t w, std::int32_t h) {
    on_ = true;
    Restart(w, h);
}

void TSolveMode::Stop() { on_ = false; }

void TSolveMode::Restart(std::int32_t w, std::int32_t h) {
    if (!on_) return;
    walk_.Reset(w, h);
    solvedMs_ = 0;
}

TSolveMode::Outcome TSolveMode::Step(const pelorin::AAWallExists& walls, pelorin::Direction direction, bool run) {
    const bool first = !walk_.HasMoved();
    return After(run ? walk_.Run(walls, direction) > 0 : walk_.Step(walls, direction), first);
}

TSolveMode::Outcome TSolveMode::MoveTo(const pelorin::AAWallExists& walls, pelorin::WalkCell target) {
    const bool first = !walk_.HasMoved();
    return After(walk_.MoveTo(walls, target), first);
}

TSolveMode::Outcome TSolveMode::After(bool moved, bool first) {
    if (!moved) return Outcome::Nothing;
    if (first) firstMoveMs_ = clock_();  // the time counts from the first move
    if (!walk_.Solved()) return Outcome::Moved;
    solvedMs_ = clock_() - firstMoveMs_;
    return Outcome::Solved;
}

qint64 TSolveMode::SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QString TSolveMode::SolvedText() const {
    return QStringLiteral("Solved in %1 moves (%2).").arg(walk_.Moves()).arg(SolveTimeText(solvedMs_));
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

QString SolveTimeText(qint64 ms) {
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
