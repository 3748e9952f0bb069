#pragma once
#include <stdexcept>
#include <vector>

#include <QByteArray>

#include "Worksheet.h"

namespace pelorin {

// A line that cannot be a message; the text names the line.
class MessageLineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One message per line of UTF-8 text, each as the message option takes it (characters up
// to U+00FF, at most MaxMessageLength of them), kept as single-byte text with its line
// number. Blank lines (nothing but spaces and control characters) are skipped; a line
// may end in CR LF. Throws MessageLineError for the first line that cannot be a message.
std::vector<SheetMessage> ParseMessageLines(const QByteArray& utf8);

}  // namespace pelorin
