#pragma once
#include <cstdint>
#include <string>

#include "Canvas.h"

namespace pelorin {

// What a drawing surface keeps between operations, as the layers set it: the pen, the
// brush, the font and the current point, from the values a new surface starts with.
struct CanvasState {
    std::int32_t penWidth = 1;
    Color penColor = Color::Black;
    Color brushColor = Color::White;
    BrushStyle brushStyle = BrushStyle::Solid;
    std::int32_t curX = 0, curY = 0;
    std::string fontName = "MS Sans Serif";
    std::int32_t fontHeight = -11;
    bool fontBold = false;
    Color fontColor = Color::Black;
};

// A surface that draws from a CanvasState of its own: the settings and the current point
// follow the rules every surface shares (a brush colour also makes the brush solid; a
// line runs from the current point), and the surface is told what it must act on.
class StatefulCanvas : public TCanvas {
public:
    void SetPenWidth(std::int32_t width) override { State().penWidth = width; }
    std::int32_t PenWidth() const override { return State().penWidth; }
    void SetPenColor(Color color) override { State().penColor = color; }
    void SetBrushColor(Color color) override {
        State().brushColor = color;
        State().brushStyle = BrushStyle::Solid;
    }
    void SetBrushStyle(BrushStyle style) override { State().brushStyle = style; }
    void SetFontName(const std::string& name) override {
        if (name == State().fontName) return;
        State().fontName = name;
        FontChanged();
    }
    void SetFontHeight(std::int32_t height) override {
        if (height == State().fontHeight) return;
        State().fontHeight = height;
        FontChanged();
    }
    void SetFontBold(bool bold) override {
        if (bold == State().fontBold) return;
        State().fontBold = bold;
        FontChanged();
    }
    void SetFontColor(Color color) override {
        if (color == State().fontColor) return;
        State().fontColor = color;
        FontColorChanged();
    }
    void MoveTo(std::int32_t x, std::int32_t y) override {
        State().curX = x;
        State().curY = y;
    }
    void LineTo(std::int32_t x, std::int32_t y) override {
        CanvasState& s = State();
        DrawSegment(s.curX, s.curY, x, y);
        s.curX = x;
        s.curY = y;
    }
    void Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
             double sweepDegrees) override {
        DrawArc(cx, cy, radius, startDegrees, sweepDegrees);
        const CanvasPoint end = ArcPoint(cx, cy, radius, startDegrees + sweepDegrees);
        State().curX = end.x;
        State().curY = end.y;
    }

protected:
    virtual CanvasState& State() = 0;
    virtual const CanvasState& State() const = 0;
    // A segment with the current pen, from one end to the other.
    virtual void DrawSegment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) = 0;
    // An arc with the current pen (see TCanvas::Arc); the current point is set after it.
    virtual void DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                         double sweepDegrees) = 0;
    // The font's name, height or weight changed; its colour changed.
    virtual void FontChanged() {}
    virtual void FontColorChanged() {}
};

}  // namespace pelorin
