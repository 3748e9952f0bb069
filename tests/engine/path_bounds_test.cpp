// The range of solution path lengths a grid allows, against every simple path between the
// corners of small grids (each simple path is the solution of some spanning tree).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "PathBounds.h"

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
