#pragma once
#include <cstdint>

#include "PelorinState.h"

// Sets the pan offsets to zero, so that the picture starts at its surface's corner (a
// page, a file, an image), and puts them back when it goes out of scope, also when
// drawing fails.
class PanOffsetsZeroed {
public:
    explicit PanOffsetsZeroed(pelorin::PelorinState& state)
        : state_(state), offsetX_(state.View.OffsetX), offsetY_(state.View.OffsetY) {
        state_.View.OffsetX = 0;
        state_.View.OffsetY = 0;
    }
    ~PanOffsetsZeroed() {
        state_.View.OffsetX = offsetX_;
        state_.View.OffsetY = offsetY_;
    }
    PanOffsetsZeroed(const PanOffsetsZeroed&) = delete;
    PanOffsetsZeroed& operator=(const PanOffsetsZeroed&) = delete;

private:
    pelorin::PelorinState& state_;
    std::int32_t offsetX_;
    std::int32_t offsetY_;
};
