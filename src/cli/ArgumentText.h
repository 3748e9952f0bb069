#pragma once
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelorin::cli {

// Command-line arguments as the tool reads them: the bytes decoded as UTF-8 with nothing
// dropped or changed (a byte-order mark stays a character). A byte that is not part of
// valid UTF-8 becomes a byte mark, the lone surrogate U+DC80 + byte, which decoded text
// never holds otherwise, so that the exact bytes can be recovered and the invalid ones named.
QString DecodeArgument(std::string_view bytes);

// The program's arguments decoded; the program name first, even when the system gave none.
QStringList DecodeArguments(int argc, const char* const* argv);

// The bytes an argument was decoded from.
QByteArray ArgumentBytes(const QString& argument);

// True when the argument was valid UTF-8 throughout.
bool IsValidUtf8(const QString& argument);

// Whether text[i] is a byte mark (the low half of a surrogate pair is not).
bool IsByteMark(const QString& text, qsizetype i);
inline constexpr char16_t kFirstByteMark = 0xDC80;

}  // namespace pelorin::cli
