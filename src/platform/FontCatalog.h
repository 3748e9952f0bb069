#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include <QFont>
#include <QFontMetrics>

namespace pelorin {

// One font as the canvas uses it, with the metrics text placement needs.
struct ResolvedFont {
    QFont font;
    QFontMetrics metrics;
    int pixelSize = 0;  // 0: the empty font, which draws and measures nothing
    int ascent = 0;
    int height = 0;

    ResolvedFont(const QFont& f, int pixels);
    int Advance(unsigned char ch);
    // The advance of single-byte text: a character's own advance, or the laid-out width
    // of a longer text (of at most its first 2^20 characters).
    int Width(std::string_view text);

private:
    std::array<int, 256> advance_;  // -1 until measured
};

// The pixel size of the character height a font height asks for. Negative: the character
// height itself. Positive: the cell height (character height plus internal leading), so
// the character height is that part of it the font's em takes. Zero: the empty font.
// Sizes are capped at kMaxPixelSize, far beyond any picture's letters, so that no height
// the 32-bit arithmetic can produce overwhelms the font engine.
int FontPixelSize(const std::string& name, std::int32_t height);
inline constexpr int kMaxPixelSize = 16384;

// The family the canvas draws a font name with:
// - "Courier New" asks for that family with Liberation Mono behind it, which has the same
//   metrics and which fontconfig also picks for the name (package fonts-liberation);
// - "MS Sans Serif" is the desktop's default interface font (QFontDatabase GeneralFont);
// - any other name is handed to Qt as it is.
QFont BaseFontFor(const std::string& name);

// Fonts by (name, height, bold), made once for the life of the catalog.
class FontCatalog {
public:
    ResolvedFont& Get(const std::string& name, std::int32_t height, bool bold);

private:
    std::map<std::tuple<std::string, std::int32_t, bool>, std::unique_ptr<ResolvedFont>> fonts_;
};

}  // namespace pelorin
