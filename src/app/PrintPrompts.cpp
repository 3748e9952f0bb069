#include "PrintPrompts.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "MessageBox.h"

bool TQtPrintPrompts::PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool TQtPrintPrompts::ShowPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

void TQtPrintPrompts::ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(parent, text); }
