// "Solve Maze": the play mode's commands, keys, clicks, strip and the view following the
// marker. Moves read the walls the last paint pass left in the state; nothing here draws
// from the random source.
#include <vector>

#include "CellGeometry.h"
#include "MazeView.h"
#include "PelorinForm.h"
#include "SolveStrip.h"
#include "TrailOverlay.h"
#include "Wrap32.h"

namespace {

// How far to shift the span [lo, hi) so that it lies within [0, size): not at all when it
// does, just enough when it does not; a span wider than the view is centred in it.
std::int64_t ShiftIntoView(std::int64_t lo, std::int64_t hi, std::int64_t size) {
    if (hi - lo > size) return size / 2 - (lo + hi) / 2;
    if (lo < 0) return -lo;
    if (hi > size) return size - hi;
    return 0;
}

// The letters of the trail, or none while the letter grid is not this walk's.
QString TrailLettersOf(const pelorin::MazeWalk& walk, const pelorin::GeneratedMaze& maze) {
    if (maze.W != walk.Width() || maze.H != walk.Height() ||
        maze.Letters.size() != std::size_t(maze.W) * std::size_t(maze.H))
        return QString();
    std::vector<char> letters;
    letters.reserve(maze.Letters.size());
    for (const pelorin::LetterCell& cell : maze.Letters) letters.push_back(cell.ch);
    return QString::fromLatin1(pelorin::TrailLetters(walk, letters));
}

}  // namespace

void TPelorinForm::OptSolveMazeExecute() {
    if (solve_.IsOn())
        solve_.Stop();
    else
        solve_.Start(state_.Settings.W, state_.Settings.H);
    UpdateMessageCommands();
    RepaintMaze();
}

// A new maze, new settings or the other style: the walk starts again.
void TPelorinForm::RestartSolve() { solve_.Restart(state_.Settings.W, state_.Settings.H); }

// Ctrl runs along the corridor; other modifiers leave the key alone.
bool TPelorinForm::SolveKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const std::optional<pelorin::Direction> direction = WalkDirectionOfKey(key);
    const Qt::KeyboardModifiers held = modifiers & ~Qt::KeypadModifier;
    if (!direction || (held != Qt::NoModifier && held != Qt::ControlModifier)) return false;
    SolveMoved(solve_.Step(state_.Pass.Walls, *direction, held == Qt::ControlModifier));
    return true;
}

void TPelorinForm::SolveClickAt(int x, int y) {
    if (!solve_.IsOn()) return;
    const pelorin::CellGeometry g(state_.Layers(), state_.View.Zoom);
    const std::int64_t column = g.ColumnAt(x), row = g.RowAt(y);
    const pelorin::MazeWalk& walk = solve_.Walk();
    if (column < 0 || column >= walk.Width() || row < 0 || row >= walk.Height()) return;
    SolveMoved(solve_.MoveTo(state_.Pass.Walls, {std::int32_t(column), std::int32_t(row)}));
}

// A move that went nowhere changes nothing, not even the picture.
void TPelorinForm::SolveMoved(TSolveMode::Outcome outcome) {
    if (outcome == TSolveMode::Outcome::Nothing) return;
    FollowMarker();
    RepaintMaze();
    if (outcome == TSolveMode::Outcome::Solved) prompts_->ShowMessage(this, solve_.SolvedText());
}

void TPelorinForm::FollowMarker() {
    const pelorin::CellGeometry g(state_.Layers(), state_.View.Zoom);
    const pelorin::Box64 marker = pelorin::MarkerBox(g, solve_.Walk().Marker());
    // Offsets wrap like every drawing coordinate, so the shift is taken modulo 2^32 too.
    state_.View.OffsetX =
        pelorin::Add32(state_.View.OffsetX, std::int32_t(ShiftIntoView(marker.left, marker.right, view_->width())));
    state_.View.OffsetY =
        pelorin::Add32(state_.View.OffsetY, std::int32_t(ShiftIntoView(marker.top, marker.bottom, view_->height())));
}

// The strip shows while the maze is being solved, the message once it is solved.
void TPelorinForm::UpdateSolveStrip() {
    if (!solve_.IsOn()) {
        if (solveStrip_) solveStrip_->hide();
        return;
    }
    if (!solveStrip_) {
        solveStrip_ = new TSolveStrip(this);
        setStatusBar(solveStrip_);
    }
    const pelorin::MazeWalk& walk = solve_.Walk();
    const QString message =
        walk.Solved() && state_.Display.ShowMsg ? QString::fromLatin1(state_.Pass.FittedMessage) : QString();
    solveStrip_->ShowWalk(walk.Moves(), state_.Display.ShowLetters ? TrailLettersOf(walk, state_.Pass) : QString(),
                          message);
    solveStrip_->show();
}
