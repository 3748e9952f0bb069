#include "QtCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include <QPaintEngine>

#include "CanvasColor.h"
#include "FontCatalog.h"
#include "GlyphCache.h"
#include "SurfaceGeometry.h"
#include "SurfaceRectangle.h"

namespace pelorin {

namespace {

// Pens wider than this are drawn this wide on slanted lines and arcs; no layer draws one.
constexpr std::int64_t kMaxSlantedPen = std::int64_t(1) << 16;
// Arcs whose radius is more than this many times the device's larger side are drawn as
// straight pieces.
constexpr std::int64_t kMaxTrueArcSides = 8;

}  // namespace

const CanvasLook& StandardLook() {
    static const CanvasLook standard;
    return standard;
}

std::int32_t CanvasLook::Pen(std::int32_t width) const {
    if (!thickPens) return width;
    const std::int64_t doubled = 2 * std::int64_t(std::max<std::int32_t>(width, 1));
    return std::max(width, std::int32_t(std::min<std::int64_t>(doubled, thickPenLimit)));
}

struct QtCanvas::Impl : CanvasState {
    Impl(QPainter& p, const CanvasLook& l) : painter(p), look(l), view(VisibleArea(p)) {
        const QPaintEngine* engine = p.paintEngine();
        raster = engine && engine->type() == QPaintEngine::Raster;
        const QTransform& t = p.worldTransform();
        const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                                 t.dy() == std::floor(t.dy());
        glyphImages = raster && wholePixels && p.device() && p.device()->devicePixelRatioF() == 1.0;
    }

    QPainter& painter;
    const CanvasLook look;
    Box64 view;
    bool raster = false;
    bool glyphImages = false;

    FontCatalog fonts;
    ResolvedFont* font = nullptr;                // null after a font change
    std::shared_ptr<GlyphTable> glyphs;          // null after a font or colour change

    // Drawing held back on vector devices so that runs of one colour reach Qt in one call
    // (one group in an SVG file): filled boxes, or thinnest-pen lines. Only one kind and colour at a time, so the
    // order in which colours overlap is kept.
    enum class Pending { Nothing, Boxes, CosmeticLines };
    Pending pending = Pending::Nothing;
    Color pendingColor = Color::Black;
    std::vector<QRect> boxes;
    std::vector<QLine> cosmeticLines;

    // A new name, height or weight: the resolved font and its glyph images go.
    void FontChanged() {
        font = nullptr;
        glyphs.reset();
    }

    ResolvedFont& Font() {
        if (!font) font = &fonts.Get(fontName, fontHeight, fontBold);
        return *font;
    }

    void Flush() {
        if (pending == Pending::Boxes) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(look[pendingColor]);
            painter.drawRects(boxes.data(), int(boxes.size()));
            boxes.clear();
        } else if (pending == Pending::CosmeticLines) {
            QPen pen(look[pendingColor], 0);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLines(cosmeticLines.data(), int(cosmeticLines.size()));
            cosmeticLines.clear();
        }
        pending = Pending::Nothing;
    }

    // The last few boxes filled in one colour with nothing else drawn since. Filling one
    // of them again changes no pixel, and the squares of the box style draw every inner
    // border twice, the second time a few edges later.
    std::array<QRect, 4> recent;
    std::size_t recentNext = 0;
    Color recentColor = Color::Black;

    bool RecentlyFilled(const QRect& rect, Color color) {
        if (color != recentColor) {
            ForgetRecent();
            recentColor = color;
        }
        for (const QRect& r : recent)
            if (r == rect) return true;
        recent[recentNext] = rect;
        recentNext = (recentNext + 1) % recent.size();
        return false;
    }
    void ForgetRecent() { recent.fill(QRect()); }

    void Hold(Pending kind, Color color) {
        if (pending != kind || pendingColor != color) Flush();
        pending = kind;
        pendingColor = color;
    }

    void Fill(const Box64& box, Color color) {
        const Box64 visible = box.Intersected(view);
        if (visible.Empty()) return;
        if (raster) {  // nothing is cheaper on a raster device, however the colours alternate
            const QRect rect = visible.ToQRect();
            if (RecentlyFilled(rect, color)) return;
            painter.fillRect(rect, look[color]);
            return;
        }
        Hold(Pending::Boxes, color);
        boxes.push_back(visible.ToQRect());
    }

    void Segment(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        if (x1 == x2 && y1 == y2) return;
        const std::int64_t width = std::max<std::int32_t>(penWidth, 0);
        if (x1 == x2 || y1 == y2) {
            if (width == 0 && !raster) {
                const Box64 reach = AxisSegmentBox(x1, y1, x2, y2, 1);
                if (!reach.Intersects(view)) return;
                const auto cx = [&](std::int64_t v) { return int(std::clamp(v, view.left, view.right)); };
                const auto cy = [&](std::int64_t v) { return int(std::clamp(v, view.top, view.bottom)); };
                Hold(Pending::CosmeticLines, penColor);
                cosmeticLines.emplace_back(cx(x1), cy(y1), cx(x2), cy(y2));
                return;
            }
            Fill(AxisSegmentBox(x1, y1, x2, y2, width), penColor);
            return;
        }
        const std::int64_t drawn = std::min(width, kMaxSlantedPen);
        const auto clipped = ClipSegment(double(x1), double(y1), double(x2), double(y2), view.Expanded(drawn + 2));
        if (!clipped) return;
        Flush();
        ForgetRecent();
        QPen pen(look[penColor], qreal(drawn));
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawLine(*clipped);
    }

    // The box around an arc: its ends and the points due east, south, west and north of
    // the centre that it passes (a ring's many short arcs are mostly out of view).
    static Box64 ArcBox(std::int64_t cx, std::int64_t cy, std::int64_t r, double startDegrees, double sweepDegrees) {
        if (std::abs(sweepDegrees) >= 360) return {cx - r, cy - r, cx + r + 1, cy + r + 1};
        const double from = std::min(startDegrees, startDegrees + sweepDegrees);
        const double to = std::max(startDegrees, startDegrees + sweepDegrees);
        double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
        const auto take = [&](double degrees) {
            const double a = degrees * std::numbers::pi / 180;
            const double x = double(cx) + double(r) * std::cos(a), y = double(cy) + double(r) * std::sin(a);
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        };
        take(from);
        take(to);
        for (double d = std::ceil(from / 90) * 90; d < to; d += 90) take(d);
        return {std::int64_t(std::floor(left)), std::int64_t(std::floor(top)), std::int64_t(std::ceil(right)) + 1,
                std::int64_t(std::ceil(bottom)) + 1};
    }

    void Arc(std::int64_t cx, std::int64_t cy, std::int64_t radius, double startDegrees, double sweepDegrees) {
        const std::int64_t width = std::max<std::int32_t>(penWidth, 0);
        const std::int64_t r = std::abs(radius);
        if (r == 0 || sweepDegrees == 0) return;
        if (!ArcBox(cx, cy, r, startDegrees, sweepDegrees).Expanded(std::min(width, kMaxSlantedPen) + 2).Intersects(view))
            return;
        const std::int64_t viewSide = std::max(view.right - view.left, view.bottom - view.top);
        if (r > kMaxTrueArcSides * viewSide) {
            const auto pieces = ArcPieces(std::int32_t(radius), sweepDegrees);
            CanvasPoint from = ArcPoint(std::int32_t(cx), std::int32_t(cy), std::int32_t(radius), startDegrees);
            for (std::int32_t i = 1; i <= pieces; ++i) {
                const CanvasPoint to = ArcPoint(std::int32_t(cx), std::int32_t(cy), std::int32_t(radius),
                                                startDegrees + sweepDegrees * i / pieces);
                Segment(from.x, from.y, to.x, to.y);
                from = to;
            }
            return;
        }
        Flush();
        ForgetRecent();
        QPen pen(ToQColor(penColor), qreal(std::min(width, kMaxSlantedPen)));
        pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        // Qt counts sixteenths of a degree, counter-clockwise on the screen.
        painter.drawArc(QRectF(qreal(cx - r), qreal(cy - r), qreal(2 * r), qreal(2 * r)),
                        int(std::lround(-startDegrees * 16)), int(std::lround(-sweepDegrees * 16)));
    }
};

QtCanvas::QtCanvas(QPainter& painter, const CanvasLook& look) : d(std::make_unique<Impl>(painter, look)) {}

void QtCanvas::SetPenWidth(std::int32_t width) { StatefulCanvas::SetPenWidth(d->look.Pen(width)); }

QtCanvas::~QtCanvas() { Flush(); }

void QtCanvas::Flush() {
    d->Flush();
    d->ForgetRecent();  // others may paint over it before the canvas draws again
}

void QtCanvas::SetGlyphImages(bool enabled) {
    d->glyphImages = enabled && d->raster;
    d->glyphs.reset();
}

CanvasState& QtCanvas::State() { return *d; }

const CanvasState& QtCanvas::State() const { return *d; }

void QtCanvas::DrawSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    d->Segment(x1, y1, x2, y2);
}

void QtCanvas::DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                       double sweepDegrees) {
    d->Arc(cx, cy, radius, startDegrees, sweepDegrees);
}

void QtCanvas::FontChanged() { d->FontChanged(); }

void QtCanvas::FontColorChanged() { d->glyphs.reset(); }

void QtCanvas::Polyline(std::span<const CanvasPoint> points) {
    if (points.empty()) return;
    // One test for the whole figure, since most squares of a large maze lie off the device.
    std::int64_t left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const CanvasPoint& p : points) {
        left = std::min<std::int64_t>(left, p.x);
        right = std::max<std::int64_t>(right, p.x);
        top = std::min<std::int64_t>(top, p.y);
        bottom = std::max<std::int64_t>(bottom, p.y);
    }
    const std::int64_t reach = std::max<std::int64_t>(d->penWidth, 1);
    if (!Box64{left, top, right + 1, bottom + 1}.Expanded(reach).Intersects(d->view)) return;
    for (std::size_t i = 1; i < points.size(); ++i)
        d->Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void QtCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    DrawRectangleOn(*d, left, top, right, bottom, d->penWidth > 0 || d->raster);
}

void QtCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view text) {
    if (text.empty() || d->fontHeight == 0) return;
    if (!TextReach(x, y, text.size(), d->fontHeight).Intersects(d->view)) return;
    ResolvedFont& font = d->Font();
    if (d->brushStyle == BrushStyle::Solid)
        d->Fill({x, y, std::int64_t(x) + TextWidth(text), std::int64_t(y) + font.height}, d->brushColor);
    d->Flush();
    d->ForgetRecent();
    if (text.size() == 1 && d->glyphImages && font.pixelSize <= GlyphCache::kMaxCachedPixels) {
        if (!d->glyphs) d->glyphs = GlyphCache::TableFor(d->fontName, font, d->fontBold, d->look[d->fontColor]);
        const Glyph& glyph = d->glyphs->Get(static_cast<unsigned char>(text[0]));
        if (!glyph.image.isNull()) d->painter.drawImage(QPoint(x, y) + glyph.offset, glyph.image);
        return;
    }
    d->painter.setFont(font.font);
    d->painter.setPen(d->look[d->fontColor]);
    d->painter.drawText(QPoint(x, y + font.ascent), QString::fromLatin1(text.data(), qsizetype(text.size())));
}

std::int32_t QtCanvas::TextWidth(std::string_view text) {
    if (d->fontHeight == 0) return 0;
    return d->Font().Width(text);
}

std::int32_t QtCanvas::TextHeight(std::string_view) {
    if (d->fontHeight == 0) return 0;
    return d->Font().height;
}

}  // namespace pelorin
