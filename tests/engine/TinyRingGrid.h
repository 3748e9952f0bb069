#pragma once
// A shape built by hand, as a shape's builder would build it: a centre cell of radius 10
// about (50, 50) and one ring of three cells out to radius 20, each 120 degrees from 12
// o'clock clockwise. Entrance: the ring cell at 12 o'clock, opened outwards; exit: the
// centre, which has no outer wall. It proves that a shape needs nothing but its builder.
#include <array>
#include <cmath>
#include <numbers>

#include "CellGrid.h"

inline pelorin::CellGrid TinyRingGrid() {
    using namespace pelorin;
    static constexpr std::array<const char*, 4> kDirections = {"out", "in", "clockwise", "counter-clockwise"};
    const GridPoint o{50, 50};
    const auto at = [&](double r, double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        return GridPoint{o.x + r * std::cos(a), o.y + r * std::sin(a)};
    };
    CellGrid g;
    g.shape = ShapeKind::Circle;
    g.widthUnits = g.heightUnits = 100;
    g.directionNames = kDirections;
    g.ringCentre = o;
    g.ring = {0, 1, 1, 1};
    g.centre = {o, at(15, -30), at(15, 90), at(15, 210)};
    g.inscribed = {20, 10, 10, 10};
    // Outlines: the centre as a 12-gon, each ring cell its inner and outer arc sampled.
    g.outlineStart.push_back(0);
    for (int k = 0; k < 12; ++k) g.outline.push_back(at(10, 30.0 * k));
    for (int cell = 1; cell <= 3; ++cell) {
        g.outlineStart.push_back(std::int32_t(g.outline.size()));
        const double from = -90.0 + 120.0 * (cell - 1);
        for (int k = 0; k <= 4; ++k) g.outline.push_back(at(10, from + 30.0 * k));
        for (int k = 4; k >= 0; --k) g.outline.push_back(at(20, from + 30.0 * k));
    }
    g.outlineStart.push_back(std::int32_t(g.outline.size()));
    // Walls 0-2: centre to ring cell 1-3 (arcs); 3-5: between ring cells, at the start
    // angle of cells 2, 3 and 1 (segments); 6-8: outer arcs of cells 1-3.
    for (int cell = 1; cell <= 3; ++cell) {
        const double from = -90.0 + 120.0 * (cell - 1);
        g.arcs.push_back({o, 10, from, 120});
        g.walls.push_back({0, cell, std::int32_t(g.arcs.size()) - 1, at(10, from), at(10, from + 120)});
    }
    g.walls.push_back({1, 2, -1, at(10, 30), at(20, 30)});
    g.walls.push_back({2, 3, -1, at(10, 150), at(20, 150)});
    g.walls.push_back({3, 1, -1, at(10, 270), at(20, 270)});
    for (int cell = 1; cell <= 3; ++cell) {
        const double from = -90.0 + 120.0 * (cell - 1);
        g.arcs.push_back({o, 20, from, 120});
        g.walls.push_back({cell, -1, std::int32_t(g.arcs.size()) - 1, at(20, from), at(20, from + 120)});
    }
    g.links = {{1, 0, 0}, {2, 1, 0}, {3, 2, 0},   // centre: out to each ring cell
               {0, 0, 1}, {2, 3, 2}, {3, 5, 3},   // cell 1
               {0, 1, 1}, {3, 4, 2}, {1, 3, 3},   // cell 2
               {0, 2, 1}, {1, 5, 2}, {2, 4, 3}};  // cell 3
    g.linkStart = {0, 3, 6, 9, 12};
    g.entrance = 1;
    g.entranceWall = 6;
    g.exit = 0;
    g.exitWall = -1;
    return g;
}
