#include "ShapeTable.h"

#include <array>

#include "RectangleGrid.h"

namespace pelorin {

namespace {

constexpr std::array<ShapeEntry, 5> kShapes{{
    {ShapeKind::Rectangle, "rectangle", "Rectangle", true, BuildRectangleGrid, RectanglePictureSize},
    {ShapeKind::Mask, "mask", "Mask", true, nullptr, nullptr},
    {ShapeKind::Circle, "circle", "Circle", false, nullptr, nullptr},
    {ShapeKind::Hexagon, "hexagon", "Hexagon", false, nullptr, nullptr},
    {ShapeKind::Triangle, "triangle", "Triangle", false, nullptr, nullptr},
}};

}  // namespace

std::span<const ShapeEntry> ShapeTable() { return kShapes; }

const ShapeEntry& ShapeOf(ShapeKind kind) { return kShapes[std::size_t(kind)]; }

const ShapeEntry* FindShape(std::string_view name) {
    for (const ShapeEntry& s : kShapes)
        if (name == s.name) return &s;
    return nullptr;
}

bool ShapeAvailable(ShapeKind kind) { return std::size_t(kind) < kShapes.size() && ShapeOf(kind).build != nullptr; }

}  // namespace pelorin
