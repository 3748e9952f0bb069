#pragma once
#include <cstdint>

#include "Canvas.h"
#include "Wrap32.h"

namespace pelorin {

// An opening over the middle third of a border, with a black tail across the border at
// each end of it. The pen is white on entry and left white.
struct BoxOpening {
    TCanvas& canvas;
    std::int32_t CW, CH, A, B, T;

    void Bottom(std::int32_t x, std::int32_t y) {
        const std::int32_t pw = canvas.PenWidth();
        const std::int32_t border = Add32(y, CH);
        const std::int32_t left = Add32(x, A), right = Add32(x, 2 * A);
        canvas.Rectangle(left, Sub32(border, pw), right, Add32(border, pw));
        canvas.SetPenColor(Color::Black);
        canvas.MoveTo(left, Sub32(border, T));
        canvas.LineTo(left, Add32(border, T));
        canvas.MoveTo(right, Sub32(border, T));
        canvas.LineTo(right, Add32(border, T));
        canvas.SetPenColor(Color::White);
    }

    void Right(std::int32_t x, std::int32_t y) {
        const std::int32_t pw = canvas.PenWidth();
        const std::int32_t border = Add32(x, CW);
        const std::int32_t top = Add32(y, B), bottom = Add32(y, 2 * B);
        canvas.Rectangle(Sub32(border, pw), top, Add32(border, pw), bottom);
        canvas.SetPenColor(Color::Black);
        canvas.MoveTo(Sub32(border, T), top);
        canvas.LineTo(Add32(border, T), top);
        canvas.MoveTo(Sub32(border, T), bottom);
        canvas.LineTo(Add32(border, T), bottom);
        canvas.SetPenColor(Color::White);
    }
};

}  // namespace pelorin
