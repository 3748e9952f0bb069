#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// A side of a cell that the marker can leave by: an open wall to a neighbour, or the
// entrance's or exit's outer wall. `direction` is the grid's direction code (named by
// CellGrid::directionNames); `cell` is the neighbour, -1 for the entrance and the exit.
struct GridSide {
    enum Kind : std::uint8_t { Passage, Entrance, Exit };
    std::uint8_t direction = 0;
    Kind kind = Passage;
    std::int32_t cell = -1;
    friend bool operator==(const GridSide&, const GridSide&) = default;
};

// A hand walk through a maze of any shape: the marker moves from cell to neighbouring cell
// across open walls, leaving a trail. The walk keeps the grid (shared, read-only) but never
// the open walls: every move reads the flags passed to it, one per wall of the grid, which
// must be those of the maze the walk was reset for; flags of another count make every move
// do nothing. No random draws, no clocks.
//
// The marker starts in the entrance cell. Leaving the exit cell through its exit wall
// solves the walk (one move) and the marker stays in the exit cell; on a grid whose exit
// has no outer wall (the circle's centre) arriving in the exit cell solves it. Once solved
// nothing moves until Reset.
//
// The trail is the simple path from the entrance cell to the marker: a step onto a cell
// already on the trail cuts it back to that cell, and the cells cut off stay "left behind".
class GridWalk {
public:
    // A walk of no grid: nothing moves.
    GridWalk() = default;
    // Starts afresh on `grid` (null: no grid).
    void Reset(std::shared_ptr<const CellGrid> grid);

    const CellGrid* Grid() const { return grid_.get(); }
    const std::shared_ptr<const CellGrid>& SharedGrid() const { return grid_; }

    // One step through the first open side of the marker's cell in `direction` (a
    // neighbour's passage or the exit). A wall, the entrance or no side that way: false.
    bool Step(const std::vector<std::uint8_t>& open, std::uint8_t direction);
    // A step in `direction`, then on along the corridor until a cell that is not one (two
    // open sides, the entrance and exit counted); a run stops where the corridor goes on
    // through the entrance or the exit. Returns the steps taken, each one a move.
    std::int32_t Run(const std::vector<std::uint8_t>& open, std::uint8_t direction);
    // One step to `cell` when it is a neighbour of the marker's across an open wall.
    bool MoveTo(const std::vector<std::uint8_t>& open, std::int32_t cell);
    // One step back along the trail (a move); false on the entrance cell and once solved.
    bool StepBack(const std::vector<std::uint8_t>& open);
    // Back along the trail to the last junction (three or more open sides) or the start.
    std::int32_t BackToJunction(const std::vector<std::uint8_t>& open);

    // The first side to take from the marker on the way out; none once solved, for flags
    // of another count, or when no passage leads to the exit.
    std::optional<GridSide> WayOut(const std::vector<std::uint8_t>& open) const;

    std::int32_t Marker() const { return trail_.empty() ? -1 : trail_.back(); }
    // The direction code of the last step taken; none before the first.
    std::optional<std::uint8_t> Heading() const { return heading_; }
    // The cell the marker stood on before its last step (-1 before the first).
    std::int32_t Previous() const { return previous_; }
    bool Solved() const { return solved_; }
    std::int64_t Moves() const { return moves_; }
    bool HasMoved() const { return moves_ > 0; }
    // From the entrance cell to the marker, in order.
    const std::vector<std::int32_t>& Trail() const { return trail_; }
    bool IsOnTrail(std::int32_t cell) const { return InGrid(cell) && trailPos_[std::size_t(cell)] >= 0; }
    bool WasLeftBehind(std::int32_t cell) const {
        return InGrid(cell) && visited_[std::size_t(cell)] != 0 && trailPos_[std::size_t(cell)] < 0;
    }

    // The open sides of a cell in the grid's neighbour order, the entrance's and exit's
    // walls included; none outside the grid or for flags of another count.
    std::vector<GridSide> OpenSidesOf(const std::vector<std::uint8_t>& open, std::int32_t cell) const;

private:
    bool Fits(const std::vector<std::uint8_t>& open) const {
        return grid_ && open.size() == std::size_t(grid_->WallCount());
    }
    bool InGrid(std::int32_t cell) const { return grid_ && cell >= 0 && cell < grid_->CellCount(); }
    std::vector<GridSide> ListOpen(const std::vector<std::uint8_t>& open, std::int32_t cell) const;
    // Moves the marker across an open side (a neighbour's, or out through the exit).
    void Advance(const GridSide& side);

    std::shared_ptr<const CellGrid> grid_;
    std::vector<std::int32_t> trail_;
    std::vector<std::int32_t> trailPos_;  // per cell: its index in trail_, or -1
    std::vector<std::uint8_t> visited_;
    std::int64_t moves_ = 0;
    std::optional<std::uint8_t> heading_;
    std::int32_t previous_ = -1;
    bool solved_ = false;
};

// The letters of the trail's cells, one character per cell in the grid's cell order;
// throws std::invalid_argument for a count other than the grid's cells.
std::string TrailLetters(const GridWalk& walk, const std::vector<char>& letters);

}  // namespace pelorin
