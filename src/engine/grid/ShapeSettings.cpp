#include "ShapeSettings.h"

#include <array>

#include "TranslatableText.h"

namespace pelorin {

namespace {

constexpr ShapeSet kPolygonShapes = ShapeSet(ShapeBit(ShapeKind::Hexagon) | ShapeBit(ShapeKind::Triangle));

constexpr std::array<ShapeSettingEntry, 4> kShapeSettings{{
    {{&ShapeSettings::Rings, PELORIN_TEXT("ShapeSettings", "R&ings"), "rings",
      PELORIN_TEXT("ShapeSettings", "Rings of cells around the centre cell of a circle"), 2, 60, 10},
     ShapeBit(ShapeKind::Circle),
     AnyOutline},
    {{&ShapeSettings::Side, PELORIN_TEXT("ShapeSettings", "Cells along a &Side"), "side",
      PELORIN_TEXT("ShapeSettings", "Cells along each side of a hexagon or triangle in its own outline"), 2, 60, 8},
     kPolygonShapes,
     OutlineBit(ShapeOutline::Own)},
    {{&ShapeSettings::Loops, PELORIN_TEXT("ShapeSettings", "&Loops"), "loops",
      PELORIN_TEXT("ShapeSettings", "Percent of the dead ends opened into loops"), 0, 100, 0},
     AllShapes},
    {{&ShapeSettings::Mix, PELORIN_TEXT("ShapeSettings", "Growing Tree Mi&x"), "mix",
      PELORIN_TEXT("ShapeSettings", "Growing tree: percent of steps from a random cell rather than the newest"), 0, 100,
      50},
     AllShapes,
     AnyOutline,
     AlgorithmBit(algGrowingTree)},
}};

constexpr std::array<ShapeChoiceWord, 2> kOutlineWords{{
    {"own", PELORIN_TEXT("ShapeSettings", "Its &Own Shape")},
    {"rectangle", PELORIN_TEXT("ShapeSettings", "&Rectangle")},
}};

constexpr OutlineChoiceEntry kOutlineChoice{
    PELORIN_TEXT("ShapeSettings", "O&utline"), "outline",
    "The outline of a hexagon or triangle maze: own, sized by --side, or rectangle, sized by --columns and --rows",
    kOutlineWords, kPolygonShapes};

constexpr std::array<ShapeChoiceWord, 5> kMaskOutlines{{
    {"circle", PELORIN_TEXT("ShapeSettings", "Circle")},
    {"heart", PELORIN_TEXT("ShapeSettings", "Heart")},
    {"star", PELORIN_TEXT("ShapeSettings", "Star")},
    {"diamond", PELORIN_TEXT("ShapeSettings", "Diamond")},
    {"ring", PELORIN_TEXT("ShapeSettings", "Ring with a Hole")},
}};

constexpr std::array<ShapeChoiceWord, 3> kMaskSources{{
    {"mask-shape", PELORIN_TEXT("ShapeSettings", "&Built-in Outline")},
    {"mask-text", PELORIN_TEXT("ShapeSettings", "&Text")},
    {"mask-image", PELORIN_TEXT("ShapeSettings", "&Picture")},
}};

}  // namespace

std::span<const ShapeSettingEntry> ShapeSettingTable() { return kShapeSettings; }

bool SettingApplies(const ShapeSettingEntry& entry, const ShapeSettings& shape) {
    if (!Contains(entry.shapes, shape.Kind)) return false;
    return !Contains(kOutlineChoice.shapes, shape.Kind) || (entry.outlines & OutlineBit(shape.Outline)) != 0;
}

bool SettingApplies(const ShapeSettingEntry& entry, const ShapeSettings& shape, AlgorithmCode algorithm) {
    return SettingApplies(entry, shape) && HasAlgorithm(entry.algorithms, algorithm);
}

const OutlineChoiceEntry& OutlineChoice() { return kOutlineChoice; }

bool UsesColumnsAndRows(const ShapeSettings& shape) {
    switch (shape.Kind) {
        case ShapeKind::Rectangle:
        case ShapeKind::Mask: return true;
        case ShapeKind::Circle: return false;
        case ShapeKind::Hexagon:
        case ShapeKind::Triangle: return shape.Outline == ShapeOutline::Rectangle;
    }
    return false;
}

std::span<const ShapeChoiceWord> MaskOutlineTable() { return kMaskOutlines; }

std::span<const ShapeChoiceWord> MaskSourceTable() { return kMaskSources; }

ShapeSettings DefaultShapeSettings() {
    ShapeSettings s;
    for (const ShapeSettingEntry& entry : kShapeSettings) s.*entry.field = entry.initial;
    return s;
}

}  // namespace pelorin
