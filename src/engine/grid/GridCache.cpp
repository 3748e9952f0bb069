#include "GridCache.h"

#include <mutex>
#include <stdexcept>
#include <string>

#include "ShapeTable.h"

namespace pelorin {

GridKey GridKeyOf(const MazeSettings& s) {
    return {s.Shape, s.W, s.H, s.WI, s.HI, s.PicLeft, s.PicTop};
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
    static std::mutex guard;
    static std::shared_ptr<const CellGrid> last;
    const GridKey key = GridKeyOf(settings);
    {
        std::lock_guard lock(guard);
        if (last && last->key == key) return last;
    }
    std::shared_ptr<const CellGrid> built = BuildGrid(settings);
    std::lock_guard lock(guard);
    last = built;
    return built;
}

}  // namespace pelorin
