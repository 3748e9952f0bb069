#include "BookCanvas.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "CanvasColor.h"

namespace pelorin {

namespace {

constexpr quint32 kNotLookedUp = 0xFFFFFFFFu;

}  // namespace

BookCanvas::BookCanvas(QPainter& painter) : painter_(painter), inner_(painter) {}

BookCanvas::~BookCanvas() { Flush(); }

void BookCanvas::Flush() {
    FlushSegments();
    FlushGlyphs();
    inner_.Flush();
}

void BookCanvas::SetPenWidth(std::int32_t width) {
    if (width != inner_.PenWidth()) FlushSegments();
    inner_.SetPenWidth(width);
}

std::int32_t BookCanvas::PenWidth() const { return inner_.PenWidth(); }

void BookCanvas::SetPenColor(Color color) {
    if (color != penColor_) FlushSegments();
    penColor_ = color;
    inner_.SetPenColor(color);
}

void BookCanvas::SetBrushColor(Color color) {
    brushStyle_ = BrushStyle::Solid;
    inner_.SetBrushColor(color);
}

void BookCanvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    inner_.SetBrushStyle(style);
}

void BookCanvas::SetFontName(const std::string& name) {
    fontName_ = name;
    inner_.SetFontName(name);
}

void BookCanvas::SetFontHeight(std::int32_t height) {
    askedHeight_ = fontHeight_ = height;
    inner_.SetFontHeight(height);
}

void BookCanvas::SetLargeLetters(double capHeight) { largeCapHeight_ = capHeight; }

void BookCanvas::RaiseFont() {
    // Only a character height (negative) is raised; what the layers draw is one.
    if (largeCapHeight_ <= 0 || askedHeight_ >= 0) return;
    auto [it, added] = capPerPixel_.try_emplace({fontName_, fontBold_}, 0.0);
    if (added) {
        constexpr int kProbe = 1000;
        ResolvedFont& probe = fonts_.Get(fontName_, -kProbe, fontBold_);
        it->second = QFontMetricsF(probe.font).capHeight() / kProbe;
    }
    if (it->second <= 0) return;
    const auto needed = std::int32_t(std::ceil(largeCapHeight_ / it->second));
    const std::int32_t height = -askedHeight_ < needed ? -needed : askedHeight_;
    if (height != fontHeight_) {
        fontHeight_ = height;
        inner_.SetFontHeight(height);
    }
}

std::string BookCanvas::Shown(std::string_view text) const {
    std::string shown(text);
    if (largeCapHeight_ > 0)
        for (char& c : shown) {
            const auto u = static_cast<unsigned char>(c);
            // Latin-1's small letters are their capitals plus 0x20, but for the division
            // sign; sharp s and y with diaeresis have no capital in it.
            if ((u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7)) c = char(u - 0x20);
        }
    return shown;
}

void BookCanvas::SetFontBold(bool bold) {
    fontBold_ = bold;
    inner_.SetFontBold(bold);
}

void BookCanvas::SetFontColor(Color color) {
    fontColor_ = color;
    inner_.SetFontColor(color);
}

void BookCanvas::MoveTo(std::int32_t x, std::int32_t y) {
    curX_ = x;
    curY_ = y;
}

void BookCanvas::LineTo(std::int32_t x, std::int32_t y) {
    Segment(curX_, curY_, x, y);
    curX_ = x;
    curY_ = y;
}

void BookCanvas::Polyline(std::span<const CanvasPoint> points) {
    for (std::size_t i = 1; i < points.size(); ++i) Segment(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y);
}

void BookCanvas::Segment(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    FlushGlyphs();
    if (x1 == x2)
        runs_.push_back({true, x1, std::min(y1, y2), std::max(y1, y2)});
    else if (y1 == y2)
        runs_.push_back({false, y1, std::min(x1, x2), std::max(x1, x2)});
    else {
        FlushSegments();
        inner_.MoveTo(x1, y1);
        inner_.LineTo(x2, y2);
    }
}

void BookCanvas::FlushSegments() {
    if (runs_.empty()) return;
    std::sort(runs_.begin(), runs_.end());
    // A zero-length piece alone draws nothing, as the QtCanvas would draw it.
    const auto draw = [this](const Run& r) {
        const auto at = std::int32_t(r.at), from = std::int32_t(r.from), to = std::int32_t(r.to);
        if (r.vertical) {
            inner_.MoveTo(at, from);
            inner_.LineTo(at, to);
        } else {
            inner_.MoveTo(from, at);
            inner_.LineTo(to, at);
        }
    };
    Run merged = runs_[0];
    for (std::size_t i = 1; i < runs_.size(); ++i) {
        const Run& r = runs_[i];
        if (r.vertical == merged.vertical && r.at == merged.at && r.from <= merged.to) {
            merged.to = std::max(merged.to, r.to);
            continue;
        }
        draw(merged);
        merged = r;
    }
    draw(merged);
    runs_.clear();
}

void BookCanvas::Rectangle(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
    FlushSegments();
    FlushGlyphs();
    inner_.Rectangle(left, top, right, bottom);
}

void BookCanvas::Arc(std::int32_t cx, std::int32_t cy, std::int32_t radius, double startDegrees,
                     double sweepDegrees) {
    FlushSegments();
    FlushGlyphs();
    inner_.Arc(cx, cy, radius, startDegrees, sweepDegrees);
    const CanvasPoint end = ArcPoint(cx, cy, radius, startDegrees + sweepDegrees);
    curX_ = end.x;
    curY_ = end.y;
}

BookCanvas::GlyphFont& BookCanvas::CurrentGlyphFont() {
    ResolvedFont& resolved = fonts_.Get(fontName_, fontHeight_, fontBold_);
    auto [it, added] = glyphFonts_.try_emplace(&resolved);
    if (added) {
        it->second.raw = QRawFont::fromFont(resolved.font);
        it->second.glyphs.fill(kNotLookedUp);
        it->second.ascent = resolved.ascent;
    }
    return it->second;
}

void BookCanvas::TextOut(std::int32_t x, std::int32_t y, std::string_view asked) {
    FlushSegments();
    RaiseFont();
    const std::string shown = Shown(asked);
    const std::string_view text = shown;
    if (text.size() != 1 || brushStyle_ == BrushStyle::Solid || fontHeight_ == 0) {
        FlushGlyphs();
        inner_.TextOut(x, y, text);
        return;
    }
    GlyphFont& font = CurrentGlyphFont();
    if (&font != glyphFont_ || fontColor_ != glyphColor_) {
        FlushGlyphs();
        inner_.Flush();  // what the inner canvas holds lies under these glyphs
        glyphFont_ = &font;
        glyphColor_ = fontColor_;
    }
    quint32& glyph = font.glyphs[static_cast<unsigned char>(text[0])];
    if (glyph == kNotLookedUp) {
        const QChar ch(char16_t(static_cast<unsigned char>(text[0])));
        int count = 1;
        if (!font.raw.glyphIndexesForChars(&ch, 1, &glyph, &count) || count != 1) glyph = 0;
    }
    // QtCanvas puts the baseline at y + ascent.
    glyphIndexes_.append(glyph);
    glyphPositions_.append(QPointF(x, double(y) + font.ascent));
}

void BookCanvas::FlushGlyphs() {
    if (!glyphFont_) return;
    if (!glyphIndexes_.isEmpty()) {
        QGlyphRun run;
        run.setRawFont(glyphFont_->raw);
        run.setGlyphIndexes(glyphIndexes_);
        run.setPositions(glyphPositions_);
        painter_.setPen(ToQColor(glyphColor_));
        painter_.drawGlyphRun(QPointF(0, 0), run);
        glyphIndexes_.clear();
        glyphPositions_.clear();
    }
    glyphFont_ = nullptr;
}

std::int32_t BookCanvas::TextWidth(std::string_view text) {
    RaiseFont();
    return inner_.TextWidth(Shown(text));
}

std::int32_t BookCanvas::TextHeight(std::string_view text) {
    RaiseFont();
    return inner_.TextHeight(Shown(text));
}

}  // namespace pelorin
