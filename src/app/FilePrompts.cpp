#include "FilePrompts.h"

#include <QFileDialog>

#include "MessageBox.h"

QString TQtFilePrompts::AskSaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                        const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

QString TQtFilePrompts::AskOpenFileName(QWidget* parent, const QString& caption, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

void TQtFilePrompts::ShowMessage(QWidget* parent, const QString& text) { ShowMessageBox(parent, text); }
