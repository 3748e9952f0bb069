#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

// The shape of the maze and the numbers that belong to it. With the rectangle (the
// default) nothing else here is read, so every rectangle is the program's own maze.
struct ShapeSettings {
    ShapeKind Kind = ShapeKind::Rectangle;
    std::int32_t Rings = 0;                    // circle
    ShapeOutline Outline = ShapeOutline::Own;  // hexagon, triangle
    std::shared_ptr<const ShapeMask> Mask;     // mask; shared, since settings are copied often

    bool operator==(const ShapeSettings& o) const {
        const bool sameMask = Mask == o.Mask || (Mask && o.Mask && *Mask == *o.Mask);
        return Kind == o.Kind && Rings == o.Rings && Outline == o.Outline && sameMask;
    }
};

// One numeric setting of a shape, and the shapes it belongs to; its table is the one place
// that knows them.
struct ShapeSettingEntry : NumberSetting<ShapeSettings> {
    ShapeSet shapes;
};

std::span<const ShapeSettingEntry> ShapeSettingTable();

// The rectangle, every shape number at its start-up value.
ShapeSettings DefaultShapeSettings();

}  // namespace pelorin
