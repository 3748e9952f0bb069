#include "PrintPrompts.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "AppTitle.h"

bool TQtPrintPrompts::PrinterInstalled() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool TQtPrintPrompts::ShowPrintDialog(QWidget* parent, QPrinter& printer) {
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    return dialog.exec() == QDialog::Accepted;
}

void TQtPrintPrompts::ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, QString::fromUtf8(ApplicationTitle), text, QMessageBox::Ok);
}
