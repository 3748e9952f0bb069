#include "SheetPreview.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "SheetBook.h"

namespace pelorin {

QImage PaintSheetPreview(SheetBook& book, std::int32_t page, QSize bounds) {
    const QSizeF pageSize = book.PageSize();
    const double scale = std::min(bounds.width() / pageSize.width(), bounds.height() / pageSize.height());
    QImage image(std::max(1, int(std::lround(pageSize.width() * scale))),
                 std::max(1, int(std::lround(pageSize.height() * scale))), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    book.PaintPage(painter, page);
    return image;
}

}  // namespace pelorin
