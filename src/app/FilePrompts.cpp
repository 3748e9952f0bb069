#include "FilePrompts.h"

#include <QFileDialog>
#include <QFileInfo>

#include "AccessibleText.h"
#include "DialogFit.h"
#include "MessageBox.h"
#include "SaveFileDialog.h"

QString TQtFilePrompts::AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                        const QString& filter, const QString& suffix) {
    TSaveFileDialog dialog(parent, caption, [suffix](const QString& typed) { return WithSuffix(typed, suffix); });
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo file(suggested);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    FitDialogToScreen(dialog);
    return dialog.exec() == QDialog::Accepted ? dialog.FinalFile() : QString();
}

QString TQtFilePrompts::AskOpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                        const QString& filter) {
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    SetFileDialogTexts(dialog);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().constFirst()
                                                                                 : QString();
}

void TQtFilePrompts::ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(parent, text); }
