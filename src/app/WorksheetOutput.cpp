#include "WorksheetOutput.h"

#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

#include "FilePrompts.h"
#include "PrintPrompts.h"
#include "SheetOutput.h"

const char* const WorksheetsNoPrinterMessage = "No printer is installed. Install a printer to print the worksheets.";

namespace {

// A window-modal progress dialog over the book's pages, shown at once; its Cancel stops
// the book at the next page.
class PageProgress {
public:
    PageProgress(QWidget* parent, const QString& label, int pages)
        : dialog_(label, QStringLiteral("Cancel"), 0, pages, parent) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(0);
        dialog_.setValue(0);
    }
    pelorin::SheetProgress Callback() {
        return [this](std::int32_t done, std::int32_t) {
            dialog_.setValue(done);
            return !dialog_.wasCanceled();
        };
    }

private:
    QProgressDialog dialog_;
};

QString CouldNotBeMade(const pelorin::ChainError& e) {
    return QStringLiteral("The worksheets could not be made: %1").arg(QString::fromUtf8(e.what()));
}

// Puts the printer's page layout back when it goes out of scope.
class PageLayoutKept {
public:
    explicit PageLayoutKept(QPrinter& printer) : printer_(printer), layout_(printer.pageLayout()) {}
    ~PageLayoutKept() { printer_.setPageLayout(layout_); }
    PageLayoutKept(const PageLayoutKept&) = delete;
    PageLayoutKept& operator=(const PageLayoutKept&) = delete;

private:
    QPrinter& printer_;
    QPageLayout layout_;
};

}  // namespace

bool SaveWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, const QString& file, TFilePrompts& prompts) {
    PageProgress progress(parent, QStringLiteral("Saving worksheets..."), sheet.PageCount());
    pelorin::SheetWriteResult result;
    try {
        result = pelorin::WriteSheetPdf(sheet, file, QStringLiteral("Pelorin"), progress.Callback());
    } catch (const pelorin::ChainError& e) {
        prompts.ShowMessage(parent, CouldNotBeMade(e));
        return false;
    }
    if (result.status == pelorin::SheetWriteResult::Status::Failed)
        prompts.ShowMessage(parent, QStringLiteral("\"%1\" could not be written: %2").arg(file, result.error));
    return result.status == pelorin::SheetWriteResult::Status::Written;
}

bool PrintWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, QPrinter& printer, TPrintPrompts& prompts) {
    if (!prompts.PrinterInstalled()) {
        prompts.ShowMessage(parent, QString::fromUtf8(WorksheetsNoPrinterMessage));
        return false;
    }
    const PageLayoutKept kept(printer);
    const QPageLayout paper = pelorin::SheetPaperLayout(sheet);
    printer.setPageSize(paper.pageSize());
    printer.setPageOrientation(paper.orientation());
    if (!prompts.ShowPrintDialog(parent, printer)) return false;

    QPainter painter;
    if (!painter.begin(&printer)) {
        prompts.ShowMessage(parent, QStringLiteral("Printing could not start."));
        return false;
    }
    // The painter starts at the printable area's corner, in printer pixels.
    const QPageLayout used = printer.pageLayout();
    const QRectF printable = used.paintRect(QPageLayout::Point);
    QTransform toDevice;
    toDevice.scale(printer.resolution() / 72.0, printer.resolution() / 72.0);
    toDevice.translate(-printable.left(), -printable.top());

    pelorin::SheetBook book(sheet);
    PageProgress progress(parent, QStringLiteral("Printing worksheets..."), book.PageCount());
    bool complete = false;
    try {
        complete = pelorin::PaintSheetPages(book, printer, painter, toDevice, used.fullRectPoints().size(),
                                            progress.Callback());
    } catch (const pelorin::ChainError& e) {
        printer.abort();
        painter.end();
        prompts.ShowMessage(parent, CouldNotBeMade(e));
        return false;
    }
    if (!complete) {
        printer.abort();
        painter.end();
        return false;
    }
    if (!painter.end()) {
        prompts.ShowMessage(parent, QStringLiteral("The pages could not be sent to the printer."));
        return false;
    }
    return true;
}
