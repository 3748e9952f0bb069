// "Solve Maze": the play mode's commands, keys, clicks, hints, strip and the view following
// the marker. Moves read the walls the last paint pass left in the state; nothing here
// draws from the random source.
#include <QAction>
#include <algorithm>
#include <vector>

#include "CellGeometry.h"
#include "GridGeometry.h"
#include "MazeView.h"
#include "PelorinForm.h"
#include "SolveStrip.h"
#include "TrailOverlay.h"
#include "Wrap32.h"

namespace {

// The cells the view keeps ahead of the marker in the direction it moves.
constexpr std::int64_t kCellsAhead = 2;

// A stretch of one axis, in surface pixels: [lo, hi).
struct Span {
    std::int64_t lo, hi;
};

// How far to shift the view's axis of `size` pixels so that `keep` lies within it: not at
// all when it does, just enough when it does not. When it cannot, the marker is centred.
std::int64_t ShiftIntoView(Span keep, Span marker, std::int64_t size) {
    if (keep.hi - keep.lo > size) return size / 2 - (marker.lo + marker.hi) / 2;
    if (keep.lo < 0) return -keep.lo;
    if (keep.hi > size) return size - keep.hi;
    return 0;
}

// What to keep in view along one axis: the marker's span or, after a step along the axis,
// the marker's cell with the cells ahead of it as far as the picture reaches.
Span KeepInView(Span marker, Span cell, Span picture, int towards) {
    const std::int64_t size = cell.hi - cell.lo;
    if (towards > 0) return {cell.lo, std::max(cell.hi, std::min(cell.hi + kCellsAhead * size, picture.hi))};
    if (towards < 0) return {std::min(cell.lo, std::max(cell.lo - kCellsAhead * size, picture.lo)), cell.hi};
    return marker;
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

// The letters of a walk on a grid of cells, or none while the letter grid is not its grid's.
QString TrailLettersOf(const pelorin::GridWalk& walk, const pelorin::GeneratedMaze& maze) {
    if (!walk.Grid() || maze.Letters.size() != std::size_t(walk.Grid()->CellCount())) return QString();
    std::vector<char> letters;
    letters.reserve(maze.Letters.size());
    for (const pelorin::LetterCell& cell : maze.Letters) letters.push_back(cell.ch);
    return QString::fromLatin1(pelorin::TrailLetters(walk, letters));
}

int Sign(double v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

}  // namespace

// Starts or stops the mode; a solved maze starts again instead.
void TPelorinForm::OptSolveMazeExecute() {
    if (!solve_.IsOn()) {
        solve_.Start(state_.Settings);
        solveClockTick_.start();
        UpdateMessageCommands();
        RepaintMaze();
    } else if (solve_.Solved()) {
        SolveAgain();
    } else {
        StopSolving();
    }
}

void TPelorinForm::StopSolving() {
    solve_.Stop();
    solveClockTick_.stop();
    hint_.reset();
    gridHint_.reset();
    UpdateMessageCommands();
    RepaintMaze();
}

// A new maze, new settings or the other style: the walk starts again.
void TPelorinForm::RestartSolve() {
    solve_.Restart(state_.Settings);
    hint_.reset();
    gridHint_.reset();
}

// The same maze once more, from the start.
void TPelorinForm::SolveAgain() {
    RestartSolve();
    UpdateMessageCommands();
    FollowMarker(pelorin::NoDirection);
    RepaintMaze();
}

void TPelorinForm::WalkKey(Qt::Key key) { StepKey(key, false); }

void TPelorinForm::RunKey(Qt::Key key) { StepKey(key, true); }

void TPelorinForm::StepKey(Qt::Key key, bool run) {
    if (solve_.OnGrid()) {
        if (const auto direction = GridDirectionOfKey(state_.Settings.Shape.Kind, key))
            SolveMoved(solve_.StepOnGrid(state_.Pass, *direction, run));
    } else if (const auto direction = WalkDirectionOfKey(key)) {
        SolveMoved(solve_.Step(state_.Pass.Walls, *direction, run));
    }
}

void TPelorinForm::StepBackKey(Qt::Key) {
    SolveMoved(solve_.OnGrid() ? solve_.BackOnGrid(state_.Pass, false) : solve_.Back(state_.Pass.Walls, false));
}

void TPelorinForm::BackToJunctionKey(Qt::Key) {
    SolveMoved(solve_.OnGrid() ? solve_.BackOnGrid(state_.Pass, true) : solve_.Back(state_.Pass.Walls, true));
}

void TPelorinForm::HintKey(Qt::Key) {
    if (solve_.OnGrid()) {
        gridHint_ = solve_.HintOnGrid(state_.Pass);
        if (!gridHint_) return;
        hintTimer_.start();
        RepaintMaze();
        return;
    }
    hint_ = solve_.Hint(state_.Pass.Walls);
    if (!hint_) return;
    hintTimer_.start();
    RepaintMaze();
}

void TPelorinForm::EndHint() {
    hintTimer_.stop();
    if (!hint_ && !gridHint_) return;
    hint_.reset();
    gridHint_.reset();
    RepaintMaze();
}

void TPelorinForm::SolveAgainKey(Qt::Key) { SolveAgain(); }

void TPelorinForm::StopSolvingKey(Qt::Key) { StopSolving(); }

void TPelorinForm::SolveClickAt(int x, int y) {
    if (!solve_.IsOn()) return;
    if (solve_.OnGrid()) {
        // The pixel back in drawing units, through the same wrapping the layers draw with.
        const double zoom = double(state_.View.Zoom);
        const pelorin::GridPoint at{double(pelorin::Sub32(std::int32_t(x), state_.View.OffsetX)) / zoom,
                                    double(pelorin::Sub32(std::int32_t(y), state_.View.OffsetY)) / zoom};
        const pelorin::CellGrid* grid = solve_.CellWalk().Grid();
        const std::int32_t cell = grid ? grid->CellAt(at) : -1;
        if (cell >= 0) SolveMoved(solve_.MoveToCell(state_.Pass, cell));
        return;
    }
    const pelorin::CellGeometry g(state_.Layers(), state_.View.Zoom);
    const std::int64_t column = g.ColumnAt(x), row = g.RowAt(y);
    const pelorin::MazeWalk& walk = solve_.Walk();
    if (column < 0 || column >= walk.Width() || row < 0 || row >= walk.Height()) return;
    SolveMoved(solve_.MoveTo(state_.Pass.Walls, {std::int32_t(column), std::int32_t(row)}));
}

// A move that went nowhere changes nothing, not even the picture.
void TPelorinForm::SolveMoved(TSolveMode::Outcome outcome) {
    if (outcome == TSolveMode::Outcome::Nothing) return;
    if (solve_.OnGrid())
        FollowMarkerOnGrid(true);
    else
        FollowMarker(solve_.Walk().Heading());
    RepaintMaze();
    if (outcome != TSolveMode::Outcome::Solved) return;
    const auto keys = [](const QAction* a) { return a->shortcut().toString(QKeySequence::NativeText); };
    prompts_->ShowMessage(this, tr("%1\n\n%2 or Enter solves this maze again, %3 makes a new one, Escape stops solving.")
                                    .arg(solve_.SolvedText(), keys(OptSolveMaze), keys(FileNew)));
}

void TPelorinForm::FollowMarker(pelorin::Direction heading) {
    if (solve_.OnGrid()) {
        FollowMarkerOnGrid(heading != pelorin::NoDirection);
        return;
    }
    const pelorin::CellGeometry g(state_.Layers(), state_.View.Zoom);
    const pelorin::WalkCell at = solve_.Walk().Marker();
    const pelorin::Box64 marker = pelorin::MarkerBox(g, at);
    const std::int64_t zoom = state_.View.Zoom, left = state_.View.OffsetX, top = state_.View.OffsetY;
    const int dx = heading < pelorin::NoDirection ? pelorin::kDirectionDx[heading] : 0;
    const int dy = heading < pelorin::NoDirection ? pelorin::kDirectionDy[heading] : 0;
    const Span acrossMarker{marker.left, marker.right}, downMarker{marker.top, marker.bottom};
    const Span acrossCell{g.X(at.X), std::int64_t(g.X(at.X)) + g.CW}, downCell{g.Y(at.Y), std::int64_t(g.Y(at.Y)) + g.CH};
    const Span acrossPicture{left, left + zoom * state_.Settings.PictureWidthUnits()};
    const Span downPicture{top, top + zoom * state_.Settings.PictureHeightUnits()};
    const std::int64_t shiftX =
        ShiftIntoView(KeepInView(acrossMarker, acrossCell, acrossPicture, dx), acrossMarker, view_->width());
    const std::int64_t shiftY =
        ShiftIntoView(KeepInView(downMarker, downCell, downPicture, dy), downMarker, view_->height());
    // Offsets wrap like every drawing coordinate, so the shift is taken modulo 2^32 too.
    state_.View.OffsetX = pelorin::Add32(state_.View.OffsetX, std::int32_t(shiftX));
    state_.View.OffsetY = pelorin::Add32(state_.View.OffsetY, std::int32_t(shiftY));
}

// The marker's circle kept in view; after a step, with room ahead of it in the direction
// it came from its previous cell.
void TPelorinForm::FollowMarkerOnGrid(bool afterStep) {
    const pelorin::GridWalk& walk = solve_.CellWalk();
    const pelorin::CellGrid* grid = walk.Grid();
    if (!grid || walk.Trail().empty()) return;
    const std::int32_t zoom = state_.View.Zoom, at = walk.Marker();
    const std::int64_t left = state_.View.OffsetX, top = state_.View.OffsetY;
    const pelorin::Box64 marker = pelorin::GridMarkerBox(*grid, zoom, left, top, at);
    const pelorin::Box64 cell = pelorin::GridCellBox(*grid, zoom, left, top, at);
    int dx = 0, dy = 0;
    if (afterStep && walk.Previous() >= 0) {
        const pelorin::GridPoint from = grid->centre[std::size_t(walk.Previous())], to = grid->centre[std::size_t(at)];
        dx = Sign(to.x - from.x);
        dy = Sign(to.y - from.y);
    }
    const Span acrossPicture{left, left + std::int64_t(zoom) * state_.Settings.PictureWidthUnits()};
    const Span downPicture{top, top + std::int64_t(zoom) * state_.Settings.PictureHeightUnits()};
    const Span acrossMarker{marker.left, marker.right}, downMarker{marker.top, marker.bottom};
    const std::int64_t shiftX = ShiftIntoView(KeepInView(acrossMarker, {cell.left, cell.right}, acrossPicture, dx),
                                              acrossMarker, view_->width());
    const std::int64_t shiftY = ShiftIntoView(KeepInView(downMarker, {cell.top, cell.bottom}, downPicture, dy),
                                              downMarker, view_->height());
    state_.View.OffsetX = pelorin::Add32(state_.View.OffsetX, std::int32_t(shiftX));
    state_.View.OffsetY = pelorin::Add32(state_.View.OffsetY, std::int32_t(shiftY));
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
    const QString message =
        solve_.Solved() && state_.Display.ShowMsg ? QString::fromLatin1(state_.Pass.FittedMessage) : QString();
    const QString letters = !state_.Display.ShowLetters ? QString()
                            : solve_.OnGrid()          ? TrailLettersOf(solve_.CellWalk(), state_.Pass)
                                                       : TrailLettersOf(solve_.Walk(), state_.Pass);
    solveStrip_->ShowWalk(solve_.Moves(), letters, message);
    const pelorin::CellGrid* grid = solve_.OnGrid() ? solve_.CellWalk().Grid() : nullptr;
    solveStrip_->ShowKeys(grid ? GridKeysText(*grid) : QString());
    UpdateSolveClock();
    solveStrip_->show();
}

void TPelorinForm::UpdateSolveClock() {
    if (solveStrip_ && solve_.IsOn()) solveStrip_->ShowTime(solve_.ElapsedMs());
}
