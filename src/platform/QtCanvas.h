#pragma once
#include <memory>

#include <QPainter>

#include "StatefulCanvas.h"

namespace pelorin {

// The drawing surface over a QPainter: the window, a QImage, a printer page, an SVG or a
// PDF file alike. The painter must be active for the canvas's lifetime; the canvas sets
// its pen, brush and font as it goes.
//
// What the canvas makes of the operations:
// - Lines have square caps: a segment covers a band of the pen's width centred on it and
//   reaching half the width beyond each end, so walls close their corners. Width 0 is the
//   device's thinnest (cosmetic) line, one pixel on screen. A segment of zero length
//   draws nothing. A polyline is its segments.
// - Rectangle: the four edges drawn as segments with the pen, the inside (right and
//   bottom edges excluded) filled with a solid brush.
// - Text: (x, y) is the top-left corner, the baseline lies at y + ascent. With a solid
//   brush the text's box is first filled with the brush colour. Font names and heights:
//   see FontCatalog.h; a height of 0 is an empty font that draws and measures nothing.
// - Operations wholly outside the device (plus the pen's reach) are skipped, and what is
//   drawn is cut to the device first, in 64 bits, so any int32 coordinate is safe.
// - Arcs are true arcs with flat caps (a PDF or a printer gets curves). One far larger
//   than the device is drawn as the straight pieces of TCanvas::Arc instead, each cut to
//   the device, since stroking it whole costs in proportion to its size.
// - Axis-parallel segments are drawn as the filled rectangles they cover (exact and far
//   cheaper than stroking). On raster devices letters are copied from pre-rendered glyph
//   images and the thinnest pen is one pixel; vector devices (SVG, PDF, a printer) get
//   real text and cosmetic lines.
class QtCanvas : public StatefulCanvas {
public:
    explicit QtCanvas(QPainter& painter);
    ~QtCanvas() override;

    void Polyline(std::span<const CanvasPoint> points) override;
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

    // Draws whatever the canvas still holds back (batched lines), so that others may paint
    // on the painter before the canvas goes on. The destructor flushes.
    void Flush();

    // Turns the glyph images off, so that tests can compare them with plain text drawing.
    void SetGlyphImages(bool enabled);

protected:
    CanvasState& State() override;
    const CanvasState& State() const override;
    void DrawSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                 double sweepDegrees) override;
    void FontChanged() override;
    void FontColorChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace pelorin
