#include "ArgumentText.h"

namespace pelorin::cli {

namespace {

constexpr char16_t kLastByteMark = kFirstByteMark + 0xFF;

// The length of the well-formed UTF-8 sequence at the start of `bytes` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // The second byte's range excludes overlong forms, surrogates and what lies beyond U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return length;
}

}  // namespace

bool IsByteMark(const QString& text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= kFirstByteMark && c <= kLastByteMark && (i == 0 || !text[i - 1].isHighSurrogate());
}

QString DecodeArgument(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        const auto lead = static_cast<unsigned char>(bytes[0]);
        if (length == 0) {
            text += QChar(char16_t(kFirstByteMark + lead));
            bytes.remove_prefix(1);
            continue;
        }
        // Decoded here rather than by QString::fromUtf8, which would drop a byte-order mark.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) code = code << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3F);
        if (QChar::requiresSurrogates(code)) {
            text += QChar(QChar::highSurrogate(code));
            text += QChar(QChar::lowSurrogate(code));
        } else {
            text += QChar(char16_t(code));
        }
        bytes.remove_prefix(length);
    }
    return text;
}

QStringList DecodeArguments(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 0; i < argc && argv[i]; ++i) arguments.append(DecodeArgument(argv[i]));
    if (arguments.isEmpty()) arguments.append(QStringLiteral("pelorin-cli"));
    return arguments;
}

QByteArray ArgumentBytes(const QString& argument) {
    QByteArray bytes;
    qsizetype begin = 0;  // the start of the decoded characters not yet encoded
    for (qsizetype i = 0; i < argument.size(); ++i) {
        if (!IsByteMark(argument, i)) continue;
        bytes += QStringView(argument).mid(begin, i - begin).toUtf8();
        bytes += char(argument[i].unicode() - kFirstByteMark);
        begin = i + 1;
    }
    return bytes + QStringView(argument).mid(begin).toUtf8();
}

bool IsValidUtf8(const QString& argument) {
    for (qsizetype i = 0; i < argument.size(); ++i)
        if (IsByteMark(argument, i)) return false;
    return true;
}

}  // namespace pelorin::cli
