#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GenMaze.h"

namespace pelorin {

struct WalkCell {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const WalkCell&, const WalkCell&) = default;
};

// A hand walk through one maze: a marker moved with the keyboard and the mouse, and the
// trail it leaves. The walk never stores the maze; every move reads the wall grid passed
// to it, which must be the walls of the maze the walk was reset for. A grid of any other
// size than W x H makes every move do nothing. No random draws, no clocks.
//
// The marker starts in (0, 0), just right of the entrance. Leaving the bottom-right cell
// (W-1, H-1) eastwards goes out through the exit: that counts as one move and solves the
// walk. The marker then stays in the bottom-right cell, the last cell of the trail,
// and Solved() tells that it has gone out. Once solved, nothing moves until Reset.
//
// The trail is the simple path from (0, 0) to the marker. A step onto a cell that is
// already on the trail cuts the trail back to that cell; in a maze (a tree) that is always
// the step back onto the previous cell. Cells cut off the trail stay "left behind": visited
// once, not on the trail now.
class MazeWalk {
public:
    // A walk of a 1 x 1 maze.
    MazeWalk();
    // Throws std::invalid_argument unless 1 <= w and 1 <= h.
    MazeWalk(std::int32_t w, std::int32_t h);

    // Starts afresh on a maze of W x H cells; same conditions as the constructor.
    void Reset(std::int32_t w, std::int32_t h);

    // One step through an open passage, or out through the exit. A wall, the outer border
    // and the entrance stop it: false, and nothing changes.
    bool Step(const AAWallExists& walls, Direction direction);

    // A step in the given direction, then on along the corridor, turning with it, until a
    // cell that is not a corridor. Returns the number of steps taken, each one a move.
    // A corridor cell has exactly two open sides; the entrance counts as an open side of
    // (0, 0) and the exit as one of (W-1, H-1). So the run stops at a junction (three or
    // more open sides), at a dead end (one), or where the corridor goes on through the
    // entrance or the exit: a run always stops on reaching the bottom-right cell, and only
    // a run whose first step is the exit solves the walk.
    std::int32_t Run(const AAWallExists& walls, Direction direction);

    // Goes to a cell in the marker's row or column when every passage between them is
    // open, one step (one move) per cell, and returns true. Any other cell, the marker's
    // own cell and cells outside the grid: false, and nothing changes.
    bool MoveTo(const AAWallExists& walls, WalkCell target);

    // One step back along the trail, onto the cell before the marker's: a move like any
    // other, which leaves the marker's cell behind. False, and nothing changes, on the
    // start cell, once solved, and with a grid of another size.
    bool StepBack(const AAWallExists& walls);
    // Steps back along the trail to the last junction passed (a cell with three or more
    // open sides, the entrance counted), or to the start cell when there is none; a marker
    // that stands on a junction goes back to the one before. Returns the steps, each a move.
    std::int32_t BackToJunction(const AAWallExists& walls);

    // The direction of the first step from the marker on the way out: towards the
    // bottom-right cell, and East (out through the exit) from it. None once solved, with a
    // grid of another size, or when no passage leads there.
    std::optional<Direction> WayOut(const AAWallExists& walls) const;

    std::int32_t Width() const { return w_; }
    std::int32_t Height() const { return h_; }
    WalkCell Marker() const { return trail_.back(); }
    // The direction of the last step taken; NoDirection before the first.
    Direction Heading() const { return heading_; }
    bool Solved() const { return solved_; }
    std::int64_t Moves() const { return moves_; }
    bool HasMoved() const { return moves_ > 0; }
    // From (0, 0) to the marker, in order.
    const std::vector<WalkCell>& Trail() const { return trail_; }
    bool IsOnTrail(WalkCell cell) const;
    // Visited once and cut off the trail since; false for cells outside the grid.
    bool WasLeftBehind(WalkCell cell) const;

    // The open sides of a cell, the entrance and exit included; 0 for cells outside the
    // grid and for a grid of the wrong size.
    std::int32_t OpenSides(const AAWallExists& walls, WalkCell cell) const;

private:
    bool Fits(const AAWallExists& walls) const;
    bool InGrid(WalkCell cell) const { return cell.X >= 0 && cell.X < w_ && cell.Y >= 0 && cell.Y < h_; }
    std::size_t Index(WalkCell cell) const { return std::size_t(cell.Y) * std::size_t(w_) + std::size_t(cell.X); }
    bool IsExit(WalkCell cell, Direction direction) const;
    // A passage between two cells of the grid; the grid must fit.
    bool Passage(const AAWallExists& walls, WalkCell cell, Direction direction) const;
    // Open sides of a cell of the grid; the grid must fit.
    std::int32_t CountOpen(const AAWallExists& walls, WalkCell cell) const;
    // Moves the marker one step through a passage that is known to be open.
    void Advance(Direction direction);

    std::int32_t w_ = 1;
    std::int32_t h_ = 1;
    std::vector<WalkCell> trail_;
    std::vector<std::int32_t> trailPos_;  // per cell: its index in trail_, or -1
    std::vector<std::uint8_t> visited_;
    std::int64_t moves_ = 0;
    Direction heading_ = NoDirection;
    bool solved_ = false;
};

// The letters of the trail's cells, from (0, 0) to the marker. `letters` holds one
// character per cell, row after row (W * H of them); throws std::invalid_argument when it
// holds any other number.
std::string TrailLetters(const MazeWalk& walk, const std::vector<char>& letters);

}  // namespace pelorin
