// The solution line of every shape as QtCanvas paints it never meets a wall: every pixel
// of the line, drawn alone, is white in the picture of the walls alone.
#include <gtest/gtest.h>

#include "ImageProbe.h"
#include "QtCanvas.h"
#include "ShapeSettingsFor.h"
#include "render.h"

using namespace pelorin;
using namespace shape_test;
using namespace pelorin::test;

TEST(ShapeSolution, NoWallCrossesTheSolutionLine) {
    const struct {
        const char* name;
        MazeSettings settings;
    } cases[] = {
        {"circle", Circle(6)},
        {"hexagon", Polygon(ShapeKind::Hexagon, 4)},
        {"hexagons", Polygon(ShapeKind::Hexagon, 7, 5)},
        {"triangle", Polygon(ShapeKind::Triangle, 6)},
        {"triangles", Polygon(ShapeKind::Triangle, 9, 4)},
        {"mask", MaskWithHole(9, 9)},
    };
    const std::int32_t scale = 2;
    for (const auto& [name, s] : cases)
        for (const std::int32_t number : {1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << name << ", maze " << number);
            const GeneratedMaze m = Generate(s, {}, number);
            const int w = scale * s.PictureWidthUnits(), h = scale * s.PictureHeightUnits();
            const QImage walls = Drawn(w, h, [&](QtCanvas& cv) { DrawGridWalls({s, m, 0, 0}, cv, scale); });
            const QImage line = Drawn(w, h, [&](QtCanvas& cv) { DrawGridSolution({s, m, 0, 0}, cv, scale); });
            std::int64_t onLine = 0, crossed = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    if (Px(line, x, y) == kWhite) continue;
                    ++onLine;
                    crossed += Px(walls, x, y) != kWhite;
                }
            EXPECT_GT(onLine, 0);
            EXPECT_EQ(crossed, 0);
            // The line itself does cross the walls of a picture where they are all closed.
            GeneratedMaze closed = m;
            std::fill(closed.Open.begin(), closed.Open.end(), std::uint8_t(0));
            const QImage allWalls = Drawn(w, h, [&](QtCanvas& cv) { DrawGridWalls({s, closed, 0, 0}, cv, scale); });
            std::int64_t blocked = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) blocked += Px(line, x, y) != kWhite && Px(allWalls, x, y) != kWhite;
            EXPECT_GT(blocked, 0);
        }
}
