#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "MazeWalk.h"

// "Solve Maze": whether the window is in its play mode, the walk of the marker and the
// clock that starts at the first move. Moves read the wall grid they are given; the mode
// keeps no maze of its own and takes no random draws.
class TSolveMode {
public:
    // What a move did.
    enum class Outcome { Nothing, Moved, Solved };

    bool IsOn() const { return on_; }
    const pelorin::MazeWalk& Walk() const { return walk_; }

    // Turns the mode on with a fresh walk of a maze of W x H cells, or off.
    void Start(std::int32_t w, std::int32_t h);
    void Stop();
    // A fresh walk when the mode is on (a new maze, new settings, the other style).
    void Restart(std::int32_t w, std::int32_t h);

    // One step, or with `run` a run along the corridor (MazeWalk::Step and Run).
    Outcome Step(const pelorin::AAWallExists& walls, pelorin::Direction direction, bool run);
    // Straight to a cell in the marker's row or column (MazeWalk::MoveTo).
    Outcome MoveTo(const pelorin::AAWallExists& walls, pelorin::WalkCell target);

    // "Solved in N moves (M:SS)." for a solved walk.
    QString SolvedText() const;

    // What the walk is timed by: milliseconds that never go back. A steady clock unless a
    // test sets its own.
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock) { clock_ = std::move(clock); }

private:
    Outcome After(bool moved, bool firstMove);
    static qint64 SteadyMilliseconds();

    bool on_ = false;
    pelorin::MazeWalk walk_;
    Clock clock_ = &SteadyMilliseconds;
    qint64 firstMoveMs_ = 0;
    qint64 solvedMs_ = 0;
};

// The walk's direction for a key of the keyboard: the arrows and W, A, S, D.
std::optional<pelorin::Direction> WalkDirectionOfKey(int key);

// A time as minutes and seconds, "M:SS", the seconds cut to whole ones.
QString SolveTimeText(qint64 ms);
