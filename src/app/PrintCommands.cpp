#include "PrintCommands.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <exception>

#include "PanOffsetsZeroed.h"
#include "PrintPrompts.h"
#include "QtCanvas.h"
#include "TranslatedText.h"

const char* const NoPrinterMessage =
    QT_TRANSLATE_NOOP("PrintCommands", "No printer is installed. Install a printer to print the maze.");

namespace {

// The context of this file's texts in the translations.
struct PrintCommands {
    Q_DECLARE_TR_FUNCTIONS(PrintCommands)
};

// Without a printer the dialog would still confirm, with no printer chosen: say so first.
bool NoPrinter(QWidget* parent, TPrintPrompts& prompts) {
    if (prompts.PrinterInstalled()) return false;
    prompts.ShowMessage(parent, PrintCommands::tr(NoPrinterMessage));
    return true;
}

QString PrinterDescription(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? PrintCommands::tr("the printer")
                                           : QStringLiteral("\"%1\"").arg(printer.printerName());
}

}  // namespace

QSize PrintablePage(const QPrinter& printer) {
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

void DrawMazePage(QPainter& painter, pelorin::PelorinState& state, QSize page) {
    std::int32_t scale = pelorin::PrinterScale(state.Settings, page.width(), page.height());
    if (scale == 0) {
        const double across = double(std::max(page.width(), 0)) / state.Settings.PictureWidthUnits();
        const double down = double(std::max(page.height(), 0)) / state.Settings.PictureHeightUnits();
        const double shrink = std::min(across, down);
        painter.scale(shrink, shrink);
        scale = 1;
    }
    pelorin::QtCanvas canvas(painter);
    state.DrawMaze(canvas, scale);
}

bool RunPrintCommand(QWidget* parent, pelorin::PelorinState& state, QPrinter& printer, TPrintPrompts& prompts) {
    if (NoPrinter(parent, prompts) || !prompts.ShowPrintDialog(parent, printer)) return false;

    const PanOffsetsZeroed zeroed(state);
    // The job is named after the caption, as the window shows it once the page is drawn.
    printer.setDocName(TranslatedCaption(state.BaseCaption, state.CaptionPartsOfPass()));
    QPainter painter;
    if (!painter.begin(&printer)) {
        prompts.ShowMessage(parent,
                            PrintCommands::tr("Printing could not start on %1.").arg(PrinterDescription(printer)));
        return false;
    }
    try {
        DrawMazePage(painter, state, PrintablePage(printer));
    } catch (const std::exception& e) {
        printer.abort();
        painter.end();
        prompts.ShowMessage(parent, PrintCommands::tr("Printing failed: %1").arg(QString::fromLocal8Bit(e.what())));
        return true;
    }
    if (!painter.end()) {
        prompts.ShowMessage(parent,
                            PrintCommands::tr("The page could not be sent to %1.").arg(PrinterDescription(printer)));
    }
    return true;
}

void RunPrinterSetupCommand(QWidget* parent, const pelorin::PelorinState& state, QPrinter& printer,
                            TPrintPrompts& prompts) {
    if (NoPrinter(parent, prompts)) return;
    prompts.ShowPrintDialog(parent, printer);
    const QSize page = PrintablePage(printer);
    const std::int32_t scale = pelorin::PrinterScale(state.Settings, page.width(), page.height());
    prompts.ShowMessage(parent, PrintCommands::tr("Printer Scale: %1").arg(scale));
}
