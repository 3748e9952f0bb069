// Accessibility in a real Qt event loop: every control of the window and its dialogs has a
// name (what it is, never its value) and a description; Tab reaches every control in the
// order of the layout and shows where the focus is; the maze view reports the maze and,
// while it is solved, announces the marker's cell after each move; High Contrast.
#include <QAccessible>
#include <QClipboard>
#include <QMimeData>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>

#include "FormFixture.h"
#include "MessageBox.h"
#include "SolveFixture.h"
#include "StatisticsWindow.h"

namespace {

// The roles of what a user works with; the items inside lists, trees and lists of a combo
// box are their content, and labels, groups and scroll bars belong to what they label,
// group or scroll.
bool IsControl(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Slider:
        case QAccessible::SpinBox:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Table:
        case QAccessible::Canvas:
        case QAccessible::MenuBar:
        case QAccessible::PopupMenu:
        case QAccessible::ButtonMenu:
        case QAccessible::ButtonDropDown:
        case QAccessible::PageTabList: return true;
        default: return false;
    }
}

bool HasContent(QAccessible::Role role) {
    return role == QAccessible::List || role == QAccessible::Tree || role == QAccessible::Table ||
           role == QAccessible::ComboBox || role == QAccessible::SpinBox;
}

QString Describe(QAccessibleInterface* i) {
    const QObject* o = i->object();
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(o ? QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("item"), i->text(QAccessible::Name),
             o ? o->objectName() : QString());
}

// What is wrong with the visible controls under `i`: a control without a name or a
// description, one named by its value, a menu item without a name.
void Faults(QAccessibleInterface* i, QStringList& faults, bool root = true) {
    if (!i || (!root && i->state().invisible)) return;
    const QAccessible::Role role = i->role();
    const QString name = i->text(QAccessible::Name);
    if (IsControl(role)) {
        // On Linux Qt names a combo box by its current item, as GTK does, and a screen reader
        // takes what it is from its label and the widget's own name (set for every system).
        const auto* widget = qobject_cast<const QWidget*>(i->object());
        const QString whatItIs = role == QAccessible::ComboBox && widget ? widget->accessibleName() : name;
        const bool hasValue = role == QAccessible::ComboBox || role == QAccessible::SpinBox ||
                              role == QAccessible::Slider || role == QAccessible::EditableText;
        const QString value = hasValue ? i->text(QAccessible::Value) : QString();
        if (whatItIs.isEmpty()) faults << QStringLiteral("no name: %1").arg(Describe(i));
        if (i->text(QAccessible::Description).isEmpty()) faults << QStringLiteral("no description: %1").arg(Describe(i));
        if (!whatItIs.isEmpty() && whatItIs == value) faults << QStringLiteral("named by its value: %1").arg(Describe(i));
    }
    if (role == QAccessible::MenuItem && name.isEmpty() && !i->state().disabled)
        faults << QStringLiteral("menu item without a name");
    if (HasContent(role)) return;
    for (int c = 0; c < i->childCount(); ++c) Faults(i->child(c), faults, false);
}

QStringList FaultsOf(QObject* window) {
    QStringList faults;
    Faults(QAccessible::queryAccessibleInterface(window), faults);
    return faults;
}

bool Activate(QWidget& window) {
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// Opens a dialog of the window with the real Qt dialogs and hands it to `look` while shown.
using Opener = std::function<void(FormFixture&)>;

void WithDialog(FormFixture& fx, const Opener& open, const std::function<void(QDialog&)>& look) {
    bool seen = false;
    WhenShown<QDialog>([&](QDialog& dialog) {
        seen = true;
        QVERIFY(Activate(dialog));
        look(dialog);
        dialog.reject();
    });
    open(fx);
    QVERIFY(seen);
}

Opener Trigger(QAction* TPelorinForm::*action) {
    return [action](FormFixture& fx) { (fx.form.*action)->trigger(); };
}

// The widgets Tab stops at, in the order it stops there, from the dialog's first focus round
// to where it began.
QList<QWidget*> TabStops(QList<QImage>* focusedLooks = nullptr, QStringList* unseenFocus = nullptr) {
    QList<QWidget*> stops;
    QWidget* first = QApplication::focusWidget();
    for (int i = 0; i < 100 && first; ++i) {
        QWidget* at = QApplication::focusWidget();
        if (i > 0 && at == first) break;
        stops << at;
        QTest::keyClick(at, Qt::Key_Tab);
        if (!unseenFocus) continue;
        // The control just left looks otherwise than it did with the focus.
        // (Qt's own file dialog lists a folder with no current item, so nothing marks it.)
        const QImage focused = focusedLooks->value(i);
        const bool folderList = qobject_cast<QAbstractItemView*>(at) && qobject_cast<QFileDialog*>(at->window());
        const bool left = QApplication::focusWidget() != at;  // a window's one control keeps it
        if (!focused.isNull() && !folderList && left && at->grab().toImage() == focused)
            *unseenFocus << QString::fromLatin1(at->metaObject()->className()) + QLatin1Char(' ') +
                                at->accessibleName();
    }
    return stops;
}

// Whether `b` comes after `a` in reading order: on a lower row, or on the same row further
// right. Rows are told apart by the widgets' vertical centres.
bool ReadsBefore(const QWidget* a, const QWidget* b, const QWidget& window) {
    const QRect ra(a->mapTo(&window, QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(&window, QPoint(0, 0)), b->size());
    if (rb.top() >= ra.bottom()) return true;   // wholly below
    if (ra.top() >= rb.bottom()) return false;  // wholly above
    return rb.left() >= ra.left();
}

// The controls a user may Tab to: visible, enabled, taking the focus by Tab.
QList<QWidget*> Focusable(QDialog& dialog) {
    QList<QWidget*> found;
    for (QWidget* w : dialog.findChildren<QWidget*>())
        if (w->window() == &dialog && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy())
            found << w;
    return found;
}

// Counts the pixels of each colour in an image.
QMap<QRgb, int> Colours(const QImage& image) {
    QMap<QRgb, int> count;
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) ++count[rgb.pixel(x, y)];
    return count;
}

// Tab alone reaches every control of `dialog` once, in reading order where the order is not
// fixed, and every control looks otherwise while it has the focus.
void CheckTabOrder(QDialog& dialog, bool readingOrder) {
    // One round to learn the stops, then one that grabs each with the focus and checks
    // it without.
    QList<QWidget*> stops = TabStops();
    // The round begins where the dialog puts the focus; the order is read from the top.
    const auto top = std::min_element(stops.cbegin(), stops.cend(), [&](QWidget* a, QWidget* b) {
        return a != b && ReadsBefore(a, b, dialog);
    });
    std::rotate(stops.begin(), stops.begin() + (top - stops.cbegin()), stops.end());
    for (QWidget* w = QApplication::focusWidget(); w != stops.constFirst(); w = QApplication::focusWidget())
        QTest::keyClick(w, Qt::Key_Tab);
    QList<QImage> looks;
    for (QWidget* w : stops) {
        QCOMPARE(QApplication::focusWidget(), w);
        looks << w->grab().toImage();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QStringList unseen;
    TabStops(&looks, &unseen);
    QVERIFY2(unseen.isEmpty(), qPrintable(QStringLiteral("focus not shown: ") + unseen.join(QStringLiteral(", "))));

    QSet<QWidget*> reached(stops.cbegin(), stops.cend());
    QCOMPARE(reached.size(), stops.size());
    for (QWidget* w : Focusable(dialog))
        QVERIFY2(reached.contains(w) || stops.contains(w->focusProxy()),
                 qPrintable(QStringLiteral("Tab never reaches %1 %2")
                                .arg(QString::fromLatin1(w->metaObject()->className()), w->accessibleName())));
    if (!readingOrder) return;
    for (qsizetype i = 1; i < stops.size(); ++i)
        QVERIFY2(ReadsBefore(stops[i - 1], stops[i], dialog),
                 qPrintable(QStringLiteral("%1 before %2").arg(stops[i - 1]->accessibleName(), stops[i]->accessibleName())));
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void windowControlsNamedAndDescribed();
    void dialogControlsNamedAndDescribed_data();
    void dialogControlsNamedAndDescribed();
    void tabFollowsTheLayoutAndShowsTheFocus_data();
    void tabFollowsTheLayoutAndShowsTheFocus();
    void statisticsWindowNamedDescribedAndTabbed();
    void mazeViewShowsTheFocusFromTheKeyboard();
    void mazeViewReportsTheMaze();
    void solvingAnnouncesEachMove();
    void highContrastFollowsThePalette();
    void highContrastTakesNoDraws();
};

// The window, its menu bar and menus, and the popup menu while it is open.
void AccessibilityTest::windowControlsNamedAndDescribed() {
    FormFixture fx;
    QStringList faults = FaultsOf(&fx.form);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(fx.view());
    QCOMPARE(view->role(), QAccessible::Canvas);
    QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Maze"));
    for (QMenu* menu : {fx.form.FileMenuMain, fx.form.OptionsMainMenu, fx.form.HelpMainMenu, fx.form.PopupMenu,
                        fx.form.LetterLanguageMenu}) {
        menu->popup(fx.form.mapToGlobal(QPoint(50, 50)));
        QTRY_VERIFY(menu->isVisible());
        faults << FaultsOf(menu);
        QVERIFY(!QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name).isEmpty());
        menu->close();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void AccessibilityTest::dialogControlsNamedAndDescribed_data() {
    QTest::addColumn<Opener>("open");
    QTest::newRow("options") << Trigger(&TPelorinForm::Options);
    QTest::newRow("maze shape") << Trigger(&TPelorinForm::OptShape);
    QTest::newRow("worksheets") << Trigger(&TPelorinForm::FileWorksheets);
    QTest::newRow("export") << Trigger(&TPelorinForm::FileExport);
    QTest::newRow("keyboard shortcuts") << Trigger(&TPelorinForm::HelpShortcuts);
    QTest::newRow("about") << Trigger(&TPelorinForm::HelpAbout);
    QTest::newRow("maze number") << Trigger(&TPelorinForm::FileSeed);
    QTest::newRow("message") << Opener([](FormFixture& fx) { fx.form.OptSetMessageExecute(); });
    QTest::newRow("message box") << Opener([](FormFixture& fx) { ShowMessageBox(&fx.form, QStringLiteral("A message")); });
    QTest::newRow("replace question") << Opener([](FormFixture& fx) { AskToReplace(&fx.form, QStringLiteral("a.png")); });
}

void AccessibilityTest::dialogControlsNamedAndDescribed() {
    QFETCH(Opener, open);
    FormFixture fx(true);
    QStringList faults;
    int controls = 0;
    WithDialog(fx, open, [&](QDialog& dialog) {
        faults = FaultsOf(&dialog);
        controls = Focusable(dialog).size();
    });
    QVERIFY(controls > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void AccessibilityTest::tabFollowsTheLayoutAndShowsTheFocus_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("readingOrder");
    // The options dialog keeps its fixed order (the sliders, OK, Cancel, the list, the box).
    QTest::newRow("options") << Trigger(&TPelorinForm::Options) << false;
    QTest::newRow("worksheets") << Trigger(&TPelorinForm::FileWorksheets) << true;
    QTest::newRow("maze shape") << Trigger(&TPelorinForm::OptShape) << true;
    QTest::newRow("export") << Trigger(&TPelorinForm::FileExport) << false;
    QTest::newRow("keyboard shortcuts") << Trigger(&TPelorinForm::HelpShortcuts) << true;
    QTest::newRow("about") << Trigger(&TPelorinForm::HelpAbout) << true;
    QTest::newRow("maze number") << Trigger(&TPelorinForm::FileSeed) << true;
}

void AccessibilityTest::tabFollowsTheLayoutAndShowsTheFocus() {
    QFETCH(Opener, open);
    QFETCH(bool, readingOrder);
    FormFixture fx(true);
    WithDialog(fx, open, [&](QDialog& dialog) { CheckTabOrder(dialog, readingOrder); });
}

// The window "Maze Statistics..." leaves open beside the main one, as the dialogs are.
void AccessibilityTest::statisticsWindowNamedDescribedAndTabbed() {
    FormFixture fx(true);
    fx.form.OptStatistics->trigger();
    QDialog* window = fx.form.StatisticsWindow();
    QVERIFY(window && window->isVisible());
    QVERIFY(Activate(*window));
    QTRY_VERIFY(fx.form.StatisticsWindow()->Figures->topLevelItemCount() > 0);
    const QStringList faults = FaultsOf(window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(Focusable(*window).size(), 3);  // the two lists and Close
    CheckTabOrder(*window, true);
}

// The window's one control shows the focus once the keyboard has moved it, as the
// dialogs' controls do.
void AccessibilityTest::mazeViewShowsTheFocusFromTheKeyboard() {
    FormFixture fx;
    QVERIFY(fx.view()->hasFocus());
    const QImage before = fx.view()->grab().toImage();
    QTest::keyClick(fx.view(), Qt::Key_Tab);
    QVERIFY(fx.view()->hasFocus());
    QVERIFY(fx.view()->grab().toImage() != before);
}

// What a screen reader reads of the maze view. (Its events need a platform that serves
// assistive technology: tests/xvfb/accessibility_test.sh hears them over AT-SPI.)
static QString ViewDescription(FormFixture& fx) {
    return QAccessible::queryAccessibleInterface(fx.view())->text(QAccessible::Description);
}

void AccessibilityTest::mazeViewReportsTheMaze() {
    SolveFixture fx;
    QCOMPARE(ViewDescription(fx), QStringLiteral("Rectangular maze, 5 columns by 4 rows, maze number 4, solution length 8"));
    fx.form.FileNewExecute();
    QCOMPARE(ViewDescription(fx), QStringLiteral("Rectangular maze, 5 columns by 4 rows, maze number %1, solution length %2")
                                      .arg(fx.state().MazeNumber)
                                      .arg(fx.state().Pass.SolutionLength));
}

// After each move the marker's new cell with its open sides, clockwise from north; the exit
// says the maze is solved; stopping reports the maze again.
void AccessibilityTest::solvingAnnouncesEachMove() {
    SolveFixture fx;
    fx.form.SetSolveClock([] { return std::int64_t(0); });
    QStringList heard;
    const auto press = [&](Qt::Key key) {
        fx.Key(key);
        heard << ViewDescription(fx);
    };
    fx.TurnOn();
    heard << ViewDescription(fx);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Backspace}) press(key);
    QCOMPARE(heard, QStringList({
                        QStringLiteral("Row 1, column 1; open: east, south, west (the entrance)"),
                        QStringLiteral("Row 1, column 2; open: east, west"),
                        QStringLiteral("Row 1, column 3; open: east, south, west"),
                        QStringLiteral("Row 1, column 3; open: east, south, west"),  // a wall: no move
                        QStringLiteral("Row 2, column 3; open: north, east"),
                        QStringLiteral("Row 1, column 3; open: east, south, west"),
                    }));
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) press(key);
    QCOMPARE(heard.last(), QStringLiteral("Row 4, column 5; open: north, east (the exit), west"));
    press(Qt::Key_Right);
    QCOMPARE(heard.last(), QStringLiteral("Solved in 10 moves (0:00)."));
    press(Qt::Key_Escape);
    QCOMPARE(heard.last(), QStringLiteral("Rectangular maze, 5 columns by 4 rows, maze number 4, solution length 8"));
}

// Off, the window draws exactly as ever whatever the desktop's palette; on, in that palette's
// base and text colours with the solution line between them and thicker lines; and only on
// the window: the copied picture stays as it was.
void AccessibilityTest::highContrastFollowsThePalette() {
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Base, QColor(0, 0, 0));
    dark.setColor(QPalette::Text, QColor(255, 255, 0));
    FormFixture fx;
    fx.state().Display.ShowSolution = true;
    fx.form.RepaintMaze();
    const QImage standard = fx.view()->grab().toImage();
    QApplication::setPalette(dark);
    fx.form.RepaintMaze();
    QCOMPARE(fx.view()->grab().toImage(), standard);
    QVERIFY(!fx.form.OptHighContrast->isChecked());

    QTest::keyClick(&fx.form, Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(fx.form.HighContrast() && fx.form.OptHighContrast->isChecked());
    QVERIFY(!fx.state().Display.Hilight);  // Ctrl+H's command stays as it was
    const QMap<QRgb, int> was = Colours(standard), now = Colours(fx.view()->grab().toImage());
    QCOMPARE(now.value(qRgb(255, 255, 255)), 0);
    QCOMPARE(now.value(qRgb(128, 128, 128)), 0);
    QVERIFY(now.value(qRgb(0, 0, 0)) > 0);                      // the background
    QVERIFY(now.value(qRgb(192, 192, 0)) > 0);                  // the solution line
    QVERIFY(now.value(qRgb(255, 255, 0)) > 3 * was.value(qRgb(0, 0, 0)) / 2);  // thicker walls
    QVERIFY(now.value(qRgb(192, 192, 0)) > 3 * was.value(qRgb(128, 128, 128)) / 2);

    QGuiApplication::clipboard()->clear();
    fx.form.CopyPictureExecute();
    const QImage copied =
        QImage::fromData(QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("image/png")), "PNG");
    const QMap<QRgb, int> copiedColours = Colours(copied);
    QVERIFY(copiedColours.value(qRgb(255, 255, 255)) > 0);
    QCOMPARE(copiedColours.value(qRgb(255, 255, 0)), 0);
    QApplication::setPalette(saved);
}

// The next maze number never depends on the look.
void AccessibilityTest::highContrastTakesNoDraws() {
    FormFixture fx;
    const std::int32_t start = fx.state().MazeNumber;
    fx.form.FileNewExecute();
    const std::int32_t next = fx.state().MazeNumber;
    fx.state().MazeNumber = start;
    fx.form.OptHighContrastExecute();
    fx.form.FileNewExecute();
    QCOMPARE(fx.state().MazeNumber, next);
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
