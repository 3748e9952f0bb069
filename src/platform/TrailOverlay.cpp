#include "TrailOverlay.h"

#include <algorithm>

#include <QPainter>

namespace pelorin {

namespace {

// Three fifths of the cell, so that the walls around the marker stay clear.
std::int64_t MarkerDiameter(const CellGeometry& g) {
    return std::max<std::int64_t>(2, std::int64_t(std::min(g.CW, g.CH)) * 3 / 5);
}

// Thin enough to leave most of a letter readable beside it.
std::int64_t TrailWidth(const CellGeometry& g) { return std::max<std::int64_t>(1, std::min(g.CW, g.CH) / 12); }

void FillCell(QPainter& painter, const CellGeometry& g, WalkCell c, const Box64& view, const QColor& colour) {
    const std::int64_t x = g.X(c.X), y = g.Y(c.Y);
    const Box64 cell = Box64{x, y, x + g.CW, y + g.CH}.Intersected(view);
    if (!cell.Empty()) painter.fillRect(cell.ToQRect(), colour);
}

void TintLeftBehind(QPainter& painter, const CellGeometry& g, const MazeWalk& walk, const Box64& view) {
    const QColor tint = LeftBehindTint();
    for (std::int32_t r = 0; r < walk.Height(); ++r)
        for (std::int32_t c = 0; c < walk.Width(); ++c)
            if (walk.WasLeftBehind({c, r})) FillCell(painter, g, {c, r}, view, tint);
}

// Consecutive cells of the trail are neighbours, so every piece is axis-parallel: drawn
// as the box it covers, with square ends that close the corners.
void DrawTrailLine(QPainter& painter, const CellGeometry& g, const MazeWalk& walk, const Box64& view) {
    const QColor colour = TrailColour();
    const std::int64_t width = TrailWidth(g);
    const std::vector<WalkCell>& trail = walk.Trail();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const Box64 piece = AxisSegmentBox(g.CentreX(trail[i - 1].X), g.CentreY(trail[i - 1].Y), g.CentreX(trail[i].X),
                                           g.CentreY(trail[i].Y), width)
                                .Intersected(view);
        if (!piece.Empty()) painter.fillRect(piece.ToQRect(), colour);
    }
}

void DrawMarker(QPainter& painter, const CellGeometry& g, WalkCell cell, const Box64& view) {
    const Box64 box = MarkerBox(g, cell);
    if (!box.Intersects(view)) return;  // so what is drawn lies near the device
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(TrailColour());
    painter.drawEllipse(
        QRectF(double(box.left), double(box.top), double(box.right - box.left), double(box.bottom - box.top)));
}

}  // namespace

QColor TrailColour() { return QColor(0, 0, 255); }

QColor LeftBehindTint() { return QColor(0, 0, 255, 40); }

QColor HintColour() { return QColor(255, 160, 0, 150); }

Box64 MarkerBox(const CellGeometry& g, WalkCell cell) {
    const std::int64_t d = MarkerDiameter(g);
    const std::int64_t left = std::int64_t(g.CentreX(cell.X)) - d / 2;
    const std::int64_t top = std::int64_t(g.CentreY(cell.Y)) - d / 2;
    return {left, top, left + d, top + d};
}

void DrawTrailOverlay(QPainter& painter, const LayerInput& in, std::int32_t scale, const MazeWalk& walk,
                      std::optional<WalkCell> hint) {
    if (walk.Width() != in.maze.W || walk.Height() != in.maze.H) return;
    const CellGeometry g(in, scale);
    const Box64 view = VisibleArea(painter);
    painter.save();
    painter.setPen(Qt::NoPen);
    TintLeftBehind(painter, g, walk, view);
    if (hint) FillCell(painter, g, *hint, view, HintColour());
    DrawTrailLine(painter, g, walk, view);
    DrawMarker(painter, g, walk.Marker(), view);
    painter.restore();
}

}  // namespace pelorin
