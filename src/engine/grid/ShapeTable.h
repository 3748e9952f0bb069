#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ShapeKind.h"

namespace pelorin {

struct CellGrid;
struct MazeSettings;

// A picture's size in whole drawing units, borders included.
struct GridSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const GridSize&) const = default;
};

using GridBuilder = CellGrid (*)(const MazeSettings&);
using PictureSizer = GridSize (*)(const MazeSettings&);

// One shape: its name for the tool, its label, whether its cells are squares (which the
// box style needs), the builder of its grid and its picture's size, found without building
// the grid. A shape whose builder is not written yet has none and cannot be used.
struct ShapeEntry {
    ShapeKind kind;
    const char* name;
    const char* label;
    bool squareCells;
    GridBuilder build;
    PictureSizer pictureSize;
};

// The tool's option that names the shape.
inline constexpr const char* ShapeOptionName = "shape";

// Every shape, in ShapeKind's order.
std::span<const ShapeEntry> ShapeTable();
const ShapeEntry& ShapeOf(ShapeKind kind);
// The entry of a name (in any case); null when there is none.
const ShapeEntry* FindShape(std::string_view name);
bool ShapeAvailable(ShapeKind kind);
// "circle", "hexagon and triangle", "rectangle, mask or circle": the names of a set's
// shapes in the table's order as a sentence lists them, `last` before the last one.
std::string ShapeNames(ShapeSet shapes, const char* last = " and ");

}  // namespace pelorin
