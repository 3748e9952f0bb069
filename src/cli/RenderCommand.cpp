#include "RenderCommand.h"

#include "OutputFile.h"
#include "PictureWriters.h"
#include "UsageError.h"

namespace pelorin::cli {

int RunRender(PelorinState& state, const QString& file, PictureFormat format) {
    const std::int64_t width = std::int64_t(state.View.Zoom) * state.Settings.PictureWidthUnits();
    const std::int64_t height = std::int64_t(state.View.Zoom) * state.Settings.PictureHeightUnits();
    if (format == PictureFormat::Png && (width > kMaxPngSide || height > kMaxPngSide || width * height > kMaxPngPixels))
        throw UsageError("--zoom: a PNG of " + std::to_string(width) + "x" + std::to_string(height) +
                         " pixels is too large (at most " + std::to_string(kMaxPngSide) + " a side and " +
                         std::to_string(kMaxPngPixels) + " pixels); choose a smaller zoom or write .svg or .pdf");

    OutputFile out(file);
    switch (format) {
        case PictureFormat::Png: RenderPng(state, out.Device(), int(width), int(height)); break;
        case PictureFormat::Svg: RenderSvg(state, out.Device(), int(width), int(height)); break;
        case PictureFormat::Pdf: RenderPdf(state, out.Device(), int(width), int(height)); break;
    }
    out.Commit();
    return 0;
}

}  // namespace pelorin::cli
