#include "WorksheetOutput.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

#include <atomic>
#include <functional>
#include <mutex>

#include "AccessibleText.h"
#include "FilePrompts.h"
#include "OffThreadJob.h"
#include "PrintPrompts.h"
#include "PrintQueue.h"
#include "SheetMetadata.h"
#include "SheetOutput.h"
#include "SheetPlan.h"
#include "TranslatedText.h"

const char* const WorksheetsNoPrinterMessage =
    QT_TRANSLATE_NOOP("WorksheetOutput", "No printer is installed. Install a printer to print the worksheets.");

namespace {

// The context of this file's texts in the translations.
struct WorksheetOutput {
    Q_DECLARE_TR_FUNCTIONS(WorksheetOutput)
};

// A window-modal progress dialog over the book's pages, shown at once, while the book is
// made off the interface thread: the book's callbacks (on its thread) keep how far it is,
// Show (on the interface thread) shows that, and a Cancel stops the book at the next page.
// A book ordered by difficulty grades its mazes first: the dialog counts them then, and
// its Cancel stops at the next maze.
class PageProgress {
public:
    PageProgress(QWidget* parent, const QString& label, int pages)
        : dialog_(label, WorksheetOutput::tr("Cancel"), 0, pages, parent), label_(label), pages_(pages),
          reached_{false, 0, pages} {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setAutoReset(false);  // the count of the mazes graded is followed by the pages'
        // Its Cancel button is Qt's own, found as the dialog's one button.
        SetAccessibleTexts({{dialog_.findChild<QPushButton*>(), WorksheetOutput::tr("Cancel"),
                             WorksheetOutput::tr("Stops: nothing is written or sent")}});
        dialog_.setMinimumDuration(0);
        dialog_.setValue(0);
    }
    pelorin::SheetProgress Callback() {
        return [this](std::int32_t done, std::int32_t) { return Reach({false, done, pages_}); };
    }
    pelorin::ChainProgress Grading() {
        return [this](std::int32_t found, std::int32_t count) { return Reach({true, found, count}); };
    }
    void Show() {
        if (dialog_.wasCanceled()) {
            stop_ = true;
            return;
        }
        const Reached reached = Latest();
        Count(reached.grading ? WorksheetOutput::tr("Grading the mazes by difficulty...") : label_, reached.total);
        dialog_.setValue(reached.done);
    }
    std::atomic<bool>& Stop() { return stop_; }

private:
    // How far the book is: the mazes graded or the pages made, of how many.
    struct Reached {
        bool grading;
        int done;
        int total;
    };
    bool Reach(const Reached& reached) {
        const std::lock_guard lock(mutex_);
        reached_ = reached;
        return !stop_;
    }
    Reached Latest() {
        const std::lock_guard lock(mutex_);
        return reached_;
    }
    // What the bar counts: the mazes graded or the pages made.
    void Count(const QString& label, int total) {
        if (dialog_.labelText() == label) return;
        dialog_.setLabelText(label);
        dialog_.setMaximum(total);
    }

    QProgressDialog dialog_;
    QString label_;
    int pages_;
    std::mutex mutex_;
    Reached reached_;  // guarded by mutex_
    std::atomic<bool> stop_ = false;
};

QString CouldNotBeMade(const pelorin::ChainError& e) {
    return WorksheetOutput::tr("The worksheets could not be made: %1").arg(ErrorText(e));
}

// Writes the book as a PDF off the interface thread, with a progress dialog; a failure is
// told in a message box.
bool WriteBook(QWidget* parent, const pelorin::Worksheet& sheet, const QString& file, const QString& doing,
               const std::function<void(const QString&)>& tell) {
    PageProgress progress(parent, doing, pelorin::PlanSheet(sheet).pageCount);
    pelorin::SheetWriteResult result;
    try {
        RunOffTheInterfaceThread(
            [&] {
                result = pelorin::WriteSheetPdf(sheet, file, QStringLiteral("Pelorin"), progress.Callback(),
                                                progress.Grading());
            },
            [&] { progress.Show(); }, progress.Stop());
    } catch (const pelorin::ChainError& e) {
        tell(CouldNotBeMade(e));
        return false;
    }
    if (result.status == pelorin::SheetWriteResult::Status::Failed)
        tell(WorksheetOutput::tr("\"%1\" could not be written: %2").arg(file, result.error));
    return result.status == pelorin::SheetWriteResult::Status::Written;
}

}  // namespace

bool SaveWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, const QString& file, TFilePrompts& prompts) {
    return WriteBook(parent, sheet, file, WorksheetOutput::tr("Saving worksheets..."),
                     [&](const QString& text) { prompts.ShowMessage(parent, text); });
}

bool PrintWorksheets(QWidget* parent, const pelorin::Worksheet& sheet, QPrinter& printer, TPrintPrompts& prompts) {
    if (!prompts.PrinterInstalled()) {
        prompts.ShowMessage(parent, WorksheetOutput::tr(WorksheetsNoPrinterMessage));
        return false;
    }
    // The dialog chooses the printer, the copies, the pages and the sides; the paper is the
    // book's, which its pages are laid out for.
    if (!prompts.ShowPrintDialog(parent, printer)) return false;

    // The whole book is made first and only then handed to the print system, so that a
    // Cancel while it is made sends nothing at all.
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("worksheets.pdf"));
    auto tell = [&](const QString& text) { prompts.ShowMessage(parent, text); };
    if (!folder.isValid()) {
        tell(WorksheetOutput::tr("The worksheets could not be made: %1").arg(folder.errorString()));
        return false;
    }
    if (!WriteBook(parent, sheet, pdf, WorksheetOutput::tr("Printing worksheets..."), tell)) return false;
    const pelorin::PageSizePoints page = pelorin::PrintedPageSize(sheet);
    const bool across = page.width > page.height;
    const QString refused = SubmitPdf(printer, pdf, pelorin::SheetDocumentTitle(sheet),
                                      {across ? page.height : page.width, across ? page.width : page.height, across});
    if (!refused.isEmpty()) {
        tell(WorksheetOutput::tr("The worksheets could not be sent to the printer: %1").arg(refused));
        return false;
    }
    return true;
}
