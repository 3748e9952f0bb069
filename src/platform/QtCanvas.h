#pragma once
#include <QPainter>

#include "Canvas.h"

namespace pelorin {

// The drawing surface over a QPainter: the window, a QImage, a printer page, an SVG or a
// PDF file alike. The painter must be active for the canvas's lifetime.
class QtCanvas : public TCanvas {
public:
    explicit QtCanvas(QPainter& painter);
    ~QtCanvas() override;

    void SetPenWidth(std::int32_t width) override;
    std::int32_t PenWidth() const override;
    void SetPenColor(Color color) override;
    void SetBrushColor(Color color) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetFontName(const std::string& name) override;
    void SetFontHeight(std::int32_t height) override;
    void SetFontBold(bool bold) override;
    void SetFontColor(Color color) override;
    void MoveTo(std::int32_t x, std::int32_t y) override;
    void LineTo(std::int32_t x, std::int32_t y) override;
    void Polyline(std::span<const CanvasPoint> points) override;
    void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

    // Draws whatever the canvas still holds back (batched lines, cached glyphs).
    void Flush();

private:
    struct Impl;
    Impl* d;
};

}  // namespace pelorin
