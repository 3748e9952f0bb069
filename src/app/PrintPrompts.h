#pragma once
#include <QString>

class QPrinter;
class QWidget;

// What the print commands ask of the platform and the user. The commands go through
// this seam so that tests can answer the dialogs without a person.
class TPrintPrompts {
public:
    virtual ~TPrintPrompts() = default;

    // Whether the print system offers at least one printer.
    virtual bool PrinterInstalled() = 0;
    // The print dialog, print to file disabled. Returns whether it was confirmed; only
    // a confirmed dialog applies the chosen printer and settings to `printer`.
    virtual bool ShowPrintDialog(QWidget* parent, QPrinter& printer) = 0;
    // A message box with an OK button, titled with the application's title.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
};

// The real print system and modal Qt dialogs.
class TQtPrintPrompts : public TPrintPrompts {
public:
    bool PrinterInstalled() override;
    bool ShowPrintDialog(QWidget* parent, QPrinter& printer) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
};
