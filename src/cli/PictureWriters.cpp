#include "PictureWriters.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "Failure.h"
#include "QtCanvas.h"

namespace pelorin::cli {

namespace {

void Paint(PelorinState& state, QPaintDevice& device, int width, int height) {
    QPainter painter(&device);
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    QtCanvas canvas(painter);
    state.DrawMaze(canvas, state.View.Zoom);
}

// XML 1.0 has no place for the control characters below U+0020 but tab, line feed and
// carriage return, not even as references; a message may hold them. Each becomes U+FFFD,
// the character that stands for one that cannot be shown. In UTF-8 their bytes occur
// nowhere else.
QByteArray WithoutXmlForbiddenControls(QByteArray xml) {
    static const QByteArray replacement = QByteArrayLiteral("\xEF\xBF\xBD");
    QByteArray safe;
    safe.reserve(xml.size());
    for (const char c : xml) {
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
            safe += replacement;
        else
            safe += c;
    }
    return safe;
}

}  // namespace

QByteArray PaintPng(PelorinState& state, int width, int height) {
    QByteArray png;
    {
        QImage image(width, height, QImage::Format_RGB32);
        if (image.isNull())
            throw Failure("not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) +
                          " image");
        Paint(state, image, width, height);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) throw Failure("the PNG encoder failed");
    }
    return png;
}

QByteArray PaintSvg(PelorinState& state, int width, int height, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(title.toHtmlEscaped());  // QSvgGenerator writes the title as it is given
        Paint(state, svg, width, height);
    }
    return WithoutXmlForbiddenControls(buffer.data());
}

QByteArray PaintPdf(PelorinState& state, int width, int height, const QString& title) {
    // One picture pixel is one point, unless that would make the page larger than PDF
    // allows (200 inches); then the resolution rises until it fits.
    constexpr double kMaxPagePoints = 14400.0;
    const int resolution = int(std::max(72.0, std::ceil(std::max(width, height) * 72.0 / kMaxPagePoints)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(resolution);
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(QPageSize(QSizeF(width * 72.0 / resolution, height * 72.0 / resolution), QPageSize::Point,
                                  QString(), QPageSize::ExactMatch));
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("pelorin-cli"));
        Paint(state, pdf, width, height);
    }
    return buffer.data();
}

}  // namespace pelorin::cli
