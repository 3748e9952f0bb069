#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "GenMaze.h"
#include "GraphGenerators.h"
#include "NumberSetting.h"
#include "ShapeSettings.h"

namespace pelorin {

// The settings of the options dialog: the maze's size, its cells, borders, pen and tail in
// drawing units, the algorithm and whether pen and tail are fitted to the cells; and the
// maze's shape, the rectangle unless another is chosen.
struct MazeSettings {
    std::int32_t W = 0;  // columns
    std::int32_t H = 0;  // rows
    std::int32_t WI = 0;  // cell width
    std::int32_t HI = 0;  // cell height
    std::int32_t PicLeft = 0;
    std::int32_t PicTop = 0;
    std::int32_t PicTail = 0;
    std::int32_t PicPenWidth = 0;
    bool AutoCorrect = false;
    AlgorithmCode Algorithm = algBacktracking;
    ShapeSettings Shape;

    bool operator==(const MazeSettings&) const = default;

    // The picture in drawing units, borders included, as the shape's grid has it (found
    // without building the grid). Throws std::invalid_argument for a shape that cannot be
    // used yet.
    std::int32_t PictureWidthUnits() const;
    std::int32_t PictureHeightUnits() const;
};

// One numeric setting of the options dialog; its table is the one place that knows them.
using SettingEntry = NumberSetting<MazeSettings>;

// In the dialog's order: columns, rows, cell width and height, left and top border, tail,
// pen width.
std::span<const SettingEntry> SettingTable();

// One generation algorithm: its code, its name in the dialog's list and its option value,
// the shapes it works on and its generator for them. Where `rectangleOwn` is set the
// rectangle keeps the program's own generator of that code (GenerateMaze, with its draws)
// and `onGrid` serves the other shapes.
struct AlgorithmEntry {
    AlgorithmCode code;
    const char* label;
    const char* name;
    ShapeSet shapes;
    GridGenerator onGrid;
    bool rectangleOwn;
};

// In the order of the dialog's list; the first is the start-up algorithm.
std::span<const AlgorithmEntry> AlgorithmTable();
// The entry of a code or of an option value (in any case); null when there is none.
const AlgorithmEntry* FindAlgorithm(AlgorithmCode code);
const AlgorithmEntry* FindAlgorithm(std::string_view name);
// "hunt, backtracking, prim, ...": the option values of the algorithms of a set, in the
// table's order.
std::string AlgorithmNames(AlgorithmSet algorithms = AllAlgorithms);

// What is wrong when the settings' algorithm does not work on their shape, in one line
// naming the shapes it works on ("sidewinder works only on the rectangle"); empty when it
// does, and for a code without an entry.
std::string AlgorithmShapeProblem(const MazeSettings& settings);

// The longest message the program keeps, in characters.
inline constexpr std::size_t MaxMessageLength = 255;

// The settings the program starts with.
MazeSettings DefaultSettings();

// Lowers the pen width and the tail until they fit the cell size: the pen to half a cell
// in the traditional style and a sixth in the box style, the tail to a sixth. Never
// raises a value.
void CorrectSettings(MazeSettings& settings, bool isTraditional);

}  // namespace pelorin
