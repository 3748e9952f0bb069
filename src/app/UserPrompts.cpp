#include "UserPrompts.h"

#include <QInputDialog>
#include <QLineEdit>

#include "ExportDialog.h"
#include "MessageBox.h"

bool TDialogPrompts::AskText(QWidget* parent, const QString& caption, const QString& prompt,
                             const QString& initial, QString& text) {
    QInputDialog dialog(parent);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(initial);
    // QInputDialog has no length limit of its own; its line edit has.
    if (auto* edit = dialog.findChild<QLineEdit*>()) {
        edit->setMaxLength(MaxInputLength);
        edit->selectAll();
    }
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue().left(MaxInputLength);
    return true;
}

void TDialogPrompts::ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(parent, text); }

bool TDialogPrompts::AskExportFile(QWidget* parent, ExportChoice& choice) { return RunExportDialog(parent, choice); }
