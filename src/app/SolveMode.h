#pragma once
#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "GeneratedMaze.h"
#include "GridWalk.h"
#include "MazeSettings.h"
#include "MazeWalk.h"

// "Solve Maze": whether the window is in its play mode, the walk of the marker, the hints
// asked for and the clock that starts at the first move. The rectangle is walked on its
// wall grid (MazeWalk), every other shape on its grid of cells (GridWalk). Moves read the
// walls they are given; the mode keeps no maze of its own and takes no random draws.
class TSolveMode {
    Q_DECLARE_TR_FUNCTIONS(TSolveMode)

public:
    // What a move did.
    enum class Outcome { Nothing, Moved, Solved };
    // Milliseconds on a clock that never goes back; the mode reads only differences.
    using Clock = std::function<std::int64_t()>;

    TSolveMode();

    bool IsOn() const { return on_; }
    const pelorin::MazeWalk& Walk() const { return walk_; }
    // Whether the walk is on a grid of cells (any shape but the rectangle).
    bool OnGrid() const { return onGrid_; }
    const pelorin::GridWalk& CellWalk() const { return cellWalk_; }
    std::int32_t Hints() const { return hints_; }
    // Of whichever walk is on.
    bool Solved() const { return onGrid_ ? cellWalk_.Solved() : walk_.Solved(); }
    std::int64_t Moves() const { return onGrid_ ? cellWalk_.Moves() : walk_.Moves(); }
    bool HasMoved() const { return onGrid_ ? cellWalk_.HasMoved() : walk_.HasMoved(); }

    // Turns the mode on with a fresh walk of a maze of W x H cells, or off.
    void Start(std::int32_t w, std::int32_t h);
    void Stop();
    // A fresh walk when the mode is on (the same maze again, a new maze, new settings).
    void Restart(std::int32_t w, std::int32_t h);
    // The same for the maze the settings make: the rectangle's walk of W x H cells, or a
    // walk of the grid of any other shape.
    void Start(const pelorin::MazeSettings& settings);
    void Restart(const pelorin::MazeSettings& settings);

    // One step, or with `run` a run along the corridor (MazeWalk::Step and Run).
    Outcome Step(const pelorin::AAWallExists& walls, pelorin::Direction direction, bool run);
    // Straight to a cell in the marker's row or column (MazeWalk::MoveTo).
    Outcome MoveTo(const pelorin::AAWallExists& walls, pelorin::WalkCell target);
    // Back a step along the trail, or with `toJunction` back to the last junction.
    Outcome Back(const pelorin::AAWallExists& walls, bool toJunction);
    // The cell the next step on the way out leads to (for the bottom-right cell, the one
    // outside the exit), counted as a hint; none, and no hint counted, when there is no
    // way out to show.
    std::optional<pelorin::WalkCell> Hint(const pelorin::AAWallExists& walls);

    // The time since the first move, stopped at the exit; 0 before the first move.
    std::int64_t ElapsedMs() const;
    // "Solved in N moves (M:SS)." for a solved walk, with ", K hints" before the full
    // stop when hints were asked for.
    QString SolvedText() const;

    // The same on a grid of cells, reading the open walls of `pass`; nothing moves while
    // the pass is of another grid. A step goes in one of the grid's direction codes.
    Outcome StepOnGrid(const pelorin::GeneratedMaze& pass, std::uint8_t direction, bool run);
    Outcome MoveToCell(const pelorin::GeneratedMaze& pass, std::int32_t cell);
    Outcome BackOnGrid(const pelorin::GeneratedMaze& pass, bool toJunction);
    std::optional<pelorin::GridSide> HintOnGrid(const pelorin::GeneratedMaze& pass);

    // Reads the time from `clock` instead of the system's (tests).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    Outcome After(bool moved, bool firstMove);

    bool PassFits(const pelorin::GeneratedMaze& pass) const;

    bool on_ = false;
    bool onGrid_ = false;
    pelorin::MazeWalk walk_;
    pelorin::GridWalk cellWalk_;
    std::int32_t hints_ = 0;
    Clock clock_;
    std::int64_t startMs_ = 0;
    std::int64_t solvedMs_ = 0;
};

// The walk's direction for a key of the keyboard: the arrows and W, A, S, D.
std::optional<pelorin::Direction> WalkDirectionOfKey(int key);

// The grid's direction code for a key on a shape other than the rectangle: the arrows
// and W, A, S, D on masks, triangles (left and right the slanted sides, up and down the
// flat one) and circles (up and down outwards and inwards, right and left clockwise and
// counter-clockwise around the ring); Q, W, E, A, S, D the six neighbours of a hexagon.
std::optional<std::uint8_t> GridDirectionOfKey(pelorin::ShapeKind shape, int key);
// "Keys: Q north-west, W north, ...": the keys of a shape in the status strip, each
// direction once with its first key, named by `grid`'s direction names.
QString GridKeysText(const pelorin::CellGrid& grid);

// A time as minutes and seconds, "M:SS", the seconds cut to whole ones.
QString SolveTimeText(std::int64_t ms);
