#include "GlyphCache.h"

#include <map>
#include <tuple>

#include <QPainter>

namespace pelorin {

const Glyph& GlyphTable::Get(unsigned char ch) {
    auto& slot = glyphs_[ch];
    if (slot) return *slot;
    slot.emplace();
    const QString text = QString(QChar(char16_t(ch)));
    const QFontMetrics metrics(font_);
    // The ink box with a margin for antialiasing that spills over it.
    const QRect ink = metrics.boundingRect(text).adjusted(-2, -2, 2, 2);
    if (!ink.isEmpty() && !text.trimmed().isEmpty()) {
        QImage image(ink.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setFont(font_);
        p.setPen(color_);
        p.drawText(QPoint(-ink.left(), -ink.top()), text);
        p.end();
        bytes_ += std::size_t(image.sizeInBytes());
        slot->image = std::move(image);
        slot->offset = QPoint(ink.left(), ascent_ + ink.top());
    }
    return *slot;
}

std::shared_ptr<GlyphTable> GlyphCache::TableFor(const std::string& name, const ResolvedFont& font, bool bold,
                                                 QColor color) {
    using Key = std::tuple<std::string, int, bool, QRgb>;
    thread_local std::map<Key, std::shared_ptr<GlyphTable>> tables;
    constexpr std::size_t kBudget = 32u << 20;

    const Key key{name, font.pixelSize, bold, color.rgba()};
    auto it = tables.find(key);
    if (it != tables.end()) return it->second;
    std::size_t bytes = 0;
    for (const auto& [k, t] : tables) bytes += t->Bytes();
    if (bytes > kBudget) tables.clear();
    auto table = std::make_shared<GlyphTable>(font, color);
    tables.emplace(key, table);
    return table;
}

}  // namespace pelorin
