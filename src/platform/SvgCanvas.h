#pragma once
#include <memory>
#include <string_view>

#include <QByteArray>
#include <QIODevice>

#include "StatefulCanvas.h"

namespace pelorin {

// A drawing surface that writes a compact SVG document of a picture `width` x `height`
// pixels on white, laid out so that an SVG renderer reproduces the pixels QtCanvas draws
// on an image of that size (see QtCanvas.h for what the operations make):
// - every axis-parallel segment, rectangle and text background is the box of whole
//   pixels QtCanvas fills (AxisSegmentBox), cut to the picture. Boxes of one colour are
//   gathered into one run, moving a box ahead of later drawing only where it overlaps
//   nothing drawn in between; touching and repeated boxes are merged, and each box is
//   written as a butt-ended stroke along its middle, as wide as the box is thick, so its
//   edges stay on whole pixels (one <path> per colour run and thickness);
// - slanted segments are stroked lines with square caps, as QtCanvas strokes them, and
//   arcs SVG arcs with flat caps;
// - letters are <text> elements placed exactly where the image has them (baseline at
//   y + ascent, advances from the same font), in a style per font and colour declared
//   once. Characters the font has no glyph for (control characters) show in the image
//   as the font's empty box; XML cannot carry most of them, so the document draws that
//   box's outline instead. Characters the image shows nothing for are left out.
// Nothing of the picture is written until the document is asked for, so the title may be
// set after drawing.
class SvgCanvas : public StatefulCanvas {
public:
    SvgCanvas(std::int32_t width, std::int32_t height);
    ~SvgCanvas() override;

    // Single-byte (Latin-1) text; characters XML cannot carry are left out.
    void SetTitle(std::string_view title);

    // The whole document, UTF-8.
    QByteArray Document() const;
    // Writes the document to an open device; false when any write falls short (the
    // device's errorString() then says why), so that a caller never keeps a cut file.
    bool WriteTo(QIODevice& device) const;

    void Polyline(std::span<const CanvasPoint> points) override;
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

protected:
    CanvasState& State() override;
    const CanvasState& State() const override;
    void DrawSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) override;
    void DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                 double sweepDegrees) override;
    void FontChanged() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

}  // namespace pelorin
