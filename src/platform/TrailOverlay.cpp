#include "TrailOverlay.h"

#include <algorithm>
#include <cmath>

#include <QPolygon>

#include <QPainter>

#include "GridGeometry.h"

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

std::int64_t GridMarkerDiameter(const CellGrid& grid, std::int32_t scale, std::int32_t cell) {
    return std::max<std::int64_t>(2, std::llround(double(scale) * grid.inscribed[std::size_t(cell)] * 3 / 5));
}

QPolygon CellPolygon(const CellGrid& grid, const GridPixels& px, std::int32_t cell) {
    QPolygon polygon;
    for (const GridPoint& p : grid.Outline(cell)) {
        const CanvasPoint at = px.At(p);
        polygon << QPoint(at.x, at.y);
    }
    return polygon;
}

void FillGridCell(QPainter& painter, const CellGrid& grid, const GridPixels& px, std::int32_t cell, const Box64& view,
                  const QColor& colour) {
    const QPolygon polygon = CellPolygon(grid, px, cell);
    const QRect bounds = polygon.boundingRect();
    if (!Box64{bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1}.Intersects(view)) return;
    painter.setBrush(colour);
    painter.drawPolygon(polygon);
}

void DrawDisc(QPainter& painter, CanvasPoint centre, std::int64_t d, const Box64& view, const QColor& colour) {
    const Box64 box{std::int64_t(centre.x) - d / 2, std::int64_t(centre.y) - d / 2, std::int64_t(centre.x) - d / 2 + d,
                    std::int64_t(centre.y) - d / 2 + d};
    if (!box.Intersects(view)) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(double(box.left), double(box.top), double(d), double(d)));
    painter.setRenderHint(QPainter::Antialiasing, false);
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

void DrawGridTrailOverlay(QPainter& painter, const LayerInput& in, std::int32_t scale, const GridWalk& walk,
                          std::optional<GridSide> hint) {
    const CellGrid* grid = walk.Grid();
    if (!grid || !in.maze.Grid || walk.Trail().empty() ||
        !(in.maze.Grid.get() == grid || in.maze.Grid->key == grid->key))
        return;
    const GridPixels px(in, scale);
    const Box64 view = VisibleArea(painter);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (std::int32_t c = 0; c < grid->CellCount(); ++c)
        if (walk.WasLeftBehind(c)) FillGridCell(painter, *grid, px, c, view, LeftBehindTint());
    const std::int32_t marker = walk.Marker();
    if (hint && hint->cell >= 0) FillGridCell(painter, *grid, px, hint->cell, view, HintColour());
    if (hint && hint->kind == GridSide::Exit && grid->exitWall >= 0) {
        // The place just outside the exit: the marker's centre mirrored in the wall's middle.
        const GridPoint mid = WallMiddle(*grid, grid->walls[std::size_t(grid->exitWall)]);
        const GridPoint c = grid->centre[std::size_t(marker)];
        DrawDisc(painter, px.At({2 * mid.x - c.x, 2 * mid.y - c.y}), GridMarkerDiameter(*grid, scale, marker), view,
                 HintColour());
    }
    QPen pen(TrailColour());
    pen.setWidth(int(std::max<std::int64_t>(1, std::llround(double(scale) * grid->inscribed[std::size_t(marker)] / 12))));
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const std::vector<std::int32_t>& trail = walk.Trail();
    for (std::size_t i = 1; i < trail.size(); ++i) {
        const CanvasPoint a = px.At(grid->centre[std::size_t(trail[i - 1])]);
        const CanvasPoint b = px.At(grid->centre[std::size_t(trail[i])]);
        if (const auto piece = ClipSegment(a.x, a.y, b.x, b.y, view)) painter.drawLine(*piece);
    }
    painter.setPen(Qt::NoPen);
    DrawDisc(painter, px.At(grid->centre[std::size_t(marker)]), GridMarkerDiameter(*grid, scale, marker), view,
             TrailColour());
    painter.restore();
}

Box64 GridMarkerBox(const CellGrid& grid, std::int32_t scale, std::int64_t ox, std::int64_t oy, std::int32_t cell) {
    const std::int64_t d = GridMarkerDiameter(grid, scale, cell);
    const GridPoint c = grid.centre[std::size_t(cell)];
    const std::int64_t left = std::llround(double(scale) * c.x) + ox - d / 2;
    const std::int64_t top = std::llround(double(scale) * c.y) + oy - d / 2;
    return {left, top, left + d, top + d};
}

Box64 GridCellBox(const CellGrid& grid, std::int32_t scale, std::int64_t ox, std::int64_t oy, std::int32_t cell) {
    Box64 box{INT64_MAX, INT64_MAX, INT64_MIN, INT64_MIN};
    for (const GridPoint& p : grid.Outline(cell)) {
        const std::int64_t x = std::llround(double(scale) * p.x) + ox, y = std::llround(double(scale) * p.y) + oy;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
    return box;
}

}  // namespace pelorin
