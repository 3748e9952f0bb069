#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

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

// One numeric setting of a shape: where it lives, how the dialog and the tool name it,
// its range, its start-up value and the shapes it belongs to. The one place that knows
// these.
struct ShapeSettingEntry {
    std::int32_t ShapeSettings::*field;
    const char* label;   // the dialog's label, "&" before its access key
    const char* option;  // the headless tool's option
    const char* about;   // what it is, for the tool's help
    std::int32_t minimum;
    std::int32_t maximum;
    std::int32_t initial;
    ShapeSet shapes;
};

std::span<const ShapeSettingEntry> ShapeSettingTable();

// The rectangle, every shape number at its start-up value.
ShapeSettings DefaultShapeSettings();

}  // namespace pelorin
