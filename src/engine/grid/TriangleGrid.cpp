#include "TriangleGrid.h"

#include <array>
#include <numbers>

#include "PolygonCells.h"
#include "TranslatableText.h"

namespace pelorin {

namespace {

constexpr std::array<const char*, 4> kTriangleDirections = {
    PELORIN_TEXT("CellGrid", "left"), PELORIN_TEXT("CellGrid", "right"), PELORIN_TEXT("CellGrid", "up"),
    PELORIN_TEXT("CellGrid", "down")};

// The lattice: rows x columns positions, each a triangle pointing up where row + column +
// parity is even; a row keeps the columns first .. last.
struct TriangleLattice {
    std::int32_t rows, columns, parity;
    std::int32_t First(std::int32_t row) const { return own ? rows - 1 - row : 0; }
    std::int32_t Last(std::int32_t row) const { return own ? rows - 1 + row : columns - 1; }
    bool Up(std::int32_t row, std::int32_t column) const { return (row + column + parity) % 2 == 0; }
    bool own;
};

TriangleLattice LatticeOf(const MazeSettings& s) {
    if (s.Shape.Outline == ShapeOutline::Rectangle) return {s.H, s.W, 0, false};
    const std::int32_t n = s.Shape.Side;
    return {n, 2 * n - 1, (n - 1) % 2, true};
}

double RowHeight(const MazeSettings& s) { return s.WI * std::numbers::sqrt3 / 2; }

}  // namespace

GridSize TrianglePictureSize(const MazeSettings& s) {
    const TriangleLattice lat = LatticeOf(s);
    return {2 * s.PicLeft + WholeUnits((lat.columns + 1) * s.WI / 2.0),
            2 * s.PicTop + WholeUnits(lat.rows * RowHeight(s))};
}

CellGrid BuildTriangleGrid(const MazeSettings& s) {
    const TriangleLattice lat = LatticeOf(s);
    CellGrid g;
    g.directionNames = kTriangleDirections;
    const GridSize size = TrianglePictureSize(s);
    g.widthUnits = size.width;
    g.heightUnits = size.height;
    const double side = s.WI, h = RowHeight(s);

    // Each row's first cell number, so a neighbour's number is arithmetic.
    std::vector<std::int32_t> rowStart(std::size_t(lat.rows) + 1, 0);
    for (std::int32_t r = 0; r < lat.rows; ++r)
        rowStart[std::size_t(r) + 1] = rowStart[std::size_t(r)] + lat.Last(r) - lat.First(r) + 1;
    const auto cellAt = [&](std::int32_t r, std::int32_t c) {
        if (r < 0 || r >= lat.rows || c < lat.First(r) || c > lat.Last(r)) return -1;
        return rowStart[std::size_t(r)] + c - lat.First(r);
    };
    const std::size_t n = std::size_t(rowStart.back());
    g.centre.reserve(n);
    g.outline.reserve(3 * n);
    g.outlineStart.reserve(n + 1);
    g.inscribed.assign(n, 2 * h / 3);  // twice the inradius, a third of the height
    PolygonSides sides;
    sides.start.reserve(n + 1);
    sides.sides.reserve(3 * n);
    for (std::int32_t r = 0; r < lat.rows; ++r)
        for (std::int32_t c = lat.First(r); c <= lat.Last(r); ++c) {
            const double x = s.PicLeft + c * side / 2, y = s.PicTop + r * h;
            const std::int32_t left = cellAt(r, c - 1), right = cellAt(r, c + 1);
            g.outlineStart.push_back(std::int32_t(g.outline.size()));
            if (lat.Up(r, c)) {
                // Bottom left, apex, bottom right: left side, right side, base.
                g.outline.insert(g.outline.end(), {{x, y + h}, {x + side / 2, y}, {x + side, y + h}});
                g.centre.push_back({x + side / 2, y + 2 * h / 3});
                sides.Add(left, TriangleLeft, 0);
                sides.Add(right, TriangleRight, 1);
                sides.Add(cellAt(r + 1, c), TriangleDown, 2);
            } else {
                // Top left, top right, apex: top, right side, left side.
                g.outline.insert(g.outline.end(), {{x, y}, {x + side, y}, {x + side / 2, y + h}});
                g.centre.push_back({x + side / 2, y + h / 3});
                sides.Add(left, TriangleLeft, 2);
                sides.Add(right, TriangleRight, 1);
                sides.Add(cellAt(r - 1, c), TriangleUp, 0);
            }
            sides.EndCell();
        }
    g.outlineStart.push_back(std::int32_t(g.outline.size()));
    FinishPolygonGrid(g, sides, {0, TriangleLeft}, {std::int32_t(n) - 1, TriangleRight});
    return g;
}

}  // namespace pelorin
