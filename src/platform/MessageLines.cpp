#include "MessageLines.h"

#include <QBuffer>
#include <QFileDevice>
#include <QStringDecoder>

#include "letters.h"

namespace pelorin {

namespace {

// The most bytes a line of a message can hold before its line feed: every character two
// bytes long in UTF-8, and a carriage return. Any longer line is refused, whatever it holds.
constexpr qint64 kMaxLineBytes = 2 * qint64(MaxMessageLength) + 1;

// The message of one line (its line feed removed): its text, or an error naming what is
// wrong. `cut` says that the line goes on beyond `bytes`, whose last character may then be
// incomplete; such a line is too long once its characters are all right.
std::string MessageOf(QByteArray bytes, const std::string& where, bool cut) {
    if (!cut && bytes.endsWith('\r')) bytes.chop(1);
    // Where the line goes on, its last character may go on too: no error then.
    QStringDecoder decode(QStringDecoder::Utf8, cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) throw MessageLineError(where + "not UTF-8 text");
    for (const QChar c : text)
        if (c.unicode() > 0xFF) throw MessageLineError(where + "only characters U+0000 to U+00FF can be drawn");
    if (cut || std::size_t(text.size()) > MaxMessageLength)
        throw MessageLineError(where + "at most " + std::to_string(MaxMessageLength) + " characters");
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return text.toLatin1().toStdString();
}

}  // namespace

std::vector<SheetMessage> ReadMessageLines(QIODevice& in) {
    std::vector<SheetMessage> messages;
    for (std::int64_t number = 1;; ++number) {
        // Room for the longest line and its line feed, and one byte more to tell a longer line.
        QByteArray bytes = in.readLine(kMaxLineBytes + 2);
        if (bytes.isEmpty()) break;
        const bool ended = bytes.endsWith('\n');
        if (ended) bytes.chop(1);
        const std::string where = "line " + std::to_string(number) + ": ";
        const bool cut = bytes.size() > kMaxLineBytes;
        const std::string latin1 = MessageOf(bytes, where, cut);
        if (IsBlankText(latin1)) continue;
        if (std::int64_t(messages.size()) == MaxMessageCount)
            throw MessageLineError(where + "more than " + std::to_string(MaxMessageCount) +
                                   " messages, and a book has at most " + std::to_string(MaxMessageCount) + " mazes");
        messages.push_back({std::int32_t(number), latin1});
    }
    if (const auto* file = qobject_cast<QFileDevice*>(&in); file && file->error() != QFileDevice::NoError)
        throw MessageLineError("cannot be read: " + file->errorString().toStdString());
    return messages;
}

std::vector<SheetMessage> ParseMessageLines(const QByteArray& utf8) {
    QBuffer buffer;
    buffer.setData(utf8);
    buffer.open(QIODevice::ReadOnly);
    return ReadMessageLines(buffer);
}

}  // namespace pelorin
