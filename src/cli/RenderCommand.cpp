#include "RenderCommand.h"

#include "OutputFile.h"
#include "PictureWriters.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

// The caption the paint pass builds, found before the pass, as the title a vector file
// states first: the pass is grown on a copy of the state with a random source of its own,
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

int RunRender(PelorinState& state, const QString& file, PictureFormat format) {
    const std::int64_t width = std::int64_t(state.View.Zoom) * state.Settings.PictureWidthUnits();
    const std::int64_t height = std::int64_t(state.View.Zoom) * state.Settings.PictureHeightUnits();
    if (format == PictureFormat::Png && (width > kMaxPngSide || height > kMaxPngSide || width * height > kMaxPngPixels))
        throw UsageError("--zoom: a PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is too large (at most " + std::to_string(kMaxPngSide) + " a side and " +
                         std::to_string(kMaxPngPixels) + " pixels); choose a smaller zoom or write .svg or .pdf");

    OutputFile out(file);
    QByteArray picture;
    switch (format) {
        case PictureFormat::Png: picture = PaintPng(state, int(width), int(height)); break;
        case PictureFormat::Svg: picture = PaintSvg(state, int(width), int(height), PassCaption(state)); break;
        case PictureFormat::Pdf: picture = PaintPdf(state, int(width), int(height), PassCaption(state)); break;
    }
    out.Device().write(picture);
    out.Commit();
    return 0;
}

}  // namespace pelorin::cli
