#include "ShapeSettings.h"

#include <array>

namespace pelorin {

namespace {

constexpr std::array<ShapeSettingEntry, 1> kShapeSettings{{
    {{&ShapeSettings::Rings, "&Rings", "rings", "Rings of cells around the centre of a circle", 2, 60, 10},
     ShapeBit(ShapeKind::Circle)},
}};

}  // namespace

std::span<const ShapeSettingEntry> ShapeSettingTable() { return kShapeSettings; }

ShapeSettings DefaultShapeSettings() {
    ShapeSettings s;
    for (const ShapeSettingEntry& entry : kShapeSettings) s.*entry.field = entry.initial;
    return s;
}

}  // namespace pelorin
