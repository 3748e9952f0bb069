#include "ViewGeometry.h"

#include <algorithm>

#include "PelorinState.h"

namespace pelorin {

namespace {

// Whether [start, start + length) meets [0, extent).
bool Overlaps(std::int64_t start, std::int64_t length, std::int64_t extent) {
    return start < extent && start + length > 0;
}

// The offset that centres `length` in `extent`.
std::int32_t Centred(std::int64_t extent, std::int64_t length) { return std::int32_t((extent - length) / 2); }

// A distance in pixels at zoom `from` as the same distance at zoom `to`, rounded to the
// nearest pixel (halves away from zero).
std::int64_t Rescaled(std::int64_t distance, std::int32_t from, std::int32_t to) {
    const std::int64_t twice = 2 * distance * to;
    return (twice + (twice < 0 ? -from : from)) / (2 * std::int64_t(from));
}

// The offset keeping the picture point under `at` in place from zoom `from` to `to`;
// out-of-range results wrap, as the drawing coordinates do.
std::int32_t AnchoredOffset(std::int32_t offset, std::int32_t at, std::int32_t from, std::int32_t to) {
    const std::int64_t distance = std::int64_t(at) - offset;
    return std::int32_t(std::int64_t(at) - Rescaled(distance, from, to));
}

}  // namespace

bool PictureInView(const MazeSettings& settings, const ViewState& view, std::int32_t width, std::int32_t height) {
    return Overlaps(view.OffsetX, std::int64_t(view.Zoom) * settings.PictureWidthUnits(), width) &&
           Overlaps(view.OffsetY, std::int64_t(view.Zoom) * settings.PictureHeightUnits(), height);
}

ViewState FittedView(const MazeSettings& settings, std::int32_t width, std::int32_t height) {
    const std::int32_t zoom = std::clamp(PrinterScale(settings, width, height), MinZoom, MaxZoom);
    return {zoom, Centred(width, std::int64_t(zoom) * settings.PictureWidthUnits()),
            Centred(height, std::int64_t(zoom) * settings.PictureHeightUnits())};
}

ViewState ZoomedAbout(const ViewState& view, std::int32_t zoom, std::int32_t x, std::int32_t y) {
    return {zoom, AnchoredOffset(view.OffsetX, x, view.Zoom, zoom), AnchoredOffset(view.OffsetY, y, view.Zoom, zoom)};
}

}  // namespace pelorin
