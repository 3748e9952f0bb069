#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

// The window's languages: Pelorin's own translations, embedded as :/i18n/pelorin_LANG.qm,
// and Qt's translations of its own dialogs where Debian ships them (qt6-translations-l10n).

// Installs the translation of the first of `locale`'s languages (QLocale::uiLanguages: the
// desktop's LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the window is translated into, and
// Qt's of the same language; English, or a language without one, installs none, so that
// every text stays as written. Replaces what an earlier call installed.
void InstallTranslations(const QLocale& locale);

// The languages the window is translated into, as the translations name them ("de",
// "pt_BR"); English, the language of the sources, is not among them.
QStringList TranslatedLanguages();

// The language the window shows: that of the translation installed, or "en".
QString WindowLanguage();
