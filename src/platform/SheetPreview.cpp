#include "SheetPreview.h"

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "PainterSaved.h"
#include "SheetBook.h"

namespace pelorin {

namespace {

// The guides of a page on a painter in points, drawn a pixel wide whatever the scale.
void PaintGuides(QPainter& painter, const SheetBook& book, std::int32_t page) {
    const PageFrame frame = FrameOf(book.Sheet(), book.Plan().gutter, page);
    const QRectF trim(frame.trim.x, frame.trim.y, frame.trim.width, frame.trim.height);
    const PainterSaved saved(painter);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (trim != QRectF(QPointF(0, 0), book.PageSize())) {
        QRegion bleed(QRect(QPoint(0, 0), book.PageSize().toSize()));
        bleed -= QRegion(trim.toAlignedRect());
        // Under the page's ink, so that anything reaching into the bleed shows on it.
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        for (const QRect& part : bleed) painter.fillRect(part, QColor::fromRgb(kBleedShade));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(QPen(QColor::fromRgb(kTrimGuide), 0, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(trim);
    }
    const double margin = book.Sheet().MarginMm * sheet_points::PerMillimetre;
    if (book.Plan().gutter > margin) {
        const double x = frame.rightHand ? frame.content.x : frame.content.Right();
        painter.setPen(QPen(QColor::fromRgb(kGutterGuide), 0, Qt::DashLine));
        painter.drawLine(QPointF(x, frame.trim.y), QPointF(x, frame.trim.Bottom()));
    }
}

}  // namespace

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
    PaintGuides(painter, book, page);
    return image;
}

}  // namespace pelorin
