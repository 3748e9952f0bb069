// The Help menu: the Keyboard Shortcuts window lists every command's keys, every key the
// maze takes in either mode and the mouse; About Pelorin names the version, the licence and
// the home page the build was given.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "FormFixture.h"
#include "HelpWindows.h"

namespace {

struct Listed {
    QString group, keys, what;
};

// The rows of the Keyboard Shortcuts window, as it shows them.
QList<Listed> OpenShortcuts(FormFixture& fx) {
    QList<Listed> rows;
    WhenShown<TShortcutsWindow>([&](TShortcutsWindow& window) {
        QTreeWidget* list = window.List;
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = list->topLevelItem(g);
            QVERIFY(group->isExpanded());
            for (int r = 0; r < group->childCount(); ++r)
                rows.append({group->text(0), group->child(r)->text(0), group->child(r)->text(1)});
        }
        window.CloseButton->click();
    });
    fx.form.HelpShortcuts->trigger();
    return rows;
}

bool ListsKey(const QList<Listed>& rows, const QString& key, const QString& what = QString()) {
    for (const Listed& row : rows)
        if (row.keys.split(QStringLiteral(", ")).contains(key) && row.what.contains(what)) return true;
    return false;
}

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT
private slots:
    void shortcutsListEveryCommandsKeys();
    void shortcutsListEveryKeyTheMazeTakes();
    void shortcutsListTheMouse();
    void aboutNamesVersionLicenceAndHomePage();
};

void HelpTest::shortcutsListEveryCommandsKeys() {
    FormFixture fx;
    const QList<Listed> rows = OpenShortcuts(fx);
    int keys = 0;
    for (const QAction* action : fx.form.actions())
        for (const QKeySequence& key : action->shortcuts()) {
            const QString name = key.toString(QKeySequence::NativeText);
            const QString caption = QString(action->text()).remove(QLatin1Char('&'));
            QVERIFY2(ListsKey(rows, name, caption), qPrintable(name + QStringLiteral(": ") + caption));
            ++keys;
        }
    QVERIFY(keys >= 21);
}

// Every key and modifier the client area may see, in either mode: what it takes is listed.
void HelpTest::shortcutsListEveryKeyTheMazeTakes() {
    FormFixture fx;
    const QList<Listed> rows = OpenShortcuts(fx);
    QList<int> keys = {Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,      Qt::Key_PageUp,
                       Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,    Qt::Key_Backspace, Qt::Key_Delete,
                       Qt::Key_Insert,   Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Escape,    Qt::Key_Tab,
                       Qt::Key_Space,    Qt::Key_Plus,   Qt::Key_Minus,  Qt::Key_Equal,     Qt::Key_Question};
    for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) keys << k;
    for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) keys << k;
    for (int k = Qt::Key_F1; k <= Qt::Key_F12; ++k) keys << k;
    const QList<Qt::KeyboardModifiers> modifiers = {Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier,
                                                    Qt::AltModifier, Qt::ControlModifier | Qt::ShiftModifier};
    QStringList unlisted;
    int taken = 0;
    for (bool solving : {false, true})
        for (int key : keys)
            for (Qt::KeyboardModifiers held : modifiers) {
                if (fx.form.Solve().IsOn() != solving) fx.form.OptSolveMaze->trigger();
                if (!fx.form.FormKeyDown(key, held)) continue;
                ++taken;
                const QString name = QKeySequence(QKeyCombination(held, Qt::Key(key))).toString(QKeySequence::NativeText);
                if (!ListsKey(rows, name)) unlisted << name;
            }
    QVERIFY2(unlisted.isEmpty(), qPrintable(unlisted.join(QLatin1Char(' '))));
    QVERIFY(taken >= 25);
}

void HelpTest::shortcutsListTheMouse() {
    FormFixture fx;
    const QList<Listed> rows = OpenShortcuts(fx);
    QStringList mouse;
    for (const Listed& row : rows)
        if (row.group == QStringLiteral("The mouse and the menus")) mouse << row.keys;
    for (const char* gesture : {"Drag with the left button", "Wheel", "Ctrl+Wheel", "Right button, Menu key"})
        QVERIFY2(mouse.contains(QString::fromLatin1(gesture)), gesture);
}

void HelpTest::aboutNamesVersionLicenceAndHomePage() {
    FormFixture fx;
    QFile licence(QStringLiteral(LICENSE_FILE));
    QVERIFY(licence.open(QIODevice::ReadOnly));
    const QString licenceName = QString::fromUtf8(licence.readLine()).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(licenceName, QStringLiteral("MIT"));
    bool shown = false;
    WhenShown<TAboutWindow>([&](TAboutWindow& about) {
        const QString text = about.Text->text();
        QVERIFY2(text.contains(QStringLiteral("Pelorin " EXPECTED_VERSION)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Licence: ") + licenceName), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("<a href=\"" EXPECTED_HOMEPAGE "\">")), qPrintable(text));
        QVERIFY(about.Text->openExternalLinks());
        shown = true;
        about.CloseButton->click();
    });
    QTest::keyClick(&fx.form, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(fx.form.HelpMainMenu->isVisible());
    QTest::keyClick(fx.form.HelpMainMenu, Qt::Key_A);
    QTRY_VERIFY(shown);
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
