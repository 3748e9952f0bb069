// The range of solution path lengths a grid allows, against every simple path between the
// corners of small grids (each simple path is the solution of some spanning tree).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GridCache.h"
#include "PathBounds.h"
#include "ShapeSettingsFor.h"

using namespace pelorin;

namespace {

struct Extremes {
    int shortest = 1 << 30;
    int longest = 0;
};

void Walk(int w, int h, int x, int y, int cells, std::vector<bool>& seen, Extremes& out) {
    if (x == w - 1 && y == h - 1) {
        out.shortest = std::min(out.shortest, cells);
        out.longest = std::max(out.longest, cells);
        return;
    }
    static constexpr int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
    for (int d = 0; d < 4; ++d) {
        const int nx = x + dx[d], ny = y + dy[d];
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || seen[std::size_t(ny * w + nx)]) continue;
        seen[std::size_t(ny * w + nx)] = true;
        Walk(w, h, nx, ny, cells + 1, seen, out);
        seen[std::size_t(ny * w + nx)] = false;
    }
}

}  // namespace

TEST(PathBounds, MatchEverySimplePathBetweenTheCornersOfSmallGrids) {
    for (int w = 1; w <= 5; ++w)
        for (int h = 1; h <= 5; ++h) {
            if (w * h > 20) continue;
            std::vector<bool> seen(std::size_t(w * h), false);
            seen[0] = true;
            Extremes found;
            Walk(w, h, 0, 0, 1, seen, found);
            EXPECT_EQ(ShortestPossiblePath(w, h), found.shortest) << w << " x " << h;
            EXPECT_EQ(LongestPossiblePath(w, h), found.longest) << w << " x " << h;
        }
}

TEST(PathBounds, TheLargestGrid) {
    EXPECT_EQ(LongestPossiblePath(100, 100), 9999);
    EXPECT_EQ(LongestPossiblePath(99, 100), 9900);
    EXPECT_EQ(ShortestPossiblePath(100, 100), 199);
}

namespace {

// Every simple path from the entrance to the exit of a grid.
void WalkGrid(const CellGrid& g, std::int32_t c, int cells, std::vector<bool>& seen, Extremes& out) {
    if (c == g.exit) {
        out.shortest = std::min(out.shortest, cells);
        out.longest = std::max(out.longest, cells);
        return;
    }
    for (const GridLink& l : g.Links(c)) {
        if (seen[std::size_t(l.cell)]) continue;
        seen[std::size_t(l.cell)] = true;
        WalkGrid(g, l.cell, cells + 1, seen, out);
        seen[std::size_t(l.cell)] = false;
    }
}

}  // namespace

TEST(PathBounds, OtherShapesTheirShortestWayAndAtMostEveryCell) {
    const struct {
        const char* name;
        MazeSettings settings;
    } cases[] = {
        {"rectangle", [] { MazeSettings s = DefaultSettings(); s.W = 4; s.H = 4; return s; }()},
        {"circle", shape_test::Circle(2)},
        {"hexagon", shape_test::Polygon(ShapeKind::Hexagon, 2)},
        {"hexagons", shape_test::Polygon(ShapeKind::Hexagon, 3, 3)},
        {"triangle", shape_test::Polygon(ShapeKind::Triangle, 3)},
        {"triangles", shape_test::Polygon(ShapeKind::Triangle, 5, 2)},
        {"mask", shape_test::Masked(4, 3, "###. #.## ####")},
    };
    for (const auto& [name, s] : cases) {
        SCOPED_TRACE(name);
        const auto g = GridFor(s);
        std::vector<bool> seen(std::size_t(g->CellCount()), false);
        seen[std::size_t(g->entrance)] = true;
        Extremes found;
        WalkGrid(*g, g->entrance, 1, seen, found);
        const PathLengths bounds = PossiblePathLengths(s);
        EXPECT_EQ(bounds.shortest, found.shortest);
        EXPECT_GE(bounds.longest, found.longest);
        EXPECT_LE(bounds.longest, g->CellCount());
        if (s.Shape.Kind == ShapeKind::Rectangle) {
            EXPECT_EQ(bounds.longest, found.longest);
        }
    }
}
