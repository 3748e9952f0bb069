#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include <QGlyphRun>
#include <QRawFont>

#include "FontCatalog.h"
#include "QtCanvas.h"

namespace pelorin {

// The drawing surface of book pages: a QtCanvas that sends far less to a PDF for the
// same picture, so that books of hundreds of pages stay small and quick.
// - Axis-parallel segments of one pen (width and colour) are held back and merged where
//   they touch or overlap on one line; square caps make the merged band cover exactly
//   what the pieces covered. Whatever else is drawn first sends them on.
// - Single characters with a clear brush are held back as one glyph run per font and
//   colour, sent as one text item instead of one per letter; the text stays real text.
// Everything else, and every measurement, is the QtCanvas's. The order in which things
// of different pens, fonts or colours overlap is kept.
// For large print it shows letters as capitals at least a given height (SetLargeLetters).
class BookCanvas : public TCanvas {
public:
    explicit BookCanvas(QPainter& painter);
    ~BookCanvas() override;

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

    // Draws everything held back. The destructor flushes.
    void Flush();

    // Large print: letters drawn as capitals (of Latin-1), in a font raised where needed so
    // that capitals are at least `capHeight` tall in this canvas's units; 0: as asked.
    // Text is measured as it is drawn, so the layers place the larger letters as theirs.
    void SetLargeLetters(double capHeight);

private:
    // A held-back segment on the line `at` (y of a horizontal, x of a vertical one),
    // from `from` to `to` along it, from <= to.
    struct Run {
        bool vertical;
        std::int64_t at, from, to;
        auto operator<=>(const Run&) const = default;
    };
    struct GlyphFont {
        QRawFont raw;
        std::array<quint32, 256> glyphs;  // 0xFFFFFFFF until looked up
        int ascent = 0;
    };

    void Segment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    // Sets the font height large print asks of the font asked for.
    void RaiseFont();
    std::string Shown(std::string_view text) const;
    void FlushSegments();
    void FlushGlyphs();
    GlyphFont& CurrentGlyphFont();

    QPainter& painter_;
    QtCanvas inner_;
    FontCatalog fonts_;
    std::int32_t curX_ = 0, curY_ = 0;
    Color penColor_ = Color::Black;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    std::string fontName_ = "MS Sans Serif";  // QtCanvas's start-up font
    std::int32_t fontHeight_ = -11;  // the height drawn with
    std::int32_t askedHeight_ = -11;
    double largeCapHeight_ = 0;
    std::map<std::pair<std::string, bool>, double> capPerPixel_;  // capital height per pixel of em
    bool fontBold_ = false;
    Color fontColor_ = Color::Black;

    std::vector<Run> runs_;
    std::map<ResolvedFont*, GlyphFont> glyphFonts_;
    GlyphFont* glyphFont_ = nullptr;  // the held-back glyphs' font; null when none are held
    Color glyphColor_ = Color::Black;
    QList<quint32> glyphIndexes_;
    QList<QPointF> glyphPositions_;
};

}  // namespace pelorin
