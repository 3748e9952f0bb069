#include "MazeWalk.h"

#include <queue>
#include <stdexcept>

namespace pelorin {

namespace {

constexpr Direction kDirections[4] = {East, West, South, North};

Direction Opposite(Direction d) {
    switch (d) {
        case East: return West;
        case West: return East;
        case South: return North;
        case North: return South;
        default: return NoDirection;
    }
}

WalkCell Neighbour(WalkCell cell, Direction d) {
    return {cell.X + kDirectionDx[d], cell.Y + kDirectionDy[d]};
}

}  // namespace

MazeWalk::MazeWalk() { Reset(1, 1); }

MazeWalk::MazeWalk(std::int32_t w, std::int32_t h) { Reset(w, h); }

void MazeWalk::Reset(std::int32_t w, std::int32_t h) {
    if (w < 1 || h < 1) throw std::invalid_argument("a walk needs at least one cell");
    const std::size_t cells = std::size_t(w) * std::size_t(h);
    w_ = w;
    h_ = h;
    trail_.assign(1, WalkCell{0, 0});
    trailPos_.assign(cells, -1);
    trailPos_[0] = 0;
    visited_.assign(cells, 0);
    visited_[0] = 1;
    moves_ = 0;
    heading_ = NoDirection;
    solved_ = false;
}

bool MazeWalk::Fits(const AAWallExists& walls) const {
    if (walls.size() != std::size_t(h_)) return false;
    for (const auto& row : walls)
        if (row.size() != std::size_t(w_)) return false;
    return true;
}

bool MazeWalk::IsExit(WalkCell cell, Direction direction) const {
    return direction == East && cell == WalkCell{w_ - 1, h_ - 1};
}

bool MazeWalk::Passage(const AAWallExists& walls, WalkCell cell, Direction direction) const {
    if (!InGrid(cell)) return false;
    const std::size_t x = std::size_t(cell.X), y = std::size_t(cell.Y);
    switch (direction) {
        case East: return cell.X + 1 < w_ && walls[y][x].Right != 0;
        case West: return cell.X > 0 && walls[y][x - 1].Right != 0;
        case South: return cell.Y + 1 < h_ && walls[y][x].Down != 0;
        case North: return cell.Y > 0 && walls[y - 1][x].Down != 0;
        default: return false;
    }
}

std::int32_t MazeWalk::OpenSides(const AAWallExists& walls, WalkCell cell) const {
    return Fits(walls) && InGrid(cell) ? CountOpen(walls, cell) : 0;
}

std::int32_t MazeWalk::CountOpen(const AAWallExists& walls, WalkCell cell) const {
    std::int32_t open = 0;
    for (Direction d : kDirections) open += Passage(walls, cell, d) ? 1 : 0;
    if (cell == WalkCell{0, 0}) ++open;            // the entrance
    if (cell == WalkCell{w_ - 1, h_ - 1}) ++open;  // the exit
    return open;
}

bool MazeWalk::IsOnTrail(WalkCell cell) const {
    return InGrid(cell) && trailPos_[Index(cell)] >= 0;
}

bool MazeWalk::WasLeftBehind(WalkCell cell) const {
    return InGrid(cell) && visited_[Index(cell)] != 0 && trailPos_[Index(cell)] < 0;
}

void MazeWalk::Advance(Direction direction) {
    const WalkCell next = Neighbour(Marker(), direction);
    ++moves_;
    heading_ = direction;
    const std::int32_t pos = trailPos_[Index(next)];
    if (pos >= 0) {
        for (std::size_t i = std::size_t(pos) + 1; i < trail_.size(); ++i) trailPos_[Index(trail_[i])] = -1;
        trail_.resize(std::size_t(pos) + 1);
    } else {
        trailPos_[Index(next)] = std::int32_t(trail_.size());
        trail_.push_back(next);
        visited_[Index(next)] = 1;
    }
}

bool MazeWalk::Step(const AAWallExists& walls, Direction direction) {
    if (solved_ || !Fits(walls)) return false;
    const WalkCell marker = Marker();
    if (IsExit(marker, direction)) {
        ++moves_;
        heading_ = direction;
        solved_ = true;
        return true;
    }
    if (!Passage(walls, marker, direction)) return false;
    Advance(direction);
    return true;
}

std::int32_t MazeWalk::Run(const AAWallExists& walls, Direction direction) {
    if (!Step(walls, direction)) return 0;
    std::int32_t steps = 1;
    Direction came = direction;
    // In a maze a run never comes back to a cell; the cap only guards against grids
    // with loops of corridor cells.
    const std::int64_t cap = std::int64_t(w_) * std::int64_t(h_);
    while (!solved_ && steps < cap) {
        const WalkCell cell = Marker();
        if (CountOpen(walls, cell) != 2) break;
        Direction next = NoDirection;
        for (Direction d : kDirections)
            if (d != Opposite(came) && Passage(walls, cell, d)) next = d;
        if (next == NoDirection) break;  // the corridor goes on through the entrance or the exit
        Advance(next);
        ++steps;
        came = next;
    }
    return steps;
}

bool MazeWalk::MoveTo(const AAWallExists& walls, WalkCell target) {
    if (solved_ || !Fits(walls) || !InGrid(target)) return false;
    const WalkCell marker = Marker();
    if (target == marker || (target.X != marker.X && target.Y != marker.Y)) return false;
    const Direction d = target.X > marker.X   ? East
                        : target.X < marker.X ? West
                        : target.Y > marker.Y ? South
                                              : North;
    for (WalkCell c = marker; c != target; c = Neighbour(c, d))
        if (!Passage(walls, c, d)) return false;
    while (Marker() != target) Advance(d);
    return true;
}

bool MazeWalk::StepBack(const AAWallExists& walls) {
    if (solved_ || !Fits(walls) || trail_.size() < 2) return false;
    const WalkCell from = Marker(), to = trail_[trail_.size() - 2];
    for (Direction d : kDirections)
        if (Neighbour(from, d) == to) {
            Advance(d);
            return true;
        }
    return false;  // not reached: the trail's cells are neighbours
}

std::int32_t MazeWalk::BackToJunction(const AAWallExists& walls) {
    std::int32_t steps = 0;
    while (StepBack(walls)) {
        ++steps;
        if (CountOpen(walls, Marker()) >= 3) break;
    }
    return steps;
}

std::optional<Direction> MazeWalk::WayOut(const AAWallExists& walls) const {
    if (solved_ || !Fits(walls)) return std::nullopt;
    const WalkCell exit{w_ - 1, h_ - 1};
    if (Marker() == exit) return East;
    // A search from the bottom-right cell: the first cell that reaches the marker's
    // neighbour tells the marker which way to go.
    std::vector<std::int8_t> towardExit(std::size_t(w_) * std::size_t(h_), -1);
    std::queue<WalkCell> queue;
    towardExit[Index(exit)] = East;
    queue.push(exit);
    while (!queue.empty()) {
        const WalkCell cell = queue.front();
        queue.pop();
        for (Direction d : kDirections) {
            if (!Passage(walls, cell, d)) continue;
            const WalkCell next = Neighbour(cell, d);
            if (towardExit[Index(next)] >= 0) continue;
            towardExit[Index(next)] = std::int8_t(Opposite(d));
            if (next == Marker()) return Opposite(d);
            queue.push(next);
        }
    }
    return std::nullopt;
}

std::string TrailLetters(const MazeWalk& walk, const std::vector<char>& letters) {
    const std::size_t w = std::size_t(walk.Width());
    if (letters.size() != w * std::size_t(walk.Height()))
        throw std::invalid_argument("one letter per cell is needed");
    std::string out;
    out.reserve(walk.Trail().size());
    for (const WalkCell& c : walk.Trail()) out += letters[std::size_t(c.Y) * w + std::size_t(c.X)];
    return out;
}

}  // namespace pelorin
