#include "SheetOutput.h"

#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "PainterSaved.h"
#include "SheetMetadata.h"

namespace pelorin {

namespace {

// Every page of the book on a paged device through a painter begun on it whose units are
// points. False when the progress stopped it. Throws ChainError.
bool PaintSheetPages(SheetBook& book, QPagedPaintDevice& device, QPainter& painter, const SheetProgress& progress) {
    const std::int32_t total = book.PageCount();
    for (std::int32_t page = 0; page < total; ++page) {
        if (page > 0 && !device.newPage()) return false;
        {
            const PainterSaved saved(painter);
            book.PaintPage(painter, page);
        }
        if (progress && !progress(page + 1, total)) return false;
    }
    return true;
}

}  // namespace

QPageLayout SheetPaperLayout(const Worksheet& sheet) {
    const PageSizePoints printed = PrintedPageSize(sheet);
    // A page wider than tall is a portrait size turned, as Qt and the print system take it.
    const bool across = printed.width > printed.height;
    const QSize portrait(int(across ? printed.height : printed.width), int(across ? printed.width : printed.height));
    const PaperChoice* paper = sheet.PageSize.empty() ? FindPaper(sheet.Paper) : nullptr;
    // Exactly that size: a near standard one would move the page under the layout.
    const QPageSize size(portrait, paper && !sheet.Bleed ? QString::fromLatin1(paper->label) : QString(),
                         QPageSize::ExactMatch);
    return QPageLayout(size, across ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

SheetWriteResult WriteSheetPdf(const Worksheet& sheet, QIODevice& out, const QString& creator,
                               const SheetProgress& progress, const ChainProgress& grading) {
    using Status = SheetWriteResult::Status;
    SheetBook book(sheet);
    if (sheet.Order != SheetOrder::Chain) {
        try {
            book.FindAllMazes(grading);
        } catch (const ChainStopped&) {
            return {Status::Cancelled, QString()};
        }
    }
    QPdfWriter pdf(&out);
    pdf.setResolution(72);  // one device pixel is one point: the layout's own unit
    pdf.setPageLayout(SheetPaperLayout(sheet));
    pdf.setTitle(SheetDocumentTitle(sheet));
    pdf.setCreator(creator);
    pdf.setDocumentXmpMetadata(SheetXmpMetadata(sheet, creator));
    QPainter painter;
    if (!painter.begin(&pdf)) return {Status::Failed, QStringLiteral("the PDF could not be started")};
    const bool complete = PaintSheetPages(book, pdf, painter, progress);
    painter.end();
    return {complete ? Status::Written : Status::Cancelled, QString()};
}

SheetWriteResult WriteSheetPdf(const Worksheet& sheet, const QString& file, const QString& creator,
                               const SheetProgress& progress, const ChainProgress& grading) {
    using Status = SheetWriteResult::Status;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return {Status::Failed, out.errorString()};
    bool writing = true;
    const SheetProgress watch = [&](std::int32_t done, std::int32_t total) {
        // A write error stops the book at once: the rest could not be written either.
        writing = out.error() == QFileDevice::NoError;
        return writing && (!progress || progress(done, total));
    };
    const SheetWriteResult result = WriteSheetPdf(sheet, out, creator, watch, grading);
    if (!writing || out.error() != QFileDevice::NoError) return {Status::Failed, out.errorString()};
    if (result.status != Status::Written) return result;
    if (!out.commit()) return {Status::Failed, out.errorString()};
    return {};
}

}  // namespace pelorin
