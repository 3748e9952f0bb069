#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

const QString kFolder = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("pelorin_");

// Made once and kept for the program's life: an installed translator must outlive its use.
QTranslator& Own() {
    static QTranslator* own = new QTranslator(QCoreApplication::instance());
    return *own;
}
QTranslator& Qts() {
    static QTranslator* qt = new QTranslator(QCoreApplication::instance());
    return *qt;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
    QCoreApplication::removeTranslator(&Own());
    QCoreApplication::removeTranslator(&Qts());
    if (!Own().load(locale, QStringLiteral("pelorin"), QStringLiteral("_"), kFolder)) return;
    QCoreApplication::installTranslator(&Own());
    // Qt's own dialogs (the file dialog's other fields, the print dialog) in the same language.
    if (Qts().load(QStringLiteral("qtbase_") + Own().language(), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&Qts());
}

QStringList TranslatedLanguages() {
    QStringList languages;
    for (const QString& file : QDir(kFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(kPrefix.size()).chopped(3);
    return languages;
}

// A load that failed left the translator empty.
QString WindowLanguage() { return Own().isEmpty() ? QStringLiteral("en") : Own().language(); }
