#pragma once
#include <QByteArray>
#include <QImage>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QTemporaryFile>

#include "SvgDecode.h"

namespace pelorin::test {

// A checking tool's standard output, or nothing when it fails.
inline QByteArray ToolOutput(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    const ToolRun r = RunTool(program, args, input);
    return r.exitCode == 0 ? r.out : QByteArray();
}

// The size of a picture as real decoders read it: Qt's PNG reader, rsvg-convert for SVG
// (at 72 dots per inch, the resolution its size in millimetres is stated for), pdfinfo for
// the PDF page in points. Invalid when the bytes do not decode.
inline QSize DecodedSize(const QString& format, const QByteArray& bytes) {
    if (format == QLatin1String("png")) return QImage::fromData(bytes, "PNG").size();
    if (format == QLatin1String("svg"))
        return QImage::fromData(
                   ToolOutput(QStringLiteral("rsvg-convert"),
                           {QStringLiteral("--format=png"), QStringLiteral("--dpi-x=72"), QStringLiteral("--dpi-y=72")},
                           bytes),
                   "PNG")
            .size();
    QTemporaryFile pdf;
    if (!pdf.open() || pdf.write(bytes) != bytes.size() || !pdf.flush()) return {};
    static const QRegularExpression pageSize(QStringLiteral("Page size: +([0-9.]+) x ([0-9.]+) pts"));
    const auto match = pageSize.match(QString::fromUtf8(ToolOutput(QStringLiteral("pdfinfo"), {pdf.fileName()})));
    if (!match.hasMatch()) return {};
    return QSize(qRound(match.captured(1).toDouble()), qRound(match.captured(2).toDouble()));
}

// Whether the picture decodes with the size given; an SVG's millimetres may round to a
// pixel more.
inline bool DecodesWithSize(const QString& format, const QByteArray& bytes, const QSize& size) {
    const QSize decoded = DecodedSize(format, bytes);
    const int slack = format == QLatin1String("svg") ? 1 : 0;
    return decoded.isValid() && decoded.width() >= size.width() && decoded.width() <= size.width() + slack &&
           decoded.height() >= size.height() && decoded.height() <= size.height() + slack;
}

}  // namespace pelorin::test
