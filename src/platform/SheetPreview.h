#pragma once
#include <cstdint>

#include <QImage>

#include "SheetBook.h"

namespace pelorin {

// A picture of one page of the book, painted as the PDF and the printer get it, as large
// as `bounds` allows with the page's aspect kept, on white; with guides that only the
// preview shows: the trim line and the bleed beyond it shaded, and the gutter's line on the
// binding's side. Throws ChainError.
QImage PaintSheetPreview(SheetBook& book, std::int32_t page, QSize bounds);

// The guide colours: the trim line, the shade of the bleed and the gutter line.
inline constexpr QRgb kTrimGuide = 0xFF0090C0, kBleedShade = 0xFFD8F0FF, kGutterGuide = 0xFFC000C0;

}  // namespace pelorin
