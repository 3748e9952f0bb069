#include "MessageBox.h"

#include <QMessageBox>

#include "AppTitle.h"

void ShowMessageBox(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text, QMessageBox::Ok, parent);
    box.exec();
}
