#pragma once
#include <cstdint>

#include "MazeSettings.h"
#include "ViewState.h"

namespace pelorin {

// Where the picture lies in a client area of `width` x `height` pixels, and the views the
// window's view commands move to. The picture's top-left corner is at the pan offsets;
// it is the zoom times the picture's drawing units wide and high.

// Whether any pixel of the picture falls inside the client area. (Drawing coordinates
// wrap at 32 bits, but no picture is wide enough to wrap back into a client area.)
bool PictureInView(const MazeSettings& settings, const ViewState& view, std::int32_t width, std::int32_t height);

// The largest zoom, MinZoom to MaxZoom, at which the whole picture fits the client area,
// with the picture centred (the odd pixel of an odd margin on the right or at the bottom;
// a picture larger than the area even at MinZoom overhangs it evenly).
ViewState FittedView(const MazeSettings& settings, std::int32_t width, std::int32_t height);

// The view at `zoom` in which the picture's point under the client point (x, y) stays
// under it, to the nearest pixel.
ViewState ZoomedAbout(const ViewState& view, std::int32_t zoom, std::int32_t x, std::int32_t y);

}  // namespace pelorin
