#include "GridCache.h"

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShapeTable.h"

namespace pelorin {

GridKey GridKeyOf(const MazeSettings& s) {
    // Loops and the mix shape the tree, not the grid.
    ShapeSettings shape = s.Shape;
    shape.Loops = shape.Mix = 0;
    return {shape, s.W, s.H, s.WI, s.HI, s.PicLeft, s.PicTop};
}

std::shared_ptr<const CellGrid> BuildGrid(const MazeSettings& settings) {
    const ShapeKind kind = settings.Shape.Kind;
    if (!ShapeAvailable(kind)) throw std::invalid_argument("no maze can take this shape yet");
    auto grid = std::make_shared<CellGrid>(ShapeOf(kind).build(settings));
    grid->shape = kind;
    grid->key = GridKeyOf(settings);
    return grid;
}

std::shared_ptr<const CellGrid> GridFor(const MazeSettings& settings) {
    // The few grids used last, most recent first: the window, a book being made and a
    // dialog's preview may each have settings of their own, and a large grid takes
    // milliseconds to build.
    constexpr std::size_t kKept = 4;
    static std::mutex guard;
    static std::vector<std::shared_ptr<const CellGrid>> recent;
    const GridKey key = GridKeyOf(settings);
    const auto find = [&]() -> std::shared_ptr<const CellGrid> {
        for (std::size_t i = 0; i < recent.size(); ++i)
            if (recent[i]->key == key) {
                std::rotate(recent.begin(), recent.begin() + std::ptrdiff_t(i), recent.begin() + std::ptrdiff_t(i) + 1);
                return recent.front();
            }
        return nullptr;
    };
    {
        std::lock_guard lock(guard);
        if (auto grid = find()) return grid;
    }
    std::shared_ptr<const CellGrid> built = BuildGrid(settings);
    std::lock_guard lock(guard);
    if (auto grid = find()) return grid;  // another thread built it meanwhile
    if (recent.size() == kKept) recent.pop_back();
    recent.insert(recent.begin(), built);
    return built;
}

}  // namespace pelorin
