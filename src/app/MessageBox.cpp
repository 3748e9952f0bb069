#include "MessageBox.h"

#include <QMessageBox>

#include "AppTitle.h"

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}

bool AskToReplace(QWidget* parent, const QString& file) {
    const QString text = QStringLiteral("\"%1\" already exists.\nDo you want to replace it?").arg(file);
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
