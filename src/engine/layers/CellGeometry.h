#pragma once
#include <cstdint>

#include "Wrap32.h"
#include "render.h"

namespace pelorin {

// Where cells lie on the surface at scale s, in wrapping 32-bit arithmetic:
// the cell in row r, column c has its top-left corner at
// (s*PicLeft + s*WI*c + OffsetX, s*PicTop + s*HI*r + OffsetY).
struct CellGeometry {
    CellGeometry(const LayerInput& in, std::int32_t scale)
        : s(scale),
          CW(Mul32(scale, in.settings.WI)),
          CH(Mul32(scale, in.settings.HI)),
          X0(Add32(Mul32(scale, in.settings.PicLeft), in.OffsetX)),
          Y0(Add32(Mul32(scale, in.settings.PicTop), in.OffsetY)) {}

    std::int32_t X(std::int32_t column) const { return Add32(X0, Mul32(CW, column)); }
    std::int32_t Y(std::int32_t row) const { return Add32(Y0, Mul32(CH, row)); }
    std::int32_t CentreX(std::int32_t column) const { return Add32(X(column), CW / 2); }
    std::int32_t CentreY(std::int32_t row) const { return Add32(Y(row), CH / 2); }

    // The column and row holding a point of the surface; any value, cells outside the
    // grid included. Read in the same wrapping arithmetic, so a point near the picture
    // finds its cell whatever the offsets.
    std::int64_t ColumnAt(std::int32_t x) const { return FloorDiv(Sub32(x, X0), CW); }
    std::int64_t RowAt(std::int32_t y) const { return FloorDiv(Sub32(y, Y0), CH); }

    std::int32_t s, CW, CH, X0, Y0;

private:
    static std::int64_t FloorDiv(std::int64_t a, std::int64_t positive) {
        return a >= 0 ? a / positive : -((-a + positive - 1) / positive);
    }
};

}  // namespace pelorin
