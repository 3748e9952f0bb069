#include "CloseButton.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "AccessibleText.h"

QPushButton* AddCloseButton(QDialog& dialog, QVBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(QCoreApplication::translate("HelpWindows", "&Close"));
    close->setAutoDefault(false);
    SetAccessibleTexts({{close, QCoreApplication::translate("HelpWindows", "Close"),
                         QCoreApplication::translate("HelpWindows", "Closes this window")}});
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return close;
}
