#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace pelorin {

// One drawing operation as the layers issued it. Reads (pen width, text metrics) are not
// operations and are not recorded.
struct CanvasOp {
    enum class Kind : std::uint8_t {
        PenWidth, PenColor, BrushColor, BrushStyle, FontName, FontHeight, FontBold, FontColor,
        MoveTo, LineTo, Polyline, Rectangle, TextOut, Arc
    };
    Kind kind = Kind::MoveTo;
    std::int32_t v[4] = {0, 0, 0, 0};  // width, height, bold, x, y, l, t, r, b or cx, cy, radius
    double degrees[2] = {0, 0};        // an arc's start and sweep
    Color color = Color::Black;
    BrushStyle brush = BrushStyle::Solid;
    std::string text;                  // font name or text
    std::vector<CanvasPoint> points;   // polyline
};

const char* ColorName(Color color);
const char* OpName(CanvasOp::Kind kind);
// "move_to 10 20", "pen_color black", "polyline 0,0 0,36", "text_out 5 6 a",
// "arc 100 100 36 -90 22.5" (centre, radius, start and sweep in degrees) ...
std::string ToString(const CanvasOp& op);

// Records every operation and passes it on to an inner surface when there is one (which
// then also answers the pen width and text metrics). Without one it keeps the pen width
// itself and measures a character as 3/5 of the font's pixel height wide and the pixel
// height tall, which is enough for tests of the layers.
class RecordingCanvas : public TCanvas {
public:
    explicit RecordingCanvas(TCanvas* inner = nullptr) : inner_(inner) {}

    std::vector<CanvasOp> ops;
    std::vector<std::string> Lines() const;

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
    void Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees, double sweepDegrees) override;
    void TextOut(std::int32_t x, std::int32_t y, std::string_view text) override;
    std::int32_t TextWidth(std::string_view text) override;
    std::int32_t TextHeight(std::string_view text) override;

private:
    CanvasOp& Add(CanvasOp::Kind kind);
    TCanvas* inner_;
    std::int32_t penWidth_ = 1;
    std::int32_t fontHeight_ = 0;
};

}  // namespace pelorin
