#include "UserPrompts.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QInputDialog>
#include <QLineEdit>

#include "AccessibleText.h"
#include "ExportDialog.h"
#include "MessageBox.h"

bool TDialogPrompts::AskText(QWidget* parent, const QString& caption, const QString& prompt, const FieldText& field,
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
        SetAccessibleTexts({{edit, field.name, field.description}});
    }
    // Qt lays out the buttons only when a button's text is set or the dialog is shown.
    dialog.setOkButtonText(dialog.okButtonText());
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        SetAccessibleTexts({
            {buttons->button(QDialogButtonBox::Ok), QCoreApplication::translate("TDialogPrompts", "OK"),
             QCoreApplication::translate("TDialogPrompts", "Takes the text entered")},
            {buttons->button(QDialogButtonBox::Cancel), QCoreApplication::translate("TDialogPrompts", "Cancel"),
             QCoreApplication::translate("TDialogPrompts", "Closes the dialog and changes nothing")},
        });
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.textValue().left(MaxInputLength);
    return true;
}

void TDialogPrompts::ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(parent, text); }

bool TDialogPrompts::AskExportFile(QWidget* parent, ExportChoice& choice) { return RunExportDialog(parent, choice); }
