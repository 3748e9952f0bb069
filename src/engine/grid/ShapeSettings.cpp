#include "ShapeSettings.h"

#include <array>

namespace pelorin {

namespace {

constexpr std::array<ShapeSettingEntry, 3> kShapeSettings{{
    {{&ShapeSettings::Rings, "&Rings", "rings", "Rings of cells around the centre of a circle", 2, 60, 10},
     ShapeBit(ShapeKind::Circle)},
    {{&ShapeSettings::Loops, "Loo&ps", "loops", "Percent of the dead ends opened into loops", 0, 100, 0}, AllShapes},
    {{&ShapeSettings::Mix, "Growing Tree Mi&x", "mix",
      "Growing tree: percent of steps from a random cell rather than the newest", 0, 100, 50},
     AllShapes,
     AlgorithmBit(algGrowingTree)},
}};

}  // namespace

std::span<const ShapeSettingEntry> ShapeSettingTable() { return kShapeSettings; }

ShapeSettings DefaultShapeSettings() {
    ShapeSettings s;
    for (const ShapeSettingEntry& entry : kShapeSettings) s.*entry.field = entry.initial;
    return s;
}

}  // namespace pelorin
