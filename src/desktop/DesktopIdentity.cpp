#include "DesktopIdentity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

void SetDesktopIdentity() {
    // Every size drawn at build time is embedded under :/icon; the window system is offered all.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icon"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext()) icon.addFile(sizes.next());
    QGuiApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral(PELORIN_APP_ID));
}
