#pragma once
// Settings of each shape for tests: the start-up settings with the shape and its size.
#include <memory>
#include <string>

#include "MazeSettings.h"

namespace shape_test {

// A mask of columns x rows from rows of text, '#' kept.
inline std::shared_ptr<const pelorin::ShapeMask> MaskOf(std::int32_t columns, std::int32_t rows, const std::string& text) {
    auto mask = std::make_shared<pelorin::ShapeMask>();
    mask->columns = columns;
    mask->rows = rows;
    for (const char c : text)
        if (c == '#' || c == '.') mask->kept.push_back(c == '#');
    return mask;
}

inline pelorin::MazeSettings Circle(std::int32_t rings) {
    pelorin::MazeSettings s = pelorin::DefaultSettings();
    s.Shape.Kind = pelorin::ShapeKind::Circle;
    s.Shape.Rings = rings;
    return s;
}

// A hexagon or triangle in its own outline (side) or a rectangle's (columns x rows).
inline pelorin::MazeSettings Polygon(pelorin::ShapeKind kind, std::int32_t side) {
    pelorin::MazeSettings s = pelorin::DefaultSettings();
    s.Shape.Kind = kind;
    s.Shape.Side = side;
    return s;
}
inline pelorin::MazeSettings Polygon(pelorin::ShapeKind kind, std::int32_t columns, std::int32_t rows) {
    pelorin::MazeSettings s = Polygon(kind, 2);
    s.Shape.Outline = pelorin::ShapeOutline::Rectangle;
    s.W = columns;
    s.H = rows;
    return s;
}

inline pelorin::MazeSettings Masked(std::int32_t columns, std::int32_t rows, const std::string& text) {
    pelorin::MazeSettings s = pelorin::DefaultSettings();
    s.Shape.Kind = pelorin::ShapeKind::Mask;
    s.W = columns;
    s.H = rows;
    s.Shape.Mask = MaskOf(columns, rows, text);
    return s;
}

// Every position of a columns x rows mask kept but for a hole in the middle third.
inline pelorin::MazeSettings MaskWithHole(std::int32_t columns, std::int32_t rows) {
    std::string text;
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) {
            const bool hole = 3 * c >= columns && 3 * c < 2 * columns && 3 * r >= rows && 3 * r < 2 * rows;
            text += hole ? '.' : '#';
        }
    return Masked(columns, rows, text);
}

}  // namespace shape_test
