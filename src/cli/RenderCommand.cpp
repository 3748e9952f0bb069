#include "RenderCommand.h"

#include "PictureWriter.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

std::string Utf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

int RunRender(PelorinState& state, const QString& file) {
    const std::optional<PictureFormat> format = PictureFormatOf(file);
    if (!format) throw UsageError("FILE: '" + Utf8(file) + "' must end in .png, .svg or .pdf");
    const PictureSize size = PictureSizeAt(state.Settings, state.View.Zoom);
    if (*format == PictureFormat::Png && !RasterSizeAllowed(size))
        throw UsageError("--zoom: a PNG of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " pixels is too large (at most " + std::to_string(kMaxPngSide) + " a side and " +
                         std::to_string(kMaxPngPixels) + " pixels); choose a smaller zoom or write .svg or .pdf");
    const QString error = SavePicture(state, state.View.Zoom, *format, file);
    if (!error.isEmpty()) throw UsageError("FILE: cannot write '" + Utf8(file) + "': " + Utf8(error));
    return 0;
}

}  // namespace pelorin::cli
