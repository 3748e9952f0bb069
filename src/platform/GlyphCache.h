#pragma once
#include <array>
#include <memory>
#include <optional>

#include <QColor>
#include <QImage>
#include <QPoint>

#include "FontCatalog.h"

namespace pelorin {

// A character drawn once into a small transparent image, to be copied onto raster
// surfaces: far cheaper than laying out text for every letter of a large grid.
struct Glyph {
    QImage image;   // null for a character with no ink (a space)
    QPoint offset;  // of the image's top-left corner from the text's top-left corner
};

// The glyphs of one font in one colour, rendered on first use.
class GlyphTable {
public:
    GlyphTable(const ResolvedFont& font, QColor color) : font_(font.font), ascent_(font.ascent), color_(color) {}
    const Glyph& Get(unsigned char ch);
    std::size_t Bytes() const { return bytes_; }

private:
    QFont font_;
    int ascent_;
    QColor color_;
    std::size_t bytes_ = 0;
    std::array<std::optional<Glyph>, 256> glyphs_;
};

// Tables by font and colour, kept across frames (per thread, so no locks), dropped
// wholesale once they hold more than a few megabytes. Only fonts up to kMaxCachedPixels
// are cached: a larger letter is rare on screen and drawn directly.
class GlyphCache {
public:
    static constexpr int kMaxCachedPixels = 256;
    static std::shared_ptr<GlyphTable> TableFor(const std::string& name, const ResolvedFont& font, bool bold,
                                                QColor color);
};

}  // namespace pelorin
