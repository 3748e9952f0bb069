#pragma once
#include <cstdint>

#include <QImage>

#include "SheetBook.h"

namespace pelorin {

// A picture of one page of the book, painted as the PDF and the printer get it, as large
// as `bounds` allows with the page's aspect kept, on white. Throws ChainError.
QImage PaintSheetPreview(SheetBook& book, std::int32_t page, QSize bounds);

}  // namespace pelorin
