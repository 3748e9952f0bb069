// Access keys: every menu and every dialog of the window, walked whole, gives each access key
// to one item or control only, except where the program's fixed captions share one; every
// item and control that can have one has one; and Alt with the letter acts. With
// PELORIN_TEST_LANGUAGE the window is in that language, where no key is shared at all.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QToolButton>

#include "FormFixture.h"
#include "ShapeSettingsFor.h"
#include "ShapeTable.h"
#include "StatisticsWindow.h"
#include "Translations.h"
#include "WorksheetDialog.h"

namespace {

// The letter an "&" marks, upper case, or nothing.
QString AccessKey(const QString& text) {
    const QKeySequence key = QKeySequence::mnemonic(text);
    return key.isEmpty() ? QString() : key.toString(QKeySequence::PortableText).section(QLatin1Char('+'), -1);
}

// Captions of the program's own that share a key, by where they stand. Nothing else may.
const QMap<QString, QList<QStringList>>& FixedSharedKeys() {
    static const QMap<QString, QList<QStringList>> shared = {
        {QStringLiteral("Options menu"), {{QStringLiteral("&Traditional Maze"), QStringLiteral("Maze Op&tions...")}}},
        {QStringLiteral("popup menu"),
         {{QStringLiteral("Set &Maze #..."), QStringLiteral("Show &Message")},
          {QStringLiteral("&Traditional Maze"), QStringLiteral("Maze Op&tions..."), QStringLiteral("Zoom Ou&t")}}},
        {QStringLiteral("options dialog"),
         {{QStringLiteral("\"T&ail\" of Openings"), QStringLiteral("&Auto-Correct Settings")}}},
    };
    return shared;
}

// Captions of the program's own that have no key, in the window's language.
bool FixedWithoutKey(const QString& caption) { return caption == TPelorinForm::tr("Recenter"); }

// Every key given to more than one caption, unless the fixed captions share it there.
QStringList SharedKeys(const QString& where, const QStringList& captions) {
    QMap<QString, QStringList> byKey;
    for (const QString& caption : captions)
        if (const QString key = AccessKey(caption); !key.isEmpty()) byKey[key].append(caption);
    QStringList found;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() < 2) continue;
        QStringList sorted = it.value();
        sorted.sort();
        bool fixed = false;
        for (QStringList allowed : FixedSharedKeys().value(where)) {
            allowed.sort();
            fixed = fixed || allowed == sorted;
        }
        if (!fixed) found << QStringLiteral("%1: %2 in %3").arg(where, it.key(), sorted.join(QStringLiteral(" | ")));
    }
    return found;
}

QStringList MenuCaptions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a->isVisible()) captions << a->text();
    return captions;
}

// Whether the user sees `w`, or may see it: in the program's own dialogs a control hidden
// for now (a button shown only while work runs) still needs a key of its own.
bool MayBeSeen(const QWidget& w, const QWidget& dialog) {
    if (w.isVisibleTo(&dialog)) return true;
    const QWidget* parent = w.parentWidget();
    return !qobject_cast<const QFileDialog*>(&dialog) && w.isHidden() && parent && parent->isVisibleTo(&dialog);
}

// The widgets of `dialog` the user sees or may see, not those of other windows.
template <class T>
QList<T*> Shown(QWidget& dialog) {
    QList<T*> shown;
    for (T* w : dialog.findChildren<T*>())
        if (w->window() == &dialog && MayBeSeen(*w, dialog)) shown << w;
    return shown;
}

// A button that shows its caption (a tool button may show its icon only).
bool ShowsCaption(const QAbstractButton* button) {
    const auto* tool = qobject_cast<const QToolButton*>(button);
    return !button->text().isEmpty() && (!tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly);
}

// The captions that carry access keys in a dialog: labels with a buddy, buttons, group
// boxes and tabs.
QStringList DialogCaptions(QWidget& dialog) {
    QStringList captions;
    for (const QLabel* label : Shown<QLabel>(dialog))
        if (label->buddy()) captions << label->text();
    for (const QAbstractButton* button : Shown<QAbstractButton>(dialog))
        if (ShowsCaption(button)) captions << button->text();
    for (const QGroupBox* box : Shown<QGroupBox>(dialog)) captions << box->title();
    for (const QTabBar* tabs : Shown<QTabBar>(dialog))
        for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    return captions;
}

// The controls a user works with that no access key reaches: buttons without a key, and
// fields (those inside another field aside) that no label with a key names.
QStringList ControlsWithoutKey(QWidget& dialog) {
    QStringList missing;
    for (const QAbstractButton* button : Shown<QAbstractButton>(dialog))
        if (ShowsCaption(button) && AccessKey(button->text()).isEmpty() && !FixedWithoutKey(button->text()))
            missing << button->text();
    QSet<const QWidget*> named;
    for (const QLabel* label : Shown<QLabel>(dialog))
        if (label->buddy() && !AccessKey(label->text()).isEmpty()) named.insert(label->buddy());
    for (QWidget* field : Shown<QWidget>(dialog)) {
        const bool input = qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field) ||
                           qobject_cast<QComboBox*>(field) || qobject_cast<QPlainTextEdit*>(field) ||
                           qobject_cast<QSlider*>(field);
        const QWidget* parent = field->parentWidget();
        const bool inner = qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent);
        if (input && !inner && field->focusPolicy() != Qt::NoFocus && !named.contains(field))
            missing << QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(field->metaObject()->className()),
                                                       field->objectName());
    }
    return missing;
}

// Each key of `dialog` given once, and every control it has reached by one.
void CheckKeys(const QString& where, QDialog& dialog) {
    const QStringList captions = DialogCaptions(dialog);
    QVERIFY(!captions.isEmpty());
    const QStringList shared = SharedKeys(where, captions);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    const QStringList missing = ControlsWithoutKey(dialog);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

}  // namespace

class AccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void menusGiveEachKeyOnce();
    void dialogsGiveEachKeyOnce_data();
    void dialogsGiveEachKeyOnce();
    void statisticsWindowGivesEachKeyOnce();
    void menuLettersAct();
    void dialogAltKeysAct();
};

void AccessKeysTest::initTestCase() {
    const QString language = qEnvironmentVariable("PELORIN_TEST_LANGUAGE");
    if (language.isEmpty()) return;
    InstallTranslations(QLocale(language));
    QCOMPARE(WindowLanguage(), language);
}

// The letters the tests below press are the English ones.
#define SKIP_UNLESS_ENGLISH()                                                   \
    if (WindowLanguage() != QLatin1String("en")) QSKIP("the letters are English")

void AccessKeysTest::menusGiveEachKeyOnce() {
    FormFixture fx;
    QStringList shared, missing, bar;
    const auto walk = [&](const QString& where, const QMenu* menu) {
        const QStringList captions = MenuCaptions(menu);
        shared << SharedKeys(where, captions);
        for (const QString& caption : captions)
            if (AccessKey(caption).isEmpty() && !FixedWithoutKey(caption))
                missing << QStringLiteral("%1: %2").arg(where, caption);
    };
    for (QAction* top : fx.form.menuBar()->actions()) {
        bar << top->text();
        QVERIFY2(top->menu(), qPrintable(top->text()));
        const QString where = QString(top->text()).remove(QLatin1Char('&')) + QStringLiteral(" menu");
        walk(where, top->menu());
        for (const QAction* inner : top->menu()->actions())
            if (inner->menu()) walk(where + QStringLiteral(" > ") + inner->text(), inner->menu());
    }
    shared << SharedKeys(QStringLiteral("menu bar"), bar);
    walk(QStringLiteral("popup menu"), fx.form.PopupMenu);
    QVERIFY(bar.size() >= 2);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

void AccessKeysTest::dialogsGiveEachKeyOnce_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<Opener>("open");
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}) {
        return Opener([k, m](FormFixture& fx) { QTest::keyClick(&fx.form, k, m); });
    };
    QTest::newRow("options") << QStringLiteral("options dialog") << key(Qt::Key_F8);
    QTest::newRow("shape") << QStringLiteral("Maze Shape") << key(Qt::Key_F8, Qt::ShiftModifier);
    // With the fields of a mask's source and of a hexagon's outline shown.
    for (const pelorin::MazeSettings& shape :
         {shape_test::MaskWithHole(6, 6), shape_test::Polygon(pelorin::ShapeKind::Hexagon, 3)})
        QTest::newRow(pelorin::ShapeOf(shape.Shape.Kind).name)
            << QStringLiteral("Maze Shape") << Opener([shape](FormFixture& fx) {
                   fx.state().ApplySettings(shape);
                   QTest::keyClick(&fx.form, Qt::Key_F8, Qt::ShiftModifier);
               });
    QTest::newRow("worksheets") << QStringLiteral("Worksheets") << key(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::newRow("export") << QStringLiteral("Export Picture") << key(Qt::Key_E, Qt::ControlModifier);
    QTest::newRow("keyboard shortcuts") << QStringLiteral("Keyboard Shortcuts")
                                        << Opener([](FormFixture& fx) { fx.form.HelpShortcuts->trigger(); });
    QTest::newRow("about") << QStringLiteral("About Pelorin")
                           << Opener([](FormFixture& fx) { fx.form.HelpAbout->trigger(); });
}

void AccessKeysTest::dialogsGiveEachKeyOnce() {
    QFETCH(QString, where);
    QFETCH(Opener, open);
    FormFixture fx(true);
    WithDialog(fx, open, [&](QDialog& dialog) { CheckKeys(where, dialog); });
}

// The window "Maze Statistics..." leaves open beside the main one.
void AccessKeysTest::statisticsWindowGivesEachKeyOnce() {
    FormFixture fx(true);
    fx.form.OptStatistics->trigger();
    QVERIFY(fx.form.StatisticsWindow() && fx.form.StatisticsWindow()->isVisible());
    CheckKeys(QStringLiteral("Maze Statistics"), *fx.form.StatisticsWindow());
}

// Alt with a menu's letter opens it, and an item's letter chooses it, where two items
// once shared one or an item had none.
void AccessKeysTest::menuLettersAct() {
    SKIP_UNLESS_ENGLISH();
    FormFixture fx;
    TPelorinForm& f = fx.form;
    const auto choose = [&](QMenu* menu, Qt::Key letter) {
        QTRY_VERIFY2(menu->isVisible(), qPrintable(menu->title()));
        QTest::keyClick(menu, letter);
        QTRY_VERIFY2(!menu->isVisible(), qPrintable(menu->title()));
    };

    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    choose(f.OptionsMainMenu, Qt::Key_S);
    QVERIFY(fx.state().Display.ShowSolution);
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    choose(f.OptionsMainMenu, Qt::Key_V);
    QVERIFY(f.Solve().IsOn());

    QSignalSpy worksheets(f.FileWorksheets, &QAction::triggered);
    WhenShown<TWorksheetDialog>([](TWorksheetDialog& dialog) { dialog.reject(); });
    QTest::keyClick(&f, Qt::Key_F, Qt::AltModifier);
    choose(f.FileMenuMain, Qt::Key_W);
    QTRY_COMPARE(worksheets.size(), 1);
    QVERIFY(Activate(f));  // no window manager gives the focus back

    f.PopupMenu->popup(f.mapToGlobal(QPoint(100, 100)));
    choose(f.PopupMenu, Qt::Key_O);
    QCOMPARE(fx.prompts.exportsOffered.size(), 1);  // Export Picture (the scripted dialog cancels)

    // Maze Statistics, from the Options menu and from the popup menu.
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    choose(f.OptionsMainMenu, Qt::Key_I);
    QTRY_VERIFY(f.StatisticsWindow() && f.StatisticsWindow()->isVisible());
    f.StatisticsWindow()->close();
    QVERIFY(Activate(f));
    f.PopupMenu->popup(f.mapToGlobal(QPoint(100, 100)));
    choose(f.PopupMenu, Qt::Key_I);
    QTRY_VERIFY(f.StatisticsWindow()->isVisible());
    f.StatisticsWindow()->close();
    QVERIFY(Activate(f));

    bool shortcuts = false;
    WhenShown<QDialog>([&](QDialog& dialog) {
        shortcuts = dialog.windowTitle() == QStringLiteral("Keyboard Shortcuts");
        dialog.reject();
    });
    QTest::keyClick(&f, Qt::Key_H, Qt::AltModifier);
    choose(f.HelpMainMenu, Qt::Key_K);
    QTRY_VERIFY(shortcuts);
}

// Alt with a control's letter acts on that control alone.
void AccessKeysTest::dialogAltKeysAct() {
    SKIP_UNLESS_ENGLISH();
    FormFixture fx(true);
    fx.filePrompts.saveName.clear();  // the save dialog is cancelled
    bool checked = false;
    WhenShown<TWorksheetDialog>([&](TWorksheetDialog& dialog) {
        QVERIFY(Activate(dialog));
        QVERIFY(!dialog.NameLine->isChecked() && dialog.Answers->currentIndex() == 0);
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(dialog.NameLine->isChecked());  // a button's key clicks it a moment later
        QVERIFY(!dialog.Bleed->isChecked());
        QTest::keyClick(&dialog, Qt::Key_8, Qt::AltModifier);
        QTRY_VERIFY(dialog.Bleed->isChecked());
        QTest::keyClick(&dialog, Qt::Key_Y, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.AnswersTitle));
        QTest::keyClick(&dialog, Qt::Key_8, Qt::AltModifier);
        QTRY_VERIFY(!dialog.Bleed->isChecked());
        QTest::keyClick(&dialog, Qt::Key_H, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.MinLength));
        QTest::keyClick(&dialog, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.MaxLength));
        QTest::keyClick(&dialog, Qt::Key_Q, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.MinDifficulty));
        QTest::keyClick(&dialog, Qt::Key_0, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.MaxDifficulty));
        QTest::keyClick(&dialog, Qt::Key_J, Qt::AltModifier);
        QTRY_VERIFY(dialog.EasierFirst->isChecked());
        QTest::keyClick(&dialog, Qt::Key_5, Qt::AltModifier);
        QTRY_VERIFY(dialog.ShowDifficulty->isChecked());
        QTest::keyClick(&dialog, Qt::Key_1, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.Messages));
        QTRY_VERIFY(dialog.SaveButton->isEnabled());  // once the previews' search has ended
        QTest::keyClick(&dialog, Qt::Key_V, Qt::AltModifier);  // Save PDF...
        QTRY_COMPARE(fx.filePrompts.saveDialogs, 1);
        checked = true;
        dialog.reject();
    });
    QTest::keyClick(&fx.form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(checked);

    checked = false;
    QVERIFY(Activate(fx.form));
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        QVERIFY(Activate(dialog));
        QTest::keyClick(&dialog, Qt::Key_A, Qt::AltModifier);
        QVERIFY(qobject_cast<QSpinBox*>(QApplication::focusWidget()));
        QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget*>(QStringLiteral("fileTypeCombo")));
        QTest::keyClick(&dialog, Qt::Key_C, Qt::AltModifier);  // Cancel
        QTRY_VERIFY(!dialog.isVisible());
        checked = true;
    });
    QTest::keyClick(&fx.form, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(checked);
}

QTEST_MAIN(AccessKeysTest)
#include "tst_access_keys.moc"
