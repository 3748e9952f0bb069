#pragma once
#include <cstdint>

namespace pelorin {

// The zooms the window and the tool offer.
inline constexpr std::int32_t MinZoom = 1;
inline constexpr std::int32_t MaxZoom = 100;

// How the window shows the picture: the zoom, and the pan offsets in pixels.
struct ViewState {
    std::int32_t Zoom = 1;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
};

}  // namespace pelorin
