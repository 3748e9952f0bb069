#include "PictureWriters.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "Failure.h"
#include "PngWriter.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"

namespace pelorin::cli {

namespace {

// Rows drawn at a time for a PNG.
constexpr int kPngBandRows = 512;

[[noreturn]] void OutOfMemory(int width, int height) {
    throw Failure("not enough memory for a " + std::to_string(width) + " x " + std::to_string(height) + " image");
}

// The caption the paint pass builds, found before the pass, for a file that states its
// title first: the pass is grown on a copy of the state with a random source of its own,
// so that the program's source takes no draw more.
QString PassCaption(const PelorinState& state) {
    RandomSource own;
    PelorinState copy = state;
    copy.Random = &own;
    copy.GrowPass();
    copy.UpdateCaption();
    return QString::fromLatin1(copy.Caption.data(), qsizetype(copy.Caption.size()));
}

}  // namespace

// One paint pass per band: the canvas cuts each pass to its band, and the same pass
// draws the same pixels.
void RenderPng(PelorinState& state, QIODevice& device, int width, int height) {
    QImage band(width, std::min(height, kPngBandRows), QImage::Format_RGB32);
    if (band.isNull()) OutOfMemory(width, height);
    PngWriter png(device, width, height);
    for (int top = 0; top < height; top += band.height()) {
        band.fill(Qt::white);
        {
            QPainter painter(&band);
            painter.translate(0, -top);
            QtCanvas canvas(painter);
            state.DrawMaze(canvas, state.View.Zoom);
        }
        if (!png.AddRows(band, std::min(band.height(), height - top))) return;
    }
    png.Finish();
}

void RenderSvg(PelorinState& state, QIODevice& device, int width, int height) {
    SvgCanvas canvas(width, height);
    state.DrawMaze(canvas, state.View.Zoom);
    canvas.SetTitle(state.Caption);
    canvas.WriteTo(device);
}

// Made in memory first: the PDF writer does not report a failing device.
void RenderPdf(PelorinState& state, QIODevice& device, int width, int height) {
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
        pdf.setTitle(PassCaption(state));
        pdf.setCreator(QStringLiteral("pelorin-cli"));
        QPainter painter(&pdf);
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        QtCanvas canvas(painter);
        state.DrawMaze(canvas, state.View.Zoom);
    }
    device.write(buffer.data());
}

}  // namespace pelorin::cli
