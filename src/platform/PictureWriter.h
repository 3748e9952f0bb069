#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QString>

#include "PelorinState.h"

namespace pelorin {

// The whole picture of a maze as a file or an image: every paint pass at `scale` with the
// state's pan offsets, borders included, on white. The window and the headless tool both
// write their pictures here.

enum class PictureFormat { Png, Svg, Pdf };

// The format a name ("png", "svg", "pdf", any case) or a file's extension names; none for
// any other.
std::optional<PictureFormat> PictureFormatNamed(const QString& name);
std::optional<PictureFormat> PictureFormatOf(const QString& file);
// "png, svg, pdf"
std::string PictureFormatNames();
// The extension of a format, without the dot: "png", "svg", "pdf".
QString PictureSuffix(PictureFormat format);

// The picture's size in pixels at a scale (64 bits: the product never overflows).
struct PictureSize {
    std::int64_t width = 0, height = 0;
};
PictureSize PictureSizeAt(const MazeSettings& settings, std::int32_t scale);

// The largest raster picture (PNG file or image) drawn: its band or image must fit in
// memory and its side in QImage.
inline constexpr std::int64_t kMaxPngSide = 32767;
inline constexpr std::int64_t kMaxPngPixels = std::int64_t(1) << 27;
bool RasterSizeAllowed(PictureSize size);

// A PDF page is at most this many points a side (200 inches): larger pictures are scaled
// down to fit, keeping their aspect; up to it one picture pixel is one point.
inline constexpr std::int64_t kMaxPdfPagePoints = 14400;
// The PDF page of a picture: the resolution it is drawn at (72 dpi, one pixel a point,
// or more for a picture scaled down) and the page's size in points.
struct PdfPage {
    int resolution = 72;
    double width = 0, height = 0;
    bool ScaledDown() const { return resolution > 72; }
};
PdfPage PdfPageOf(PictureSize size);

// Draws the picture at `scale` and writes it to an open device in `format`: a PNG a band
// of rows at a time (PngWriter), an SVG through SvgCanvas titled with the caption the
// pass leaves, a PDF of one page (PdfPageOf), titled with the caption and made by
// the application's name. Returns false when a write fell short (the device's
// errorString() says why). A PNG must be RasterSizeAllowed; std::bad_alloc when its band
// cannot be had. Exceptions of the paint pass leave through it.
bool WritePicture(PelorinState& state, std::int32_t scale, PictureFormat format, QIODevice& out);

// As WritePicture into `file`, through a temporary file that replaces it only once
// complete, so that nothing half-written is ever left. Returns the reason of a failure,
// empty on success.
QString SavePicture(PelorinState& state, std::int32_t scale, PictureFormat format, const QString& file);

// The picture as one image (RasterSizeAllowed); null when its memory cannot be had.
QImage PictureImage(PelorinState& state, std::int32_t scale);

}  // namespace pelorin
