#include "RenderCommand.h"

#include <algorithm>
#include <cmath>

#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "PngWriter.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

enum class Format { Png, Svg, Pdf };

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

Format FormatOf(const QString& file) {
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("png")) return Format::Png;
    if (suffix == QLatin1String("svg")) return Format::Svg;
    if (suffix == QLatin1String("pdf")) return Format::Pdf;
    throw UsageError("FILE: '" + Utf8(file) + "' must end in .png, .svg or .pdf");
}

void Paint(PelorinState& state, QPaintDevice& device, int width, int height) {
    QPainter painter(&device);
    painter.fillRect(QRect(0, 0, width, height), Qt::white);
    QtCanvas canvas(painter);
    state.DrawMaze(canvas, state.View.Zoom);
}

// Rows drawn at a time for a PNG (see RenderPng).
constexpr int kPngBandRows = 512;

// The picture is drawn and written a band of rows at a time, one paint pass per band
// (the canvas cuts each pass to its band, and the same pass draws the same pixels),
// so that even the largest picture needs the memory of a band, not of a whole image.
bool RenderPng(PelorinState& state, QSaveFile& out, int width, int height) {
    QImage band(width, std::min(height, kPngBandRows), QImage::Format_RGB32);
    if (band.isNull()) return false;
    PngWriter png(out, width, height);
    for (int top = 0; top < height; top += band.height()) {
        band.fill(Qt::white);
        {
            QPainter painter(&band);
            painter.translate(0, -top);
            QtCanvas canvas(painter);
            state.DrawMaze(canvas, state.View.Zoom);
        }
        if (!png.AddRows(band, std::min(band.height(), height - top))) return false;
    }
    return png.Finish();
}

// The compact SVG of the project's own surface; the title is the caption the pass leaves.
bool RenderSvg(PelorinState& state, QSaveFile& out, int width, int height) {
    SvgCanvas canvas(width, height);
    state.DrawMaze(canvas, state.View.Zoom);
    canvas.SetTitle(state.Caption);
    return canvas.WriteTo(out);
}

bool RenderPdf(PelorinState& state, QSaveFile& out, int width, int height) {
    // One picture pixel is one point, unless that would make the page larger than PDF
    // allows (200 inches); then the resolution rises until it fits.
    constexpr double kMaxPagePoints = 14400.0;
    const int resolution = int(std::max(72.0, std::ceil(std::max(width, height) * 72.0 / kMaxPagePoints)));
    QPdfWriter pdf(&out);
    pdf.setResolution(resolution);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(width * 72.0 / resolution, height * 72.0 / resolution), QPageSize::Point,
                              QString(), QPageSize::ExactMatch));
    pdf.setTitle(QString::fromLatin1(state.Caption.data(), qsizetype(state.Caption.size())));
    pdf.setCreator(QStringLiteral("pelorin-cli"));
    Paint(state, pdf, width, height);
    return out.error() == QFileDevice::NoError;
}

}  // namespace

int RunRender(PelorinState& state, const QString& file) {
    const Format format = FormatOf(file);
    const std::int64_t width = std::int64_t(state.View.Zoom) * state.Settings.PictureWidthUnits();
    const std::int64_t height = std::int64_t(state.View.Zoom) * state.Settings.PictureHeightUnits();
    if (format == Format::Png && (width > kMaxPngSide || height > kMaxPngSide || width * height > kMaxPngPixels))
        throw UsageError("--zoom: a PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is too large (at most " + std::to_string(kMaxPngSide) + " a side and " +
                         std::to_string(kMaxPngPixels) + " pixels); choose a smaller zoom or write .svg or .pdf");

    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw UsageError("FILE: cannot write '" + Utf8(file) + "': " + Utf8(out.errorString()));
    bool written = false;
    switch (format) {
        case Format::Png: written = RenderPng(state, out, int(width), int(height)); break;
        case Format::Svg: written = RenderSvg(state, out, int(width), int(height)); break;
        case Format::Pdf: written = RenderPdf(state, out, int(width), int(height)); break;
    }
    if (!written || !out.commit())
        throw UsageError("FILE: cannot write '" + Utf8(file) + "': " + Utf8(out.errorString()));
    return 0;
}

}  // namespace pelorin::cli
