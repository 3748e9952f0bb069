#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pelorin {

enum class Color : std::uint8_t { Black, White, Gray, Red };  // gray is (128, 128, 128)
enum class BrushStyle : std::uint8_t { Solid, Clear };

struct CanvasPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const CanvasPoint&) const = default;
};

// The point of the circle about (cx, cy) with the given radius at `degrees` (0 east,
// positive clockwise on the screen, where y grows downwards), to the nearest pixel, in
// wrapping 32-bit arithmetic.
CanvasPoint ArcPoint(std::int32_t cx, std::int32_t cy, std::int32_t radius, double degrees);
// How many straight pieces stay within half a pixel of an arc (1 to 4096).
std::int32_t ArcPieces(std::int32_t radius, double sweepDegrees);

// The drawing surface the layers draw on: a pen, a brush, a font and a current point.
// Coordinates are device pixels and may lie anywhere, the surface clips.
class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetPenWidth(std::int32_t width) = 0;  // 0 is the thinnest line
    virtual std::int32_t PenWidth() const = 0;
    virtual void SetPenColor(Color color) = 0;
    // Setting the brush colour also turns a clear brush solid.
    virtual void SetBrushColor(Color color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;

    virtual void SetFontName(const std::string& name) = 0;
    virtual void SetFontHeight(std::int32_t height) = 0;  // negative: character height in pixels
    virtual void SetFontBold(bool bold) = 0;
    virtual void SetFontColor(Color color) = 0;

    virtual void MoveTo(std::int32_t x, std::int32_t y) = 0;
    virtual void LineTo(std::int32_t x, std::int32_t y) = 0;
    virtual void Polyline(std::span<const CanvasPoint> points) = 0;
    // An arc of the circle about (cx, cy), from startDegrees through sweepDegrees (0 east,
    // positive clockwise on the screen), with the pen; the current point is left at its end
    // (ArcPoint). Surfaces that can draw a true arc do; this one draws it as straight
    // pieces from the current point's move to its start (ArcPieces of them).
    virtual void Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees, double sweepDegrees);
    // Outlined with the pen and filled with the brush.
    virtual void Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) = 0;
    // (x, y) is the top-left corner of the text; single-byte characters.
    virtual void TextOut(std::int32_t x, std::int32_t y, std::string_view text) = 0;
    virtual std::int32_t TextWidth(std::string_view text) = 0;
    virtual std::int32_t TextHeight(std::string_view text) = 0;
};

}  // namespace pelorin
