#include "FontCatalog.h"

#include <algorithm>
#include <cmath>

#include <QFontDatabase>
#include <QStringList>
#include <QFontMetricsF>

namespace pelorin {

ResolvedFont::ResolvedFont(const QFont& f, int pixels)
    : font(f), metrics(f), pixelSize(pixels), ascent(pixels ? metrics.ascent() : 0),
      height(pixels ? metrics.height() : 0) {
    advance_.fill(-1);
}

int ResolvedFont::Advance(unsigned char ch) {
    if (pixelSize == 0) return 0;
    int& a = advance_[ch];
    if (a < 0) a = metrics.horizontalAdvance(QChar(char16_t(ch)));
    return a;
}

int ResolvedFont::Width(std::string_view text) {
    if (pixelSize == 0) return 0;
    if (text.size() == 1) return Advance(static_cast<unsigned char>(text[0]));
    const qsizetype n = qsizetype(std::min<std::size_t>(text.size(), 1u << 20));
    return metrics.horizontalAdvance(QString::fromLatin1(text.data(), n));
}

QFont BaseFontFor(const std::string& name) {
    if (name == "MS Sans Serif") return QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    QFont font;
    if (name == "Courier New") {
        font.setFamilies(QStringList() << QStringLiteral("Courier New") << QStringLiteral("Liberation Mono"));
        font.setStyleHint(QFont::TypeWriter);
    } else {
        font.setFamily(QString::fromLatin1(name.data(), qsizetype(name.size())));
    }
    return font;
}

int FontPixelSize(const std::string& name, std::int32_t height) {
    if (height == 0) return 0;
    double pixels;
    if (height < 0) {
        pixels = -double(height);
    } else {
        QFont probe = BaseFontFor(name);
        probe.setPixelSize(1000);
        const QFontMetricsF m(probe);
        pixels = double(height) * 1000.0 / m.height();
    }
    return int(std::clamp(std::lround(pixels), 1L, long(kMaxPixelSize)));
}

ResolvedFont& FontCatalog::Get(const std::string& name, std::int32_t height, bool bold) {
    auto& slot = fonts_[{name, height, bold}];
    if (!slot) {
        const int pixels = FontPixelSize(name, height);
        QFont font = BaseFontFor(name);
        if (pixels > 0) font.setPixelSize(pixels);
        font.setBold(bold);
        slot = std::make_unique<ResolvedFont>(font, pixels);
    }
    return *slot;
}

}  // namespace pelorin
