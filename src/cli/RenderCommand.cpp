#include "RenderCommand.h"

#include <cmath>
#include <cstdio>

#include "OutputFile.h"
#include "PictureWriter.h"
#include "UsageError.h"

namespace pelorin::cli {

int RunRender(PelorinState& state, const QString& file, PictureFormat format) {
    const PictureSize size = PictureSizeAt(state.Settings, state.View.Zoom);
    if (format == PictureFormat::Png && !RasterSizeAllowed(size))
        throw UsageError("--zoom: a PNG of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                         " pixels is too large (at most " + std::to_string(kMaxPngSide) + " a side and " +
                         std::to_string(kMaxPngPixels) + " pixels); choose a smaller zoom or write .svg or .pdf");
    OutputFile out(file, format == PictureFormat::Svg ? OutputFile::Content::Text : OutputFile::Content::Binary);
    WritePicture(state, state.View.Zoom, format, out.Device());
    out.Commit();
    // Written as asked, so still a success, but not one pixel a point: say so.
    if (const PdfPage page = PdfPageOf(size); format == PictureFormat::Pdf && page.ScaledDown())
        std::fprintf(stderr,
                     "pelorin-cli: the PDF page is scaled down to %.0f x %.0f points, as a PDF page is at most %lld "
                     "points a side\n",
                     std::round(page.width), std::round(page.height), static_cast<long long>(kMaxPdfPagePoints));
    return 0;
}

}  // namespace pelorin::cli
