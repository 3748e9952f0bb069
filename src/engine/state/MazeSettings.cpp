#include "MazeSettings.h"

#include <array>
#include <stdexcept>

#include "ShapeTable.h"

#include "TranslatableText.h"
#include "Wording.h"

namespace pelorin {

namespace {

constexpr std::int32_t kInitialCell = 36;
// The borders leave half a cell and a little more around the maze.
constexpr std::int32_t kInitialBorder = kInitialCell / 2 + 5;

constexpr std::array<SettingEntry, 8> kSettings{{
    {&MazeSettings::W, PELORIN_TEXT("MazeSettings", "&Columns Across"), "columns", "Columns across", 1, 100, 24},
    {&MazeSettings::H, PELORIN_TEXT("MazeSettings", "&Rows Down"), "rows", "Rows down", 1, 100, 18},
    {&MazeSettings::WI, PELORIN_TEXT("MazeSettings", "&Width of Cells"), "cell-width", "Cell width in drawing units", 1,
     100, kInitialCell},
    {&MazeSettings::HI, PELORIN_TEXT("MazeSettings", "&Height of Cells"), "cell-height", "Cell height in drawing units",
     1, 100, kInitialCell},
    {&MazeSettings::PicLeft, PELORIN_TEXT("MazeSettings", "&Left Border"), "left-border",
     "Left border in drawing units", 0, 100, kInitialBorder},
    {&MazeSettings::PicTop, PELORIN_TEXT("MazeSettings", "&Top Border"), "top-border", "Top border in drawing units", 0,
     100, kInitialBorder},
    {&MazeSettings::PicTail, PELORIN_TEXT("MazeSettings", "\"T&ail\" of Openings"), "tail",
     "Tail of openings in the box style, drawing units", 0, 100, 3},
    {&MazeSettings::PicPenWidth, PELORIN_TEXT("MazeSettings", "&Pen Width"), "pen-width", "Pen width in drawing units",
     1, 100, 3},
}};

constexpr ShapeSet kSquareCells = ShapeBit(ShapeKind::Rectangle) | ShapeBit(ShapeKind::Mask);
constexpr ShapeSet kRectangle = ShapeBit(ShapeKind::Rectangle);

constexpr std::array<AlgorithmEntry, 11> kAlgorithms{{
    {algHunt, PELORIN_TEXT("MazeSettings", "Hunt Algorithm"), "hunt", AllShapes, HuntOnGrid, true},
    {algBacktracking, PELORIN_TEXT("MazeSettings", "Recursive Backtracking (DFS)"), "backtracking", AllShapes,
     BacktrackOnGrid, true},
    {algPrim, PELORIN_TEXT("MazeSettings", "Prim's Algorithm (BFS)"), "prim", AllShapes, PrimOnGrid, true},
    {algWilson, PELORIN_TEXT("MazeSettings", "Wilson's Algorithm (Uniform)"), "wilson", AllShapes, WilsonOnGrid, false},
    {algAldousBroder, PELORIN_TEXT("MazeSettings", "Aldous-Broder (Uniform)"), "aldous-broder", AllShapes,
     AldousBroderOnGrid, false},
    {algKruskal, PELORIN_TEXT("MazeSettings", "Kruskal's Algorithm"), "kruskal", AllShapes, KruskalOnGrid, false},
    {algEller, PELORIN_TEXT("MazeSettings", "Eller's Algorithm (Row by Row)"), "eller", kSquareCells, EllerOnGrid,
     false},
    {algGrowingTree, PELORIN_TEXT("MazeSettings", "Growing Tree (Mix)"), "growing-tree", AllShapes, GrowingTreeOnGrid,
     false},
    {algBinaryTree, PELORIN_TEXT("MazeSettings", "Binary Tree"), "binary-tree", kRectangle, BinaryTreeOnGrid, false},
    {algSidewinder, PELORIN_TEXT("MazeSettings", "Sidewinder"), "sidewinder", kRectangle, SidewinderOnGrid, false},
    {algDivision, PELORIN_TEXT("MazeSettings", "Recursive Division"), "division", kRectangle, DivisionOnGrid, false},
}};

}  // namespace

std::span<const SettingEntry> SettingTable() { return kSettings; }

std::span<const AlgorithmEntry> AlgorithmTable() { return kAlgorithms; }

const AlgorithmEntry* FindAlgorithm(AlgorithmCode code) {
    for (const AlgorithmEntry& a : kAlgorithms)
        if (a.code == code) return &a;
    return nullptr;
}

const AlgorithmEntry* FindAlgorithm(std::string_view name) {
    for (const AlgorithmEntry& a : kAlgorithms)
        if (SameWord(name, a.name)) return &a;
    return nullptr;
}

std::string AlgorithmNames(AlgorithmSet algorithms) {
    return ListedNames(Kept(kAlgorithms, [algorithms](const AlgorithmEntry& a) {
                           return HasAlgorithm(algorithms, a.code);
                       }));
}

std::string AlgorithmShapeProblem(const MazeSettings& settings) {
    const AlgorithmEntry* entry = FindAlgorithm(settings.Algorithm);
    if (!entry || Contains(entry->shapes, settings.Shape.Kind)) return {};
    return std::string(entry->name) + " works only on the " + ShapeNames(entry->shapes);
}

MazeSettings DefaultSettings() {
    MazeSettings s;
    for (const SettingEntry& entry : kSettings) s.*entry.field = entry.initial;
    s.AutoCorrect = true;
    s.Algorithm = kAlgorithms[0].code;
    s.Shape = DefaultShapeSettings();
    return s;
}

namespace {

GridSize PictureSize(const MazeSettings& s) {
    const ShapeEntry& shape = ShapeOf(s.Shape.Kind);
    if (!shape.pictureSize) throw std::invalid_argument("no maze can take this shape yet");
    return shape.pictureSize(s);
}

}  // namespace

std::int32_t MazeSettings::PictureWidthUnits() const { return PictureSize(*this).width; }
std::int32_t MazeSettings::PictureHeightUnits() const { return PictureSize(*this).height; }

void CorrectSettings(MazeSettings& s, bool isTraditional) {
    const std::int32_t penDivisor = isTraditional ? 2 : 6;
    if (s.WI / penDivisor < s.PicPenWidth) s.PicPenWidth = s.WI / penDivisor;
    if (s.HI / penDivisor < s.PicPenWidth) s.PicPenWidth = s.HI / penDivisor;
    if (s.WI / 6 < s.PicTail) s.PicTail = s.WI / 6;
    if (s.HI / 6 < s.PicTail) s.PicTail = s.HI / 6;
}

}  // namespace pelorin
