#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "MazeWalk.h"

// "Solve Maze": whether the window is in its play mode, the walk of the marker, the hints
// asked for and the clock that starts at the first move. Moves read the wall grid they are
// given; the mode keeps no maze of its own and takes no random draws.
class TSolveMode {
public:
    // What a move did.
    enum class Outcome { Nothing, Moved, Solved };
    // Milliseconds on a clock that never goes back; the mode reads only differences.
    using Clock = std::function<std::int64_t()>;

    TSolveMode();

    bool IsOn() const { return on_; }
    const pelorin::MazeWalk& Walk() const { return walk_; }
    std::int32_t Hints() const { return hints_; }

    // Turns the mode on with a fresh walk of a maze of W x H cells, or off.
    void Start(std::int32_t w, std::int32_t h);
    void Stop();
    // A fresh walk when the mode is on (the same maze again, a new maze, new settings).
    void Restart(std::int32_t w, std::int32_t h);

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

    // Reads the time from `clock` instead of the system's (tests).
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    Outcome After(bool moved, bool firstMove);

    bool on_ = false;
    pelorin::MazeWalk walk_;
    std::int32_t hints_ = 0;
    Clock clock_;
    std::int64_t startMs_ = 0;
    std::int64_t solvedMs_ = 0;
};

// The walk's direction for a key of the keyboard: the arrows and W, A, S, D.
std::optional<pelorin::Direction> WalkDirectionOfKey(int key);

// A time as minutes and seconds, "M:SS", the seconds cut to whole ones.
QString SolveTimeText(std::int64_t ms);
