// Where cells lie on the surface, read back from a point: the inverse of the corners.
#include <gtest/gtest.h>

#include <climits>

#include "CellGeometry.h"
#include "MazeSettings.h"

using namespace pelorin;

namespace {

struct Probe {
    std::int32_t offset;
    std::int32_t point;
    std::int64_t cell;
};
void PrintTo(const Probe& p, std::ostream* os) { *os << "offset " << p.offset << " point " << p.point; }

class CellAt : public ::testing::TestWithParam<Probe> {};

}  // namespace

// Scale 2, borders of 23 and cells of 36 units: the cells start at 46 + offset, 72 apart.
TEST_P(CellAt, ColumnAndRowHoldThePoint) {
    const Probe p = GetParam();
    const MazeSettings settings = DefaultSettings();
    const GeneratedMaze maze;
    const CellGeometry g(LayerInput{settings, maze, p.offset, p.offset}, 2);
    EXPECT_EQ(g.ColumnAt(p.point), p.cell);
    EXPECT_EQ(g.RowAt(p.point), p.cell);
    if (p.cell >= 0 && p.cell < INT_MAX / 72) {  // and the cell found has the point inside
        EXPECT_LE(Sub32(g.X(std::int32_t(p.cell)), p.point), 0);
        EXPECT_GT(Sub32(Add32(g.X(std::int32_t(p.cell)), g.CW), p.point), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(CellGeometry, CellAt,
                         ::testing::Values(Probe{0, 46, 0}, Probe{0, 117, 0}, Probe{0, 118, 1}, Probe{0, 45, -1},
                                           Probe{0, 0, -1}, Probe{0, -27, -2}, Probe{-100, 18, 1},
                                           // The picture wrapped past the largest coordinate.
                                           Probe{INT_MAX - 40, INT_MIN + 5 + 3 * 72, 3},
                                           Probe{INT_MAX - 40, INT_MIN + 4, -1}));
