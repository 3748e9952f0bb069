// The walk drawn over the maze: marker, trail line and the tint of cells left behind, on
// images, and nothing drawn where nothing reaches the image.
#include <gtest/gtest.h>

#include <climits>

#include "ImageProbe.h"
#include "MazeSettings.h"
#include "TrailOverlay.h"

using namespace pelorin;
using namespace pelorin::test;

namespace {

// A maze of 3 x 2 cells with every passage open, its walk moved right, right, down, left
// and back right: the trail (0,0) (1,0) (2,0) (2,1), the cell (1,1) left behind.
struct OpenMaze {
    MazeSettings settings = DefaultSettings();
    GeneratedMaze maze;
    MazeWalk walk{3, 2};

    OpenMaze() {
        settings.W = maze.W = 3;
        settings.H = maze.H = 2;
        maze.Walls.assign(2, std::vector<WallCell>(3, WallCell{1, 1}));
        for (Direction d : {East, East, South, West, East}) EXPECT_TRUE(walk.Step(maze.Walls, d));
    }
    QImage Draw(std::int32_t scale, std::int32_t offsetX = 0, std::int32_t offsetY = 0, int w = 300, int h = 200) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DrawTrailOverlay(painter, Input(offsetX, offsetY), scale, walk);
        return image;
    }
    LayerInput Input(std::int32_t offsetX = 0, std::int32_t offsetY = 0) const {
        return {settings, maze, offsetX, offsetY};
    }
};

const QRgb kTrail = TrailColour().rgb() & 0xFFFFFFu;

}  // namespace

TEST(TrailOverlay, MarkerLineAndTintWhereTheCellsAre) {
    OpenMaze m;
    const QImage image = m.Draw(2);
    const CellGeometry g(m.Input(), 2);
    EXPECT_EQ(Px(image, g.CentreX(2), g.CentreY(1)), kTrail);  // the marker
    // The marker is in the cell the walk reached, beside the (vertical) last piece of the
    // line; the start cell, beside its (horizontal) piece, has none.
    EXPECT_EQ(Px(image, g.CentreX(2) + g.CW / 5, g.CentreY(1)), kTrail);
    EXPECT_EQ(Px(image, g.CentreX(0), g.CentreY(0) + g.CH / 5), kWhite);
    const MazeWalk& w = m.walk;
    ASSERT_EQ(w.Trail().size(), 4u);
    // The line, halfway between the centres of each pair of trail cells.
    for (std::size_t i = 1; i < w.Trail().size(); ++i) {
        const WalkCell a = w.Trail()[i - 1], b = w.Trail()[i];
        EXPECT_EQ(Px(image, (g.CentreX(a.X) + g.CentreX(b.X)) / 2, (g.CentreY(a.Y) + g.CentreY(b.Y)) / 2), kTrail) << i;
    }
    // The cell left behind is tinted all over, the cell never visited is not touched.
    const QColor tint = image.pixelColor(g.X(1) + 2, g.Y(1) + 2);
    EXPECT_EQ(tint, image.pixelColor(g.X(1) + g.CW - 1, g.Y(1) + g.CH - 1));
    EXPECT_EQ(tint.blue(), 255);
    EXPECT_EQ(tint.red(), tint.green());
    EXPECT_GT(tint.red(), 180);
    EXPECT_LT(tint.red(), 240);
    EXPECT_EQ(Px(image, g.X(0) + 2, g.Y(1) + 2), kWhite);
    // Nothing beyond the maze's cells but the marker's and line's reach.
    EXPECT_EQ(Ink(image), Ink(image).intersected(QRect(g.X(0), g.Y(0), 3 * g.CW, 2 * g.CH)));
}

TEST(TrailOverlay, MarkerBoxIsCentredAndThreeFifthsOfTheCell) {
    OpenMaze m;
    const CellGeometry g(m.Input(7, -3), 2);
    const Box64 box = MarkerBox(g, {2, 1});
    EXPECT_EQ(box.right - box.left, g.CW * 3 / 5);
    EXPECT_EQ(box.bottom - box.top, box.right - box.left);
    EXPECT_EQ((box.left + box.right) / 2, g.CentreX(2));
    EXPECT_EQ((box.top + box.bottom) / 2, g.CentreY(1));
    m.settings.WI = m.settings.HI = 1;  // the smallest cells still show a marker
    const Box64 tiny = MarkerBox(CellGeometry(m.Input(), 1), {0, 0});
    EXPECT_EQ(tiny.right - tiny.left, 2);
}

TEST(TrailOverlay, AWalkOfAnotherMazeDrawsNothing) {
    OpenMaze m;
    m.walk.Reset(4, 2);
    EXPECT_TRUE(Ink(m.Draw(1)).isNull());
}

// Offsets anywhere in 32 bits: what lies off the image is not drawn, and what straddles
// its edge is cut there.
TEST(TrailOverlay, AnyOffsetsAreSafe) {
    OpenMaze m;
    for (std::int32_t offset : {INT_MAX, INT_MIN, INT_MAX - 40, INT_MIN + 40})
        EXPECT_TRUE(Ink(m.Draw(100, offset, offset)).isNull()) << offset;
    const CellGeometry g(m.Input(), 100);
    // The marker's cell straddles the image's top-left corner.
    const QImage cut = m.Draw(100, -g.CentreX(2), -g.CentreY(1));
    EXPECT_EQ(Px(cut, 0, 0), kTrail);
}
