// The window's translations: every file complete, its placeholders and access keys as the
// English text has them, nothing left English but what is the same in the language; and
// the window started in each language shows its menus, caption and dialogs translated,
// with the shortcuts and the maze-number syntax of every language.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include "FormFixture.h"
#include "LetterLanguages.h"
#include "MazeStatistics.h"
#include "MessageLines.h"
#include "PrintCommands.h"
#include "ShapeDialog.h"
#include "ShapeSettingsFor.h"
#include "StatisticsWindow.h"
#include "Translations.h"
#include "WorksheetDialog.h"

namespace {

// One message of a .ts file. The type is the attribute of the translation element, which Qt's
// tools leave out once a translation is finished, so an empty type means a finished text.
struct Entry {
    QString context, source, comment, translation, type;
};

// Reads the messages in file order with a pull parser. A file that can't be opened and one with an
// XML error both give an empty list, which filesAreComplete turns into a failure by its count of
// entries.
QList<Entry> ReadTs(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) context = xml.readElementText();
        // A new message clears the last one's fields but takes over the context, which stands once
        // before its messages. Without the reset a message with no comment would inherit the one
        // before it.
        if (name == QLatin1String("message")) entry = {context, {}, {}, {}, {}};
        if (name == QLatin1String("source")) entry.source = xml.readElementText();
        if (name == QLatin1String("comment")) entry.comment = xml.readElementText();
        // The translation closes the entry, so source and comment have to stand before it in the
        // message, as they do in .ts files. An element nested in the translation is an error to
        // readElementText and empties the whole result.
        if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            entry.translation = xml.readElementText();
            entries << entry;
        }
    }
    return xml.hasError() ? QList<Entry>{} : entries;
}

// %1..%9 and %n in order of their numbers (a translation may reorder them).
QStringList Placeholders(const QString& text) {
    QStringList found;
    static const QRegularExpression re(QStringLiteral("%[1-9n]"));
    for (auto it = re.globalMatch(text); it.hasNext();) found << it.next().captured();
    // Sorting makes "%2 of %1" equal to "%1 of %2". Repeats stay in the list, so a placeholder
    // used twice in the source must be used twice in the translation.
    found.sort();
    return found;
}

// Counts the ampersands that mark an access key. A doubled one stands for a literal ampersand and
// goes first: "Cut && &Paste" counts 1, not 3. The copy is needed because remove changes the
// string in place.
int AccessKeys(const QString& text) { return QString(text).remove(QStringLiteral("&&")).count(QLatin1Char('&')); }

// Only placeholders, digits, punctuation and units: nothing to translate.
bool FormatOnly(const QString& source) {
    QString words = source;
    // The placeholder alternative stands first so that %n goes as a whole; the last one alone
    // would take the percent sign and leave the n as a word. "%1 x %2 mm" ends empty, while "%1 x
    // %2 pixels" leaves "pixels" and counts as text to translate.
    words.remove(QRegularExpression(QStringLiteral("%[1-9n]|\\b(mm|pt|x)\\b|[^\\p{L}]")));
    return words.isEmpty();
}

// Texts that are the same in a language as in English: names, and words the language shares.
const QMap<QString, QStringList>& SameAsEnglish() {
    // The list under QString() holds for every language, the others for the language of their key,
    // written as in the file names. Texts are compared whole, so a form with an ampersand, a colon
    // or another case needs its own item.
    static const QMap<QString, QStringList> same = {
        {QString(), {"OK", "&OK", "O&K", "Ring %1, cell %2"}},
        {QStringLiteral("de"), {"Start", "Name", "&Text", "Text"}},
        {QStringLiteral("fr"), {"Options", "&Options", "Message", "Messages", "Pages", "Action", "page", "pages",
                                "Rectangle", "&Rectangle", "Triangle", "Messages, %1", "Zoom In", "Images",
                                "%1 x %2 pixels", "Instructions", "Passages"}},
        {QStringLiteral("es"), {"No", "no"}},
        {QStringLiteral("it"), {"No", "no", "File", "&File", "Files", "&File:"}},
        {QStringLiteral("nl"), {"Letters: ", "%1 x %2 pixels", "west"}},
        {QStringLiteral("pt_BR"), {"%1 x %2 pixels"}},
    };
    return same;
}

const QString kTranslations = QStringLiteral(PELORIN_TRANSLATIONS_DIR);

}  // namespace

// QtTest runs the private slots in order and calls a test once for each row of its _data slot.
// Installed translations outlast a test's form, so cleanup puts English back after each run, and a
// test can count on starting in English.
class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageIsBuiltIn();
    void filesAreComplete_data();
    void filesAreComplete();
    void windowShowsItsLanguage_data();
    void windowShowsItsLanguage();
    void engineTextsShowTheirLanguage_data();
    void engineTextsShowTheirLanguage();
    void detailsOfProblemsAndThePrintJobShowTheLanguage();
    void cleanup() { InstallTranslations(QLocale(QLocale::English)); }
};

void TranslationsTest::everyLanguageIsBuiltIn() {
    QStringList files = QDir(kTranslations).entryList({QStringLiteral("pelorin_*.ts")}, QDir::Files, QDir::Name);
    // Cuts the 8 characters of "pelorin_" and the 3 of ".ts", so "pelorin_pt_BR.ts" becomes
    // "pt_BR".
    for (QString& file : files) file = file.mid(8).chopped(3);
    QCOMPARE(TranslatedLanguages(), files);
    // The fixed list catches a language lost from both the directory and the program, which the
    // comparison above would let pass. A new language has to be added here.
    QCOMPARE(files, QStringList({"de", "es", "fr", "it", "nl", "pt_BR"}));
    InstallTranslations(QLocale(QLocale::English));
    QCOMPARE(WindowLanguage(), QStringLiteral("en"));
}

void TranslationsTest::filesAreComplete_data() {
    QTest::addColumn<QString>("language");
    // The rows come from the program's own list, so a language added there is tested without a
    // change here. Two other tests share these rows.
    for (const QString& language : TranslatedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::filesAreComplete() {
    QFETCH(QString, language);
    const QList<Entry> entries = ReadTs(kTranslations + QStringLiteral("/pelorin_%1.ts").arg(language));
    // An unreadable file gives no entries, and the loop below would then find no faults and pass.
    QVERIFY(entries.size() > 300);
    const QStringList same = SameAsEnglish().value(QString()) + SameAsEnglish().value(language);
    // Faults are collected and reported together at the end, so one run shows all that is wrong in
    // a language.
    QStringList faults;
    for (const Entry& e : entries) {
        const QString where = QStringLiteral("%1 \"%2\": \"%3\"").arg(e.context, e.source, e.translation);
        if (!e.type.isEmpty()) faults << QStringLiteral("%1 (%2)").arg(where, e.type);
        if (e.translation.isEmpty()) faults << where + QStringLiteral(" (empty)");
        if (Placeholders(e.source) != Placeholders(e.translation)) faults << where + QStringLiteral(" (placeholders)");
        // Only the number of access keys has to agree; the letter may differ from the English one.
        if (AccessKeys(e.source) != AccessKeys(e.translation)) faults << where + QStringLiteral(" (access keys)");
        if (e.translation == e.source && !FormatOnly(e.source) && !same.contains(e.source))
            faults << where + QStringLiteral(" (left English)");
        // The word boundaries keep "random" from counting as the syntax word.
        static const QRegularExpression rand(QStringLiteral("\\brand\\b"));
        if (e.source.contains(rand) && !e.translation.contains(rand))
            faults << where + QStringLiteral(" (the word rand is the maze-number syntax)");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationsTest::windowShowsItsLanguage_data() { filesAreComplete_data(); }

// The menus, the caption and the accessible texts in the language; the shortcuts and the
// maze-number syntax as in English.
void TranslationsTest::windowShowsItsLanguage() {
    QFETCH(QString, language);
    QList<QList<QKeySequence>> englishKeys;
    {
        // The shortcuts are taken from a form built in English, before the language is installed.
        // The block ends that form before the second one is made.
        FormFixture english;
        for (const QAction* action : english.form.ActionList) englishKeys << action->shortcuts();
    }
    InstallTranslations(QLocale(language));
    QCOMPARE(WindowLanguage(), language);
    // Built after the installation, so that texts translated during construction are in the
    // language.
    FormFixture fx;
    QStringList bar;
    for (const QAction* top : fx.form.menuBar()->actions()) bar << top->text();
    QCOMPARE(bar, QStringList({TPelorinForm::tr("&File"), TPelorinForm::tr("&Options"), TPelorinForm::tr("&Help")}));
    // tr gives back the English text when it finds no translation, so the comparison above alone
    // could pass untranslated. The whole bar is compared, since a language may share one word, as
    // French does with "&Options".
    QVERIFY(bar != QStringList({"&File", "&Options", "&Help"}));
    const auto commands = TPelorinForm::Commands();
    // Commands, ActionList and englishKeys are matched by index, so all three must keep the same
    // order.
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const QAction* action = fx.form.ActionList[i];
        QVERIFY2(action->text() != QString::fromLatin1(commands[i].caption), qPrintable(action->text()));
        QCOMPARE(action->text(), TPelorinForm::tr(commands[i].caption));
        QCOMPARE(action->shortcuts(), englishKeys[i]);
    }
    QVERIFY(fx.form.menuBar()->accessibleName() != QStringLiteral("Menu bar"));

    const QString caption = fx.caption();
    QVERIFY2(caption.startsWith(QString::fromLatin1(pelorin::PelorinState::DesignCaption)), qPrintable(caption));
    QVERIFY2(!caption.contains(QStringLiteral(" - Maze #")), qPrintable(caption));
    QVERIFY2(caption.contains(QString::number(fx.state().MazeNumber)), qPrintable(caption));

    // rand and the hexadecimal prefix, whatever the language.
    fx.prompts.answers = {QStringLiteral("0x1F"), QStringLiteral("rand")};
    fx.form.FileSeed->trigger();
    QCOMPARE(fx.state().MazeNumber, 31);
    QVERIFY(fx.prompts.messages.isEmpty());
    fx.form.FileSeed->trigger();
    QVERIFY(fx.prompts.messages.isEmpty());
    // An ignored answer would leave 31 in place and show no message either, so the number itself
    // has to change.
    QVERIFY(fx.state().MazeNumber != 31);
}

void TranslationsTest::engineTextsShowTheirLanguage_data() { filesAreComplete_data(); }

// The texts the window takes from the engine's tables, which lupdate finds only by their
// PELORIN_TEXT mark: the Letter Language menu's items and the statistics' labels and words.
void TranslationsTest::engineTextsShowTheirLanguage() {
    QFETCH(QString, language);
    InstallTranslations(QLocale(language));
    FormFixture fx;
    const auto languages = pelorin::LetterLanguageTable();
    // Checked before the loop, which uses one index for both lists.
    QCOMPARE(fx.form.LetterLanguageActions.size(), qsizetype(languages.size()));
    for (std::size_t i = 0; i < languages.size(); ++i)
        QVERIFY2(fx.form.LetterLanguageActions[qsizetype(i)]->text() != QString::fromLatin1(languages[i].label),
                 languages[i].label);

    pelorin::MazeSettings loops = shape_test::Circle(8);
    loops.Shape.Loops = 40;  // a maze with loops, whose "yes" is a word to translate
    fx.state().ApplySettings(loops);
    fx.form.RepaintMaze();
    // The expected figures come from a second maze generated here from the window's settings,
    // display and number, so the same input has to give the same maze.
    const std::vector<pelorin::StatisticText> texts = pelorin::StatisticTexts(pelorin::StatisticsOf(
        pelorin::Generate(fx.state().Settings, fx.state().Display, fx.state().MazeNumber)));
    fx.form.OptStatistics->trigger();
    const TStatisticsWindow* window = fx.form.StatisticsWindow();
    QVERIFY(window);
    // Waits for the rows, running the event loop, because they need not be there as soon as the
    // command returns. The count also guards the row indexes below.
    QTRY_COMPARE(window->Figures->topLevelItemCount(), int(texts.size()));
    QVERIFY(window->Heading->text().contains(QString::number(fx.state().MazeNumber)));
    QVERIFY2(!window->Heading->text().contains(QStringLiteral("Maze #")), qPrintable(window->Heading->text()));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const QTreeWidgetItem* row = window->Figures->topLevelItem(int(i));
        QCOMPARE(row->text(0), QCoreApplication::translate("MazeStatistics", texts[i].label));
        // The row is found by its key, which isn't translated; the string_view compares characters
        // rather than addresses.
        if (std::string_view(texts[i].key) == "loops")
            QCOMPARE(row->text(1), QCoreApplication::translate("MazeStatistics", "yes"));
        else
            QCOMPARE(row->text(1), QString::fromStdString(texts[i].value));  // numbers, depths and stars as they are
    }
    // A label shown as written would pass the above had the language no translation of it.
    QVERIFY(window->Figures->topLevelItem(0)->text(0) != QString::fromLatin1(texts[0].label));
    QVERIFY(QCoreApplication::translate("MazeStatistics", "yes") != QStringLiteral("yes"));
}

// What the engine and the platform word in English for the tool: a mask source's problem
// (a fixed text), a message line's (with arguments), and the print job, named after the
// caption as the window shows it.
void TranslationsTest::detailsOfProblemsAndThePrintJobShowTheLanguage() {
    InstallTranslations(QLocale(QStringLiteral("de")));
    FormFixture fx;
    {
        TShapeDialog shapes(fx.state(), fx.filePrompts, &fx.form);
        // Found by its data, so the order of the shapes in the list doesn't matter.
        shapes.ShapeList->setCurrentIndex(shapes.ShapeList->findData(int(pelorin::ShapeKind::Mask)));
        shapes.SourceButtons[int(pelorin::MaskSourceKind::Text)]->click();
        // Spaces alone have to count as an empty text.
        shapes.MaskText->setText(QStringLiteral("   "));
        QCOMPARE(shapes.Problem->text(), QStringLiteral("der Text ist leer"));
    }
    {
        QPrinter printer;
        TFakePrintPrompts prints;
        QString folder;
        TWorksheetDialog sheets(fx.state(), printer, fx.filePrompts, prints, folder);
        sheets.Messages->setPlainText(QStringLiteral("CAT\n") + QString(qsizetype(pelorin::MaxMessageLength) + 1, QLatin1Char('x')));
        QTRY_COMPARE(sheets.Problem->text(),
                     QStringLiteral("Nachrichten, Zeile 2: höchstens %1 Zeichen").arg(pelorin::MaxMessageLength));
    }
    // Declared before the printer and so destroyed after it: the directory outlives the object
    // that writes the PDF into it.
    const QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("maze.pdf")));
    fx.printPrompts.installed = true;
    QVERIFY(RunPrintCommand(&fx.form, fx.state(), printer, fx.printPrompts));
    QVERIFY2(fx.printPrompts.messages.isEmpty(), qPrintable(fx.printPrompts.messages.join(QLatin1Char('\n'))));
    QCOMPARE(printer.docName(), fx.caption());
    // The comparison above would hold with both names in English, so the German wording is checked
    // as well.
    QVERIFY2(printer.docName().contains(QStringLiteral("Labyrinth Nr. ")), qPrintable(printer.docName()));
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
