#pragma once
// Answers the print commands' questions without a person and records what they showed.
#include <QStringList>

#include "PrintPrompts.h"

class TFakePrintPrompts : public TPrintPrompts {
public:
    bool installed = true;
    bool confirm = true;
    int dialogs = 0;
    QStringList messages;

    bool PrinterInstalled() override { return installed; }
    bool ShowPrintDialog(QWidget*, QPrinter&) override {
        ++dialogs;
        return confirm;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages << text; }
};
