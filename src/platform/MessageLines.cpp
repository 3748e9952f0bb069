#include "MessageLines.h"

#include <QBuffer>
#include <QFileDevice>
#include <QStringDecoder>

#include "TranslatableText.h"
#include "letters.h"

namespace pelorin {

namespace {

// The most bytes a line of a message can hold before its line feed: every character two
// bytes long in UTF-8, and a carriage return. Any longer line is refused, whatever it holds.
constexpr qint64 kMaxLineBytes = 2 * qint64(MaxMessageLength) + 1;

// What is wrong with line `number`: `wording`, a text of MessageLines with %1 for the
// number and %2 on for `facts`.
MessageLineError LineError(std::int64_t number, const char* wording, std::vector<WordedText> facts = {}) {
    facts.insert(facts.begin(), std::to_string(number));
    return MessageLineError({"MessageLines", wording, std::move(facts)});
}

// The message of line `number` (its line feed removed): its text, or an error naming what
// is wrong. `cut` says that the line goes on beyond `bytes`, whose last character may then
// be incomplete; such a line is too long once its characters are all right.
std::string MessageOf(QByteArray bytes, std::int64_t number, bool cut) {
    if (!cut && bytes.endsWith('\r')) bytes.chop(1);
    // Where the line goes on, its last character may go on too: no error then.
    QStringDecoder decode(QStringDecoder::Utf8, cut ? QStringDecoder::Flag::Default : QStringDecoder::Flag::Stateless);
    QString text = decode(bytes);
    if (decode.hasError()) throw LineError(number, PELORIN_TEXT("MessageLines", "line %1: not UTF-8 text"));
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            throw LineError(number, PELORIN_TEXT("MessageLines", "line %1: only characters U+0000 to U+00FF can be drawn"));
    if (cut || std::size_t(text.size()) > MaxMessageLength)
        throw LineError(number, PELORIN_TEXT("MessageLines", "line %1: at most %2 characters"),
                        {std::to_string(MaxMessageLength)});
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
        const bool cut = bytes.size() > kMaxLineBytes;
        const std::string latin1 = MessageOf(bytes, number, cut);
        if (IsBlankText(latin1)) continue;
        if (std::int64_t(messages.size()) == MaxMessageCount)
            throw LineError(number,
                            PELORIN_TEXT("MessageLines", "line %1: more than %2 messages, and a book has at most %2 mazes"),
                            {std::to_string(MaxMessageCount)});
        messages.push_back({std::int32_t(number), latin1});
    }
    if (const auto* file = qobject_cast<QFileDevice*>(&in); file && file->error() != QFileDevice::NoError)
        throw MessageLineError(
            {"MessageLines", PELORIN_TEXT("MessageLines", "cannot be read: %1"), {file->errorString().toStdString()}});
    return messages;
}

std::vector<SheetMessage> ParseMessageLines(const QByteArray& utf8) {
    QBuffer buffer;
    buffer.setData(utf8);
    buffer.open(QIODevice::ReadOnly);
    return ReadMessageLines(buffer);
}

}  // namespace pelorin
