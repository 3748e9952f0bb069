#include "GridWalk.h"

#include <queue>
#include <stdexcept>

namespace pelorin {

void GridWalk::Reset(std::shared_ptr<const CellGrid> grid) {
    grid_ = std::move(grid);
    const std::size_t cells = grid_ ? std::size_t(grid_->CellCount()) : 0;
    trail_.clear();
    trailPos_.assign(cells, -1);
    visited_.assign(cells, 0);
    if (grid_ && grid_->entrance >= 0) {
        trail_.push_back(grid_->entrance);
        trailPos_[std::size_t(grid_->entrance)] = 0;
        visited_[std::size_t(grid_->entrance)] = 1;
    }
    moves_ = 0;
    heading_.reset();
    previous_ = -1;
    solved_ = false;
}

std::vector<GridSide> GridWalk::OpenSidesOf(const std::vector<std::uint8_t>& open, std::int32_t cell) const {
    return Fits(open) && InGrid(cell) ? ListOpen(open, cell) : std::vector<GridSide>{};
}

std::vector<GridSide> GridWalk::ListOpen(const std::vector<std::uint8_t>& open, std::int32_t cell) const {
    const CellGrid& g = *grid_;
    std::vector<GridSide> sides;
    for (const GridLink& link : g.Links(cell))
        if (open[std::size_t(link.wall)] != 0) sides.push_back({link.direction, GridSide::Passage, link.cell});
    if (cell == g.entrance && g.entranceWall >= 0 && open[std::size_t(g.entranceWall)] != 0)
        sides.push_back({g.entranceDirection, GridSide::Entrance, -1});
    if (cell == g.exit && g.exitWall >= 0 && open[std::size_t(g.exitWall)] != 0)
        sides.push_back({g.exitDirection, GridSide::Exit, -1});
    return sides;
}

void GridWalk::Advance(const GridSide& side) {
    ++moves_;
    heading_ = side.direction;
    previous_ = Marker();
    if (side.kind == GridSide::Exit) {
        solved_ = true;
        return;
    }
    const std::int32_t next = side.cell;
    const std::int32_t pos = trailPos_[std::size_t(next)];
    if (pos >= 0) {
        for (std::size_t i = std::size_t(pos) + 1; i < trail_.size(); ++i) trailPos_[std::size_t(trail_[i])] = -1;
        trail_.resize(std::size_t(pos) + 1);
    } else {
        trailPos_[std::size_t(next)] = std::int32_t(trail_.size());
        trail_.push_back(next);
        visited_[std::size_t(next)] = 1;
    }
    // An exit without an outer wall is reached, not left.
    if (next == grid_->exit && grid_->exitWall < 0) solved_ = true;
}

bool GridWalk::Step(const std::vector<std::uint8_t>& open, std::uint8_t direction) {
    if (solved_ || !Fits(open) || trail_.empty()) return false;
    for (const GridSide& side : ListOpen(open, Marker()))
        if (side.direction == direction && side.kind != GridSide::Entrance) {
            Advance(side);
            return true;
        }
    return false;
}

std::int32_t GridWalk::Run(const std::vector<std::uint8_t>& open, std::uint8_t direction) {
    if (!Step(open, direction)) return 0;
    std::int32_t steps = 1;
    // In a maze a run never comes back to a cell; the cap guards grids with loops.
    const std::int32_t cap = grid_->CellCount();
    while (!solved_ && steps < cap) {
        const std::vector<GridSide> sides = ListOpen(open, Marker());
        if (sides.size() != 2) break;
        const GridSide& on = sides[0].kind == GridSide::Passage && sides[0].cell == previous_ ? sides[1] : sides[0];
        if (on.kind != GridSide::Passage || on.cell == previous_) break;  // on through the entrance or the exit
        Advance(on);
        ++steps;
    }
    return steps;
}

bool GridWalk::MoveTo(const std::vector<std::uint8_t>& open, std::int32_t cell) {
    if (solved_ || !Fits(open) || !InGrid(cell) || trail_.empty()) return false;
    for (const GridSide& side : ListOpen(open, Marker()))
        if (side.kind == GridSide::Passage && side.cell == cell) {
            Advance(side);
            return true;
        }
    return false;
}

bool GridWalk::StepBack(const std::vector<std::uint8_t>& open) {
    if (solved_ || trail_.size() < 2) return false;
    return MoveTo(open, trail_[trail_.size() - 2]);
}

std::int32_t GridWalk::BackToJunction(const std::vector<std::uint8_t>& open) {
    std::int32_t steps = 0;
    while (StepBack(open)) {
        ++steps;
        if (ListOpen(open, Marker()).size() >= 3) break;
    }
    return steps;
}

std::optional<GridSide> GridWalk::WayOut(const std::vector<std::uint8_t>& open) const {
    if (solved_ || !Fits(open) || trail_.empty()) return std::nullopt;
    const CellGrid& g = *grid_;
    const std::int32_t marker = Marker();
    if (marker == g.exit) {
        for (const GridSide& side : ListOpen(open, marker))
            if (side.kind == GridSide::Exit) return side;
        return std::nullopt;
    }
    // A search from the exit: the cell it reaches the marker from is the way on.
    std::vector<std::uint8_t> seen(std::size_t(g.CellCount()), 0);
    std::queue<std::int32_t> queue;
    seen[std::size_t(g.exit)] = 1;
    queue.push(g.exit);
    while (!queue.empty()) {
        const std::int32_t cell = queue.front();
        queue.pop();
        for (const GridLink& link : g.Links(cell)) {
            if (open[std::size_t(link.wall)] == 0 || seen[std::size_t(link.cell)] != 0) continue;
            if (link.cell == marker) return GridSide{g.LinkBetween(marker, cell)->direction, GridSide::Passage, cell};
            seen[std::size_t(link.cell)] = 1;
            queue.push(link.cell);
        }
    }
    return std::nullopt;
}

std::string TrailLetters(const GridWalk& walk, const std::vector<char>& letters) {
    if (!walk.Grid() || letters.size() != std::size_t(walk.Grid()->CellCount()))
        throw std::invalid_argument("one letter per cell is needed");
    std::string out;
    out.reserve(walk.Trail().size());
    for (std::int32_t c : walk.Trail()) out += letters[std::size_t(c)];
    return out;
}

}  // namespace pelorin
