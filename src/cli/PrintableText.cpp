#include "PrintableText.h"

#include "ArgumentText.h"

namespace pelorin::cli {

QString EscapeControls(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n') {
            shown += QLatin1String("\\n");
        } else if (c == u'\r') {
            shown += QLatin1String("\\r");
        } else if (c == u'\t') {
            shown += QLatin1String("\\t");
        } else if (c < 0x20 || c == 0x7F) {
            shown += QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QLatin1Char('0'));
        } else if (IsByteMark(text, i)) {
            shown += QStringLiteral("\\x%1").arg(unsigned(c - kFirstByteMark), 2, 16, QLatin1Char('0'));
        } else if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
                   (c > 0xFF && text[i].category() == QChar::Other_Format)) {
            shown += QStringLiteral("\\u%1").arg(unsigned(c), 4, 16, QLatin1Char('0'));
        } else {
            shown += text[i];
        }
    }
    return shown;
}

std::string Quoted(const QString& text) {
    // Appended piece by piece: "'" + s + "'" trips GCC 12's false -Wrestrict at -O3.
    std::string quoted(1, '\'');
    quoted += EscapeControls(text).toStdString();
    quoted += '\'';
    return quoted;
}

}  // namespace pelorin::cli
