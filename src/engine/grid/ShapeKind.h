#pragma once
#include <cstdint>

namespace pelorin {

// The outlines a maze can take. The rectangle is the program's own maze; the others are
// graphs of cells of other forms (see ShapeTable.h for their names and builders).
enum class ShapeKind : std::uint8_t { Rectangle, Mask, Circle, Hexagon, Triangle };

// A set of shapes, one bit per ShapeKind: what a generator can work on.
using ShapeSet = std::uint8_t;
constexpr ShapeSet ShapeBit(ShapeKind kind) { return ShapeSet(1u << unsigned(kind)); }
inline constexpr ShapeSet AllShapes = 0x1F;
constexpr bool Contains(ShapeSet set, ShapeKind kind) { return (set & ShapeBit(kind)) != 0; }

}  // namespace pelorin
