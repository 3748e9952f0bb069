#pragma once
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QIODevice>

#include "WordedText.h"
#include "Worksheet.h"

namespace pelorin {

// A line that cannot be a message; the text names the line.
class MessageLineError : public WordedError {
public:
    using WordedError::WordedError;
};

// A book holds at most this many messages, one a maze.
inline constexpr std::int32_t MaxMessageCount = SheetCount.maximum;

// One message per line of UTF-8 text, each as the message option takes it (characters up
// to U+00FF, at most MaxMessageLength of them), kept as single-byte text with its line
// number. Blank lines (nothing but spaces and control characters) are skipped; a line
// may end in CR LF. A tab is taken as a space: it is how an editor spaces words, and a
// cell shows one character. Read a line at a time, never more than the longest message
// takes, so that input without end (a device, a FIFO) costs no more memory than a short
// file: throws MessageLineError for the first line that cannot be a message, a line too
// long included, or for the message after the MaxMessageCount-th.
std::vector<SheetMessage> ReadMessageLines(QIODevice& in);

// The same for text at hand, such as the window's box.
std::vector<SheetMessage> ParseMessageLines(const QByteArray& utf8);

}  // namespace pelorin
