#pragma once
#include <cstdint>
#include <memory>

#include "ShapeSettings.h"
#include "WordedText.h"

namespace pelorin {

// Why a mask source gives no mask, in one line (without the option's name).
struct MaskSourceError : WordedError {
    using WordedError::WordedError;
};

// Turns a mask's source into kept flags for a lattice of columns x rows square cells: the
// built-in outline, the text (in a bold font) or the picture (PNG or SVG, composited on
// white) is fitted inside the lattice, keeping its proportions and centred, and a cell is
// kept when more than half its area is darker than 50% luminance. The window and the tool
// both call it. Throws MaskSourceError for an unknown outline, a blank text, a picture that
// cannot be read, and a mask that keeps no cell.
std::shared_ptr<const ShapeMask> MaskFromSource(const MaskSource& source, std::int32_t columns, std::int32_t rows);

}  // namespace pelorin
