#include "HexagonGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "PolygonCells.h"
#include "TranslatableText.h"

namespace pelorin {

namespace {

constexpr std::array<const char*, 6> kHexDirections = {
    PELORIN_TEXT("CellGrid", "north"), PELORIN_TEXT("CellGrid", "north-east"), PELORIN_TEXT("CellGrid", "south-east"),
    PELORIN_TEXT("CellGrid", "south"), PELORIN_TEXT("CellGrid", "south-west"), PELORIN_TEXT("CellGrid", "north-west")};
// Axial steps (q along the columns, r down a column) of each direction.
constexpr std::array<std::array<std::int32_t, 2>, 6> kStep{{{0, -1}, {1, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}}};

struct Axial {
    std::int32_t q, r;
};

// The cells' axial coordinates in cell order.
std::vector<Axial> HexCells(const MazeSettings& s) {
    std::vector<Axial> cells;
    if (s.Shape.Outline == ShapeOutline::Rectangle) {
        cells.reserve(std::size_t(s.W) * std::size_t(s.H));
        for (std::int32_t row = 0; row < s.H; ++row)
            for (std::int32_t col = 0; col < s.W; ++col) cells.push_back({col, row - (col - (col & 1)) / 2});
        return cells;
    }
    const std::int32_t m = s.Shape.Side - 1;
    for (std::int32_t q = -m; q <= m; ++q)
        for (std::int32_t r = std::max(-m, -q - m); r <= std::min(m, -q + m); ++r) cells.push_back({q, r});
    // Row by row: by the centre's height (2r + q half cells), then left to right.
    std::stable_sort(cells.begin(), cells.end(), [](Axial a, Axial b) {
        return 2 * a.r + a.q != 2 * b.r + b.q ? 2 * a.r + a.q < 2 * b.r + b.q : a.q < b.q;
    });
    return cells;
}

double Circumradius(const MazeSettings& s) { return s.WI / std::numbers::sqrt3; }

}  // namespace

GridSize HexagonPictureSize(const MazeSettings& s) {
    const double a = Circumradius(s);
    if (s.Shape.Outline == ShapeOutline::Rectangle)
        return {2 * s.PicLeft + WholeUnits((1.5 * s.W + 0.5) * a),
                2 * s.PicTop + WholeUnits((s.H + (s.W > 1 ? 0.5 : 0.0)) * s.WI)};
    const std::int32_t n = s.Shape.Side;
    return {2 * s.PicLeft + WholeUnits((3 * n - 1) * a), 2 * s.PicTop + (2 * n - 1) * s.WI};
}

CellGrid BuildHexagonGrid(const MazeSettings& s) {
    const std::vector<Axial> cells = HexCells(s);
    const std::int32_t n = std::int32_t(cells.size());
    CellGrid g;
    g.directionNames = kHexDirections;
    const GridSize size = HexagonPictureSize(s);
    g.widthUnits = size.width;
    g.heightUnits = size.height;

    // A lookup of cells by axial coordinates over their bounding box.
    std::int32_t q0 = 0, q1 = -1, r0 = 0, r1 = -1;
    double x0 = 0, y0 = 0;
    const double a = Circumradius(s), h = s.WI;
    for (std::int32_t c = 0; c < n; ++c) {
        const Axial p = cells[std::size_t(c)];
        const double x = 1.5 * a * p.q, y = h * (p.r + p.q / 2.0);
        if (c == 0 || p.q < q0) q0 = p.q;
        if (c == 0 || p.q > q1) q1 = p.q;
        if (c == 0 || p.r < r0) r0 = p.r;
        if (c == 0 || p.r > r1) r1 = p.r;
        if (c == 0 || x < x0) x0 = x;
        if (c == 0 || y < y0) y0 = y;
    }
    const std::int32_t span = q1 - q0 + 1;
    std::vector<std::int32_t> at(std::size_t(span) * std::size_t(std::max(r1 - r0 + 1, 0)), -1);
    const auto index = [&](std::int32_t q, std::int32_t r) {
        return std::size_t(r - r0) * std::size_t(span) + std::size_t(q - q0);
    };
    for (std::int32_t c = 0; c < n; ++c) at[index(cells[std::size_t(c)].q, cells[std::size_t(c)].r)] = c;
    const auto cellAt = [&](std::int32_t q, std::int32_t r) {
        return q < q0 || q > q1 || r < r0 || r > r1 ? -1 : at[index(q, r)];
    };

    // The leftmost column's top cell and the rightmost column's bottom cell.
    std::int32_t entrance = -1, exit = -1;
    g.centre.reserve(std::size_t(n));
    g.outline.reserve(6 * std::size_t(n));
    g.outlineStart.reserve(std::size_t(n) + 1);
    g.inscribed.assign(std::size_t(n), h);
    PolygonSides sides;
    sides.start.reserve(std::size_t(n) + 1);
    sides.sides.reserve(6 * std::size_t(n));
    const double left = s.PicLeft + a - x0, top = s.PicTop + h / 2 - y0;
    for (std::int32_t c = 0; c < n; ++c) {
        const Axial p = cells[std::size_t(c)];
        const GridPoint centre{left + 1.5 * a * p.q, top + h * (p.r + p.q / 2.0)};
        g.centre.push_back(centre);
        // Corner k at 60k degrees from east, clockwise on the screen; side k runs from
        // corner k to k + 1, so direction d's side starts at corner d + 4.
        g.outlineStart.push_back(std::int32_t(g.outline.size()));
        for (int k = 0; k < 6; ++k) {
            const double angle = k * std::numbers::pi / 3;
            g.outline.push_back({centre.x + a * std::cos(angle), centre.y + a * std::sin(angle)});
        }
        for (std::uint8_t d = 0; d < 6; ++d)
            sides.Add(cellAt(p.q + kStep[d][0], p.r + kStep[d][1]), d, std::uint8_t((d + 4) % 6));
        sides.EndCell();
        const auto y = [&](std::int32_t cell) { return 2 * cells[std::size_t(cell)].r + cells[std::size_t(cell)].q; };
        if (p.q == q0 && (entrance < 0 || y(c) < y(entrance))) entrance = c;
        if (p.q == q1 && (exit < 0 || y(c) > y(exit))) exit = c;
    }
    g.outlineStart.push_back(std::int32_t(g.outline.size()));
    FinishPolygonGrid(g, sides, {entrance, HexNorthWest}, {exit, HexSouthEast});
    return g;
}

}  // namespace pelorin
