#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "AlgorithmCodes.h"
#include "NumberSetting.h"
#include "ShapeKind.h"

namespace pelorin {

// A mask as the platform resolved it (from a built-in outline, a text or a picture):
// columns x rows flags, row by row, 1 for a kept cell.
struct ShapeMask {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<std::uint8_t> kept;
    std::string source;  // a short description of where it came from, for captions and records

    bool operator==(const ShapeMask&) const = default;
};

// How a hexagonal or triangular maze is outlined: by its own shape or by a rectangle.
enum class ShapeOutline : std::uint8_t { Own, Rectangle };

// The shape of the maze and the numbers that belong to it, and how its tree is textured
// on any shape (loops, the growing tree's mix). With the rectangle (the default) and no
// loops, every rectangle is the program's own maze.
struct ShapeSettings {
    ShapeKind Kind = ShapeKind::Rectangle;
    std::int32_t Rings = 0;                    // circle
    ShapeOutline Outline = ShapeOutline::Own;  // hexagon, triangle
    std::shared_ptr<const ShapeMask> Mask;     // mask; shared, since settings are copied often
    std::int32_t Loops = 0;                    // percent of the tree's dead ends opened into loops
    std::int32_t Mix = 0;                      // growing tree: percent of random picks

    bool operator==(const ShapeSettings& o) const {
        const bool sameMask = Mask == o.Mask || (Mask && o.Mask && *Mask == *o.Mask);
        return Kind == o.Kind && Rings == o.Rings && Outline == o.Outline && sameMask && Loops == o.Loops &&
               Mix == o.Mix;
    }
};

// One numeric setting of a shape, the shapes it belongs to and the algorithms it applies
// to (the dialog enables its slider, and the tool takes its option, only for those); its
// table is the one place that knows them.
struct ShapeSettingEntry : NumberSetting<ShapeSettings> {
    ShapeSet shapes;
    AlgorithmSet algorithms = AllAlgorithms;

    bool AppliesTo(ShapeKind kind, AlgorithmCode algorithm) const {
        return Contains(shapes, kind) && HasAlgorithm(algorithms, algorithm);
    }
};

std::span<const ShapeSettingEntry> ShapeSettingTable();

// The rectangle, every shape number at its start-up value.
ShapeSettings DefaultShapeSettings();

}  // namespace pelorin
