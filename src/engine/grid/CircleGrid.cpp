#include "CircleGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include "TranslatableText.h"

namespace pelorin {

namespace {

constexpr std::array<const char*, 4> kRingDirections = {PELORIN_TEXT("CellGrid", "out"), PELORIN_TEXT("CellGrid", "in"),
                                                        PELORIN_TEXT("CellGrid", "clockwise"),
                                                        PELORIN_TEXT("CellGrid", "counter-clockwise")};

// Arcs are sampled for the outlines every this many degrees at most.
constexpr double kOutlineStepDegrees = 10;

}  // namespace

std::vector<std::int32_t> RingCellCounts(std::int32_t rings) {
    std::vector<std::int32_t> counts{1};
    for (std::int32_t k = 1; k <= rings; ++k) {
        const double fit = 2 * std::numbers::pi * k / counts.back();
        counts.push_back(counts.back() * std::max<std::int32_t>(1, std::int32_t(std::lround(fit))));
    }
    return counts;
}

GridSize CirclePictureSize(const MazeSettings& s) {
    const std::int32_t diameter = 2 * (s.Shape.Rings + 1) * s.WI;
    return {2 * s.PicLeft + diameter, 2 * s.PicTop + diameter};
}

CellGrid BuildCircleGrid(const MazeSettings& s) {
    const std::int32_t rings = s.Shape.Rings;
    const double h = s.WI;
    const std::vector<std::int32_t> counts = RingCellCounts(rings);
    std::vector<std::int32_t> first(counts.size() + 1, 0);  // each ring's first cell
    for (std::size_t k = 0; k < counts.size(); ++k) first[k + 1] = first[k] + counts[k];
    const std::int32_t n = first.back();

    CellGrid g;
    g.directionNames = kRingDirections;
    const GridSize size = CirclePictureSize(s);
    g.widthUnits = size.width;
    g.heightUnits = size.height;
    const GridPoint o{s.PicLeft + (rings + 1) * h, s.PicTop + (rings + 1) * h};
    g.ringCentre = o;
    const auto at = [&](double radius, double degrees) {
        const double a = degrees * std::numbers::pi / 180;
        return GridPoint{o.x + radius * std::cos(a), o.y + radius * std::sin(a)};
    };
    const auto sampleArc = [&](double radius, double from, double sweep) {
        const int steps = std::max(1, int(std::ceil(std::abs(sweep) / kOutlineStepDegrees)));
        for (int i = 0; i <= steps; ++i) g.outline.push_back(at(radius, from + sweep * i / steps));
    };

    g.centre.reserve(std::size_t(n));
    g.ring.reserve(std::size_t(n));
    g.inscribed.reserve(std::size_t(n));
    g.outlineStart.reserve(std::size_t(n) + 1);
    // The centre: a disc, no walls of its own.
    g.centre.push_back(o);
    g.ring.push_back(0);
    g.inscribed.push_back(2 * h);
    g.outlineStart.push_back(0);
    for (int k = 0; k < 36; ++k) g.outline.push_back(at(h, k * 10.0));

    // Walls cell by cell: the inner arc, the side towards the clockwise neighbour, and on
    // the outer ring the outer arc.
    std::vector<std::int32_t> innerWall(std::size_t(n), -1), clockwiseWall(std::size_t(n), -1);
    g.walls.reserve(3 * std::size_t(n));
    g.arcs.reserve(2 * std::size_t(n));
    const auto addArc = [&](std::int32_t a, std::int32_t b, double radius, double from, double sweep) {
        g.arcs.push_back({o, radius, from, sweep});
        g.walls.push_back({a, b, std::int32_t(g.arcs.size()) - 1, at(radius, from), at(radius, from + sweep)});
    };
    for (std::int32_t k = 1; k <= rings; ++k) {
        const std::int32_t count = counts[std::size_t(k)], ratio = count / counts[std::size_t(k) - 1];
        const double sweep = 360.0 / count, inner = k * h, outer = inner + h;
        for (std::int32_t j = 0; j < count; ++j) {
            const std::int32_t c = first[std::size_t(k)] + j;
            const double from = -90 + j * sweep;
            g.centre.push_back(at(inner + h / 2, from + sweep / 2));
            g.ring.push_back(k);
            // The chord across the cell's middle, or its depth when that is less.
            g.inscribed.push_back(std::min(h, 2 * (inner + h / 2) * std::sin(std::numbers::pi / count)));
            g.outlineStart.push_back(std::int32_t(g.outline.size()));
            sampleArc(inner, from, sweep);
            sampleArc(outer, from + sweep, -sweep);

            innerWall[std::size_t(c)] = g.WallCount();
            addArc(c, first[std::size_t(k) - 1] + j / ratio, inner, from, sweep);
            clockwiseWall[std::size_t(c)] = g.WallCount();
            g.walls.push_back(
                {c, first[std::size_t(k)] + (j + 1) % count, -1, at(inner, from + sweep), at(outer, from + sweep)});
            if (k == rings) {
                if (j == 0) g.entranceWall = g.WallCount();
                addArc(c, -1, outer, from, sweep);
            }
        }
    }
    g.outlineStart.push_back(std::int32_t(g.outline.size()));

    g.linkStart.reserve(std::size_t(n) + 1);
    g.links.reserve(4 * std::size_t(n));
    for (std::int32_t k = 0; k <= rings; ++k) {
        const std::int32_t count = counts[std::size_t(k)];
        for (std::int32_t j = 0; j < count; ++j) {
            const std::int32_t c = first[std::size_t(k)] + j;
            g.linkStart.push_back(std::int32_t(g.links.size()));
            if (k < rings) {
                const std::int32_t out = counts[std::size_t(k) + 1] / count;
                for (std::int32_t i = 0; i < out; ++i) {
                    const std::int32_t child = first[std::size_t(k) + 1] + j * out + i;
                    g.links.push_back({child, innerWall[std::size_t(child)], RingOut});
                }
            }
            if (k == 0) continue;
            const std::int32_t parent = first[std::size_t(k) - 1] + j / (count / counts[std::size_t(k) - 1]);
            g.links.push_back({parent, innerWall[std::size_t(c)], RingIn});
            const std::int32_t cw = first[std::size_t(k)] + (j + 1) % count;
            const std::int32_t ccw = first[std::size_t(k)] + (j + count - 1) % count;
            g.links.push_back({cw, clockwiseWall[std::size_t(c)], RingClockwise});
            g.links.push_back({ccw, clockwiseWall[std::size_t(ccw)], RingCounterClockwise});
        }
    }
    g.linkStart.push_back(std::int32_t(g.links.size()));

    g.entrance = first[std::size_t(rings)];
    g.exit = 0;
    g.exitWall = -1;
    g.entranceDirection = RingOut;
    return g;
}

}  // namespace pelorin
