#include "SheetOutput.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "PainterSaved.h"
#include "SheetMetadata.h"

namespace pelorin {

QPageLayout SheetPaperLayout(const Worksheet& sheet) {
    const PaperChoice* paper = FindPaper(sheet.Paper);
    if (!paper) paper = &PaperTable()[0];
    const QPageSize size(QSize(paper->widthPoints, paper->heightPoints), QString::fromLatin1(paper->label));
    return QPageLayout(size, sheet.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

bool PaintSheetPages(SheetBook& book, QPagedPaintDevice& device, QPainter& painter, const QTransform& toDevice,
                     QSizeF pageSize, const SheetProgress& progress) {
    const std::int32_t total = book.PageCount();
    for (std::int32_t page = 0; page < total; ++page) {
        if (page > 0 && !device.newPage()) return false;
        {
            const PainterSaved saved(painter);
            painter.setTransform(toDevice);
            book.PaintPage(painter, page, pageSize);
        }
        if (progress && !progress(page + 1, total)) return false;
    }
    return true;
}

SheetWriteResult WriteSheetPdf(const Worksheet& sheet, QIODevice& out, const QString& creator,
                               const SheetProgress& progress) {
    using Status = SheetWriteResult::Status;
    SheetBook book(sheet);
    QPdfWriter pdf(&out);
    pdf.setResolution(72);  // one device pixel is one point: the layout's own unit
    pdf.setPageLayout(SheetPaperLayout(sheet));
    pdf.setTitle(SheetDocumentTitle(sheet));
    pdf.setCreator(creator);
    pdf.setDocumentXmpMetadata(SheetXmpMetadata(sheet, creator));
    QPainter painter;
    if (!painter.begin(&pdf)) return {Status::Failed, QStringLiteral("the PDF could not be started")};
    const bool complete =
        PaintSheetPages(book, pdf, painter, QTransform(), SheetPaperLayout(sheet).fullRectPoints().size(), progress);
    painter.end();
    return {complete ? Status::Written : Status::Cancelled, QString()};
}

SheetWriteResult WriteSheetPdf(const Worksheet& sheet, const QString& file, const QString& creator,
                               const SheetProgress& progress) {
    using Status = SheetWriteResult::Status;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return {Status::Failed, out.errorString()};
    bool writing = true;
    const SheetProgress watch = [&](std::int32_t done, std::int32_t total) {
        // A write error stops the book at once: the rest could not be written either.
        writing = out.error() == QFileDevice::NoError;
        return writing && (!progress || progress(done, total));
    };
    const SheetWriteResult result = WriteSheetPdf(sheet, out, creator, watch);
    if (!writing || out.error() != QFileDevice::NoError) return {Status::Failed, out.errorString()};
    if (result.status != Status::Written) return result;
    if (!out.commit()) return {Status::Failed, out.errorString()};
    return {};
}

}  // namespace pelorin
