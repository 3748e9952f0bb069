#include "MessageBox.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>

#include "AccessibleText.h"
#include "AppTitle.h"

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, parent);
    SetAccessibleTexts({{box.button(QMessageBox::Ok), QCoreApplication::translate("MessageBox", "OK"),
                         QCoreApplication::translate("MessageBox", "Closes the message")}});
    box.exec();
}

bool AskToReplace(QWidget* parent, const QString& file) {
    const QString text =
        QCoreApplication::translate("MessageBox", "\"%1\" already exists.\nDo you want to replace it?").arg(file);
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(ApplicationTitle), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    SetAccessibleTexts({
        {box.button(QMessageBox::Yes), QCoreApplication::translate("MessageBox", "Yes"),
         QCoreApplication::translate("MessageBox", "Replaces the file")},
        {box.button(QMessageBox::No), QCoreApplication::translate("MessageBox", "No"),
         QCoreApplication::translate("MessageBox", "Keeps the file and goes back to choose another name")},
    });
    return box.exec() == QMessageBox::Yes;
}
