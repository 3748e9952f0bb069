#include "ArgumentText.h"

#include <cstdint>

namespace pelorin::cli {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `bytes` (RFC 3629: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when there is none.
std::size_t SequenceLength(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4;
    else return 0;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
    if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at(i) < 0x80 || at(i) > 0xBF) return 0;
    return length;
}

}  // namespace

QString DecodeArgument(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    while (!bytes.empty()) {
        const std::size_t length = SequenceLength(bytes);
        if (length == 0) {
            text += QChar(char16_t(kFirstByteMark + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
        } else {
            text += QString::fromUtf8(bytes.data(), qsizetype(length));
            bytes.remove_prefix(length);
        }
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
    qsizetype begin = 0;  // start of the run of decoded characters not yet encoded
    for (qsizetype i = 0; i <= argument.size(); ++i) {
        const bool mark = i < argument.size() && argument[i].unicode() >= kFirstByteMark &&
                          argument[i].unicode() <= kLastByteMark;
        if (!mark && i < argument.size()) continue;
        bytes += QStringView(argument).mid(begin, i - begin).toUtf8();
        if (mark) bytes += char(argument[i].unicode() - kFirstByteMark);
        begin = i + 1;
    }
    return bytes;
}

bool IsValidUtf8(const QString& argument) {
    for (const QChar c : argument)
        if (c.unicode() >= kFirstByteMark && c.unicode() <= kLastByteMark) return false;
    return true;
}

}  // namespace pelorin::cli
