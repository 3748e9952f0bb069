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

// Where a mask comes from: one of the built-in outlines (MaskOutlineTable), a word or short
// text drawn in a bold font across the grid, or a picture file (PNG or SVG).
enum class MaskSourceKind : std::uint8_t { Outline, Text, Picture };

struct MaskSource {
    MaskSourceKind kind = MaskSourceKind::Outline;
    std::string value = "heart";  // the outline's name, the text (UTF-8) or the file's path
    bool operator==(const MaskSource&) const = default;
};

// A mask as the platform resolved it from its source: columns x rows flags, row by row,
// 1 for a kept cell.
struct ShapeMask {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::vector<std::uint8_t> kept;
    MaskSource origin;
    std::string source;  // a short description of where it came from, for captions

    bool operator==(const ShapeMask&) const = default;
};

// How a hexagonal or triangular maze is outlined: by its own shape (sized by its side) or
// by a rectangle (sized by the columns and rows).
enum class ShapeOutline : std::uint8_t { Own, Rectangle };

// The shape of the maze and the numbers that belong to it, and how its tree is textured
// on any shape (loops, the growing tree's mix). With the rectangle (the default) and no
// loops, every rectangle is the program's own maze.
struct ShapeSettings {
    ShapeKind Kind = ShapeKind::Rectangle;
    std::int32_t Rings = 0;                    // circle
    std::int32_t Side = 0;                     // hexagon, triangle in their own outline
    ShapeOutline Outline = ShapeOutline::Own;  // hexagon, triangle
    std::shared_ptr<const ShapeMask> Mask;     // mask; shared, since settings are copied often
    std::int32_t Loops = 0;                    // percent of the tree's dead ends opened into loops
    std::int32_t Mix = 0;                      // growing tree: percent of random picks

    bool operator==(const ShapeSettings& o) const {
        const bool sameMask = Mask == o.Mask || (Mask && o.Mask && *Mask == *o.Mask);
        return Kind == o.Kind && Rings == o.Rings && Side == o.Side && Outline == o.Outline && sameMask &&
               Loops == o.Loops && Mix == o.Mix;
    }
};

// Which outlines a setting applies with (one bit per ShapeOutline); shapes without an
// outline choice take every setting of theirs whatever their outline says.
using OutlineSet = std::uint8_t;
constexpr OutlineSet OutlineBit(ShapeOutline o) { return OutlineSet(1u << unsigned(o)); }
inline constexpr OutlineSet AnyOutline = 0x3;

// One numeric setting of a shape: the shapes it belongs to, the outlines and the algorithms
// it applies with. A dialog offers it while all three hold; the tool refuses it otherwise.
struct ShapeSettingEntry : NumberSetting<ShapeSettings> {
    ShapeSet shapes;
    OutlineSet outlines = AnyOutline;
    AlgorithmSet algorithms = AllAlgorithms;
};

// In the dialog's order: rings, side.
std::span<const ShapeSettingEntry> ShapeSettingTable();
// Whether a setting applies to the shape as it is set (its kind and outline).
bool SettingApplies(const ShapeSettingEntry& entry, const ShapeSettings& shape);
// Whether it also applies with the algorithm (the growing tree's mix with no other).
bool SettingApplies(const ShapeSettingEntry& entry, const ShapeSettings& shape, AlgorithmCode algorithm);

// One word of a choice: its option value (in any case) and its label with an access key.
struct ShapeChoiceWord {
    const char* name;
    const char* label;
};

// The outline choice of the hexagon and the triangle: option, label, its words in
// ShapeOutline's order and the shapes it belongs to. The first word is the start-up value.
struct OutlineChoiceEntry {
    const char* label;
    const char* option;
    const char* about;
    std::span<const ShapeChoiceWord> words;
    ShapeSet shapes;
};
const OutlineChoiceEntry& OutlineChoice();

// Whether a shape's size comes from the maze's columns and rows (the rectangle, the mask,
// and the hexagon and triangle in a rectangle's outline).
bool UsesColumnsAndRows(const ShapeSettings& shape);

// The built-in outlines of a mask: name (option value) and label (a list's item, so
// without an access key), circle first.
std::span<const ShapeChoiceWord> MaskOutlineTable();
// The mask sources: option name and label, in MaskSourceKind's order.
std::span<const ShapeChoiceWord> MaskSourceTable();

// The rectangle, every shape number at its start-up value.
ShapeSettings DefaultShapeSettings();

}  // namespace pelorin
