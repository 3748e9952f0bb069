#pragma once
// Reading the tool's PDF books with poppler's tools: page facts, text, labels, pictures.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "CliRun.h"

namespace pelorin::test {

// A book written into a fresh directory.
struct Book {
    QTemporaryDir dir;
    QString pdf = dir.filePath(QStringLiteral("book.pdf"));
    CliResult result;

    explicit Book(const QStringList& options) { result = RunCli(QStringList{"sheet"} + options + QStringList{pdf}); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

// Writes a file of the test's own (a book's messages) and gives its path.
inline QString WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// "Pages: 6" ... from pdfinfo.
inline QMap<QString, QString> PdfInfo(const QString& pdf) {
    QMap<QString, QString> fields;
    for (const QByteArray& line : RunProgram(QStringLiteral("pdfinfo"), {pdf}).out.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0) fields[QString::fromUtf8(line.left(colon))] = QString::fromUtf8(line.mid(colon + 1)).trimmed();
    }
    return fields;
}

// The text of one page (from 1), or of every page when `page` is 0; `raw`, in the order the
// page draws it rather than in columns.
inline QString PdfText(const QString& pdf, int page = 0, bool raw = false) {
    QStringList args;
    if (raw) args << QStringLiteral("-raw");
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    return QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")).out);
}

struct MazeLabel {
    int position;
    std::int32_t number;
    bool operator==(const MazeLabel&) const = default;
};

// The "3 · Maze #-1387813084" labels of a text, in order.
inline QList<MazeLabel> Labels(const QString& text) {
    static const QRegularExpression label(QStringLiteral("(\\d+) \u00b7 Maze #(-?\\d+)"));
    QList<MazeLabel> labels;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        labels.append({m.captured(1).toInt(), std::int32_t(m.captured(2).toLongLong())});
    }
    return labels;
}

struct AnswerLabel {
    int position;
    int page;
    bool operator==(const AnswerLabel&) const = default;
};

// The "3 · page 2" labels of the answers in a text, in order.
inline QList<AnswerLabel> AnswerLabels(const QString& text) {
    static const QRegularExpression label(QStringLiteral("(\\d+) \u00b7 page (\\d+)"));
    QList<AnswerLabel> labels;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        labels.append({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return labels;
}

// The value of one XMP element, "<pelorin:Options>...</pelorin:Options>", XML-decoded.
inline QString XmpValue(const QString& xmp, const QString& element) {
    const QRegularExpression re(QStringLiteral("<%1>(.*)</%1>").arg(element));
    QString value = re.match(xmp).captured(1);
    value.replace(QStringLiteral("&apos;"), QStringLiteral("'")).replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    return value.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The book a recorded options line makes again: `pelorin-cli sheet OPTIONS again.pdf` read
// by a shell in `folder` (which holds the MESSAGES file it may name).
inline CliResult SheetAgain(const QString& options, const QString& folder) {
    return RunProgram(QStringLiteral("/bin/sh"),
                      {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$0\" sheet %1 again.pdf").arg(options),
                       QStringLiteral(PELORIN_CLI), folder});
}

// Whether the tool's stderr is the one line of a passed preflight, and nothing else.
inline bool PassedPreflight(const QByteArray& err) {
    return err.startsWith("pelorin-cli: preflight passed: ") && err.count('\n') == 1 && err.endsWith('\n');
}

// A part of a page rendered at `dpi`: anti-aliased, so that edges are true to half a
// pixel, or with `exactColours` not, so that every colour is one the page uses.
inline QImage PageCrop(const QString& pdf, int page, double dpi, QRect crop, bool exactColours) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("crop"));
    QStringList args{QStringLiteral("-r"),      QString::number(dpi, 'f', 6),  QStringLiteral("-f"),
                     QString::number(page),     QStringLiteral("-l"),          QString::number(page),
                     QStringLiteral("-x"),      QString::number(crop.x()),     QStringLiteral("-y"),
                     QString::number(crop.y()), QStringLiteral("-W"),          QString::number(crop.width()),
                     QStringLiteral("-H"),      QString::number(crop.height())};
    if (exactColours)
        args << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
    RunProgram(QStringLiteral("pdftoppm"),
               args << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << base);
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A whole page rendered at `dpi`, with or without anti-aliasing as PageCrop.
inline QImage PageImage(const QString& pdf, int page, double dpi, bool exactColours) {
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QStringList args{QStringLiteral("-r"), QString::number(dpi, 'f', 6), QStringLiteral("-f"), QString::number(page),
                     QStringLiteral("-l"), QString::number(page)};
    if (exactColours)
        args << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector") << QStringLiteral("no");
    RunProgram(QStringLiteral("pdftoppm"), args << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << base);
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle around the pixels of `area` that are not white; null when all are.
inline QRect InkBounds(const QImage& image, QRect area = QRect()) {
    if (area.isNull()) area = image.rect();
    area &= image.rect();
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

}  // namespace pelorin::test
