#include "SquareCells.h"

#include <algorithm>
#include <array>
#include "TranslatableText.h"

namespace pelorin {

namespace {

constexpr std::array<const char*, 4> kSquareDirections = {
    PELORIN_TEXT("CellGrid", "east"), PELORIN_TEXT("CellGrid", "west"), PELORIN_TEXT("CellGrid", "south"),
    PELORIN_TEXT("CellGrid", "north")};

}  // namespace

CellGrid BuildSquareGrid(const SquareLattice& lat, std::span<const std::uint8_t> kept) {
    CellGrid g;
    g.square = lat;
    g.directionNames = kSquareDirections;
    g.widthUnits = 2 * lat.left + lat.columns * lat.cellWidth;
    g.heightUnits = 2 * lat.top + lat.rows * lat.cellHeight;
    const std::size_t positions = std::size_t(std::max(lat.columns, 0)) * std::size_t(std::max(lat.rows, 0));
    const auto isKept = [&](std::size_t at) { return kept.empty() || kept[at] != 0; };

    g.cellAtPosition.assign(positions, -1);
    for (std::size_t at = 0; at < positions; ++at)
        if (isKept(at)) {
            g.cellAtPosition[at] = std::int32_t(g.cellColumn.size());
            g.cellColumn.push_back(std::int32_t(at % std::size_t(lat.columns)));
            g.cellRow.push_back(std::int32_t(at / std::size_t(lat.columns)));
        }
    const std::int32_t n = std::int32_t(g.cellColumn.size());
    g.centre.reserve(std::size_t(n));
    g.inscribed.assign(std::size_t(n), double(std::min(lat.cellWidth, lat.cellHeight)));
    g.outlineStart.reserve(std::size_t(n) + 1);
    g.outline.reserve(4 * std::size_t(n));
    g.walls.reserve(2 * std::size_t(n) + std::size_t(lat.columns + lat.rows));

    // Pass 1: geometry and walls; each cell's east and south wall remembered for the links.
    std::vector<std::int32_t> eastWall(static_cast<std::size_t>(n)), southWall(static_cast<std::size_t>(n));
    for (std::int32_t c = 0; c < n; ++c) {
        const std::int32_t col = g.cellColumn[std::size_t(c)], row = g.cellRow[std::size_t(c)];
        const double x0 = lat.left + double(col) * lat.cellWidth, y0 = lat.top + double(row) * lat.cellHeight;
        const double x1 = x0 + lat.cellWidth, y1 = y0 + lat.cellHeight;
        // The centre as the solution line takes it: half a cell, whole units, to the left or top.
        g.centre.push_back({x0 + lat.cellWidth / 2, y0 + lat.cellHeight / 2});
        g.outlineStart.push_back(std::int32_t(g.outline.size()));
        g.outline.insert(g.outline.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});

        const std::int32_t east = g.CellAtPosition(col + 1, row), south = g.CellAtPosition(col, row + 1);
        if (g.CellAtPosition(col, row - 1) < 0) g.walls.push_back({c, -1, -1, {x0, y0}, {x1, y0}});
        if (g.CellAtPosition(col - 1, row) < 0) {
            if (c == 0) g.entranceWall = std::int32_t(g.walls.size());
            g.walls.push_back({c, -1, -1, {x0, y0}, {x0, y1}});
        }
        eastWall[std::size_t(c)] = std::int32_t(g.walls.size());
        g.walls.push_back({c, east, -1, {x1, y0}, {x1, y1}});
        southWall[std::size_t(c)] = std::int32_t(g.walls.size());
        g.walls.push_back({c, south, -1, {x0, y1}, {x1, y1}});
    }
    g.outlineStart.push_back(std::int32_t(g.outline.size()));

    // Pass 2: neighbours east, west, south, north; a west or north neighbour's wall is
    // that neighbour's east or south wall.
    g.linkStart.reserve(std::size_t(n) + 1);
    g.links.reserve(4 * std::size_t(n));
    for (std::int32_t c = 0; c < n; ++c) {
        g.linkStart.push_back(std::int32_t(g.links.size()));
        const std::int32_t col = g.cellColumn[std::size_t(c)], row = g.cellRow[std::size_t(c)];
        const std::int32_t east = g.CellAtPosition(col + 1, row), west = g.CellAtPosition(col - 1, row);
        const std::int32_t south = g.CellAtPosition(col, row + 1), north = g.CellAtPosition(col, row - 1);
        if (east >= 0) g.links.push_back({east, eastWall[std::size_t(c)], SquareEast});
        if (west >= 0) g.links.push_back({west, eastWall[std::size_t(west)], SquareWest});
        if (south >= 0) g.links.push_back({south, southWall[std::size_t(c)], SquareSouth});
        if (north >= 0) g.links.push_back({north, southWall[std::size_t(north)], SquareNorth});
    }
    g.linkStart.push_back(std::int32_t(g.links.size()));

    if (n > 0) {
        // The first cell is the topmost row's leftmost, the last the bottom-most row's
        // rightmost; their west and east walls are outer walls.
        g.entrance = 0;
        g.exit = n - 1;
        g.exitWall = eastWall[std::size_t(n - 1)];
        g.entranceDirection = SquareWest;
        g.exitDirection = SquareEast;
    }
    return g;
}

}  // namespace pelorin
