#include "PictureWriter.h"

#include <algorithm>
#include <cmath>
#include <new>

#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "CheckedWriteDevice.h"
#include "PngWriter.h"
#include "QtCanvas.h"
#include "SvgCanvas.h"

namespace pelorin {

namespace {

// Rows drawn at a time for a PNG (see WritePng).
constexpr int kPngBandRows = 512;

// The rows of the picture from `top` down, as many as the image has, on white.
void DrawBand(PelorinState& state, std::int32_t scale, QImage& band, int top) {
    band.fill(Qt::white);
    QPainter painter(&band);
    painter.translate(0, -top);
    QtCanvas canvas(painter);
    state.DrawMaze(canvas, scale);
}

// The picture is drawn and written a band of rows at a time, one paint pass per band
// (the canvas cuts each pass to its band, and the same pass draws the same pixels),
// so that even the largest picture needs the memory of a band, not of a whole image.
bool WritePng(PelorinState& state, std::int32_t scale, QIODevice& out, int width, int height) {
    QImage band(width, std::min(height, kPngBandRows), QImage::Format_RGB32);
    if (band.isNull()) throw std::bad_alloc();
    PngWriter png(out, width, height);
    for (int top = 0; top < height; top += band.height()) {
        DrawBand(state, scale, band, top);
        if (!png.AddRows(band, std::min(band.height(), height - top))) return false;
    }
    return png.Finish();
}

// The compact SVG of the project's own surface; the title is the caption the pass leaves.
bool WriteSvg(PelorinState& state, std::int32_t scale, QIODevice& out, int width, int height) {
    SvgCanvas canvas(width, height);
    state.DrawMaze(canvas, scale);
    canvas.SetTitle(state.Caption);
    return canvas.WriteTo(out);
}

bool WritePdf(PelorinState& state, std::int32_t scale, QIODevice& out, int width, int height) {
    const PdfPage page = PdfPageOf({width, height});
    QPdfWriter pdf(&out);
    pdf.setResolution(page.resolution);
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(QPageSize(QSizeF(page.width, page.height), QPageSize::Point, QString(), QPageSize::ExactMatch));
    // The PDF states its title before the page: the caption the pass will build.
    const std::string caption = state.CaptionOfPass();
    pdf.setTitle(QString::fromLatin1(caption.data(), qsizetype(caption.size())));
    pdf.setCreator(QCoreApplication::applicationName());
    {
        QPainter painter(&pdf);
        painter.fillRect(QRect(0, 0, width, height), Qt::white);
        QtCanvas canvas(painter);
        state.DrawMaze(canvas, scale);
    }
    auto* file = qobject_cast<QFileDevice*>(&out);
    return !file || file->error() == QFileDevice::NoError;
}

}  // namespace

constexpr PictureFormat kFormats[] = {PictureFormat::Png, PictureFormat::Svg, PictureFormat::Pdf};

std::optional<PictureFormat> PictureFormatNamed(const QString& name) {
    for (PictureFormat format : kFormats)
        if (name.toLower() == PictureSuffix(format)) return format;
    return std::nullopt;
}

std::optional<PictureFormat> PictureFormatOf(const QString& file) {
    return PictureFormatNamed(QFileInfo(file).suffix());
}

std::string PictureFormatNames() {
    std::string names;
    for (PictureFormat format : kFormats) names += (names.empty() ? "" : ", ") + PictureSuffix(format).toStdString();
    return names;
}

QString PictureSuffix(PictureFormat format) {
    switch (format) {
        case PictureFormat::Png: return QStringLiteral("png");
        case PictureFormat::Svg: return QStringLiteral("svg");
        case PictureFormat::Pdf: return QStringLiteral("pdf");
    }
    return {};
}

PictureSize PictureSizeAt(const MazeSettings& settings, std::int32_t scale) {
    return {std::int64_t(scale) * settings.PictureWidthUnits(), std::int64_t(scale) * settings.PictureHeightUnits()};
}

bool RasterSizeAllowed(PictureSize size) {
    return size.width <= kMaxPngSide && size.height <= kMaxPngSide && size.width * size.height <= kMaxPngPixels;
}

PdfPage PdfPageOf(PictureSize size) {
    // The resolution rises in whole dots per inch until the longer side fits.
    const double longer = double(std::max(size.width, size.height));
    PdfPage page;
    page.resolution = int(std::max(72.0, std::ceil(longer * 72.0 / double(kMaxPdfPagePoints))));
    page.width = double(size.width) * 72.0 / page.resolution;
    page.height = double(size.height) * 72.0 / page.resolution;
    return page;
}

bool WritePicture(PelorinState& state, std::int32_t scale, PictureFormat format, QIODevice& out) {
    const PictureSize size = PictureSizeAt(state.Settings, scale);
    const int width = int(size.width), height = int(size.height);
    switch (format) {
        case PictureFormat::Png: return WritePng(state, scale, out, width, height);
        case PictureFormat::Svg: return WriteSvg(state, scale, out, width, height);
        case PictureFormat::Pdf: return WritePdf(state, scale, out, width, height);
    }
    return false;
}

QString SavePicture(PelorinState& state, std::int32_t scale, PictureFormat format, const QString& file) {
    QSaveFile out(file);
    // Unbuffered behind a checked device: a buffered file that takes part of a block
    // reports the short count with no cause ("Unknown error"), while the checked device
    // offers the rest and so hears the system's reason. An uncommitted file is removed
    // with `out`.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return out.errorString();
    CheckedWriteDevice checked(out);
    if (!WritePicture(state, scale, format, checked) || !checked.Flush()) return checked.errorString();
    if (!out.commit()) return out.errorString();
    return {};
}

QImage PictureImage(PelorinState& state, std::int32_t scale) {
    const PictureSize size = PictureSizeAt(state.Settings, scale);
    QImage image(int(size.width), int(size.height), QImage::Format_RGB32);
    if (!image.isNull()) DrawBand(state, scale, image, 0);
    return image;
}

}  // namespace pelorin
