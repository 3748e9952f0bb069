#include "MessageLines.h"

#include <QList>
#include <QStringDecoder>

#include "letters.h"

namespace pelorin {

std::vector<SheetMessage> ParseMessageLines(const QByteArray& utf8) {
    std::vector<SheetMessage> messages;
    const QList<QByteArray> lines = utf8.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray bytes = lines[i];
        if (bytes.endsWith('\r')) bytes.chop(1);
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        QStringDecoder decode(QStringDecoder::Utf8);
        const QString text = decode(bytes);
        if (decode.hasError()) throw MessageLineError(where + "not UTF-8 text");
        for (const QChar c : text)
            if (c.unicode() > 0xFF) throw MessageLineError(where + "only characters U+0000 to U+00FF can be drawn");
        const std::string latin1 = text.toLatin1().toStdString();
        if (IsBlankText(latin1)) continue;
        if (latin1.size() > MaxMessageLength)
            throw MessageLineError(where + "at most " + std::to_string(MaxMessageLength) + " characters");
        messages.push_back({std::int32_t(i + 1), latin1});
    }
    return messages;
}

}  // namespace pelorin
