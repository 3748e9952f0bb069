#include "ShapeTable.h"

#include <array>

#include "CircleGrid.h"
#include "HexagonGrid.h"
#include "MaskGrid.h"
#include "RectangleGrid.h"
#include "TranslatableText.h"
#include "TriangleGrid.h"
#include "Wording.h"

namespace pelorin {

namespace {

constexpr std::array<ShapeEntry, 5> kShapes{{
    {ShapeKind::Rectangle, "rectangle", PELORIN_TEXT("ShapeTable", "Rectangle"), true, BuildRectangleGrid,
     RectanglePictureSize},
    {ShapeKind::Mask, "mask", PELORIN_TEXT("ShapeTable", "Mask"), true, BuildMaskGrid, MaskPictureSize},
    {ShapeKind::Circle, "circle", PELORIN_TEXT("ShapeTable", "Circle"), false, BuildCircleGrid, CirclePictureSize},
    {ShapeKind::Hexagon, "hexagon", PELORIN_TEXT("ShapeTable", "Hexagon"), false, BuildHexagonGrid, HexagonPictureSize},
    {ShapeKind::Triangle, "triangle", PELORIN_TEXT("ShapeTable", "Triangle"), false, BuildTriangleGrid,
     TrianglePictureSize},
}};

}  // namespace

std::span<const ShapeEntry> ShapeTable() { return kShapes; }

const ShapeEntry& ShapeOf(ShapeKind kind) { return kShapes[std::size_t(kind)]; }

const ShapeEntry* FindShape(std::string_view name) {
    for (const ShapeEntry& s : kShapes)
        if (SameWord(name, s.name)) return &s;
    return nullptr;
}

bool ShapeAvailable(ShapeKind kind) { return std::size_t(kind) < kShapes.size() && ShapeOf(kind).build != nullptr; }

std::string ShapeNames(ShapeSet shapes, const char* last) {
    return Listed(Kept(kShapes, [shapes](const ShapeEntry& s) { return Contains(shapes, s.kind); }),
                  [](const ShapeEntry& s) { return s.name; }, last);
}

}  // namespace pelorin
