// The command list, both menus, the shortcuts and the display toggles.
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>

#include "FormFixture.h"

namespace {

QList<QAction*> Shape(QMenu* menu) {
    QList<QAction*> shape;
    for (QAction* a : menu->actions()) shape.append(a->isSeparator() ? nullptr : a);
    return shape;
}

struct Marks {
    bool traditional, letters, message, highlight, solution;
};
struct Enabled {
    bool showMessage, setMessage, highlight;
};

void CheckMarks(TPelorinForm& f, Marks m) {
    QCOMPARE(f.OptIsTraditional->isChecked(), m.traditional);
    QCOMPARE(f.OptShowLetters->isChecked(), m.letters);
    QCOMPARE(f.OptShowMessage->isChecked(), m.message);
    QCOMPARE(f.OptSetHilight->isChecked(), m.highlight);
    QCOMPARE(f.OptShowSolution->isChecked(), m.solution);
    // A mark always shows its flag.
    QCOMPARE(f.State().Display.IsTraditional, m.traditional);
    QCOMPARE(f.State().Display.ShowLetters, m.letters);
    QCOMPARE(f.State().Display.ShowMsg, m.message);
    QCOMPARE(f.State().Display.Hilight, m.highlight);
    QCOMPARE(f.State().Display.ShowSolution, m.solution);
}

void CheckEnabled(TPelorinForm& f, Enabled e) {
    QCOMPARE(f.OptShowMessage->isEnabled(), e.showMessage);
    QCOMPARE(f.OptSetMessage->isEnabled(), e.setMessage);
    QCOMPARE(f.OptSetHilight->isEnabled(), e.highlight);
    for (QAction* always : {f.FilePrint, f.FileExit, f.FileSeed, f.FilePrintSetup, f.FileNew, f.Options, f.ZoomIn,
                            f.ZoomOut, f.Recenter, f.OptIsTraditional, f.OptShowLetters, f.OptShowSolution,
                            f.OptSolveMaze, f.FileWorksheets, f.FileExport, f.CopyPicture, f.FitToWindow,
                            f.OptStatistics})
        QVERIFY2(always->isEnabled(), qPrintable(always->text()));
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT
private slots:
    void commandList_data();
    void commandList();
    void bothMenusHoldTheSameActionsInOrder();
    void rightButtonOpensThePopupMenu();
    void startStateAndDisabledShortcuts();
    void messageToggleSequence();
    void blankMessageIsRefusedEveryTime_data();
    void blankMessageIsRefusedEveryTime();
    void lettersOffKeepsTheMessageShown();
    void styleToggleCorrectsSettings_data();
    void styleToggleCorrectsSettings();
    void shortcutsReachTheirCommands_data();
    void shortcutsReachTheirCommands();
    void keypadPlusAndMinusDoNotZoom();
    void exitClosesTheWindow_data();
    void exitClosesTheWindow();
    void letterLanguageChangesTheLettersOnly();
};

void CommandsTest::commandList_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<QKeySequence>>("keys");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    using K = QKeySequence;
    auto row = [](int i, const char* caption, QList<QKeySequence> keys, bool checkable, bool enabled, bool checked) {
        QTest::newRow(caption) << i << QString::fromLatin1(caption) << keys << checkable << enabled << checked;
    };
    row(0, "&Print...", {K("Ctrl+P")}, false, true, false);
    row(1, "E&xit", {K("Ctrl+Q")}, false, true, false);
    row(2, "Set &Maze #...", {K("Shift+Ctrl+N")}, false, true, false);
    row(3, "P&rinter Setup...", {K("Ctrl+R")}, false, true, false);
    row(4, "Generate &New Maze", {K("Ctrl+N")}, false, true, false);
    row(5, "Maze Op&tions...", {K("F8")}, false, true, false);
    row(6, "&Zoom In", {K("Ctrl+="), K("Ctrl++")}, false, true, false);
    row(7, "Zoom Ou&t", {K("Ctrl+-")}, false, true, false);
    row(8, "Recenter", {K("F5")}, false, true, false);
    row(9, "&Traditional Maze", {K("Ctrl+T")}, true, true, true);
    row(10, "Show &Letters", {K("Ctrl+L")}, true, true, false);
    row(11, "Show &Message", {K("Ctrl+M")}, true, false, false);
    row(12, "Show &Solution", {K("F1")}, true, true, false);
    row(13, "Set M&essage...", {K("Shift+Ctrl+M")}, false, false, false);
    row(14, "&Highlight Message", {K("Ctrl+H")}, true, false, false);
    row(15, "Sol&ve Maze", {K("F2")}, true, true, false);
    row(16, "&Worksheets...", {K("Shift+Ctrl+P")}, false, true, false);
    row(17, "Exp&ort Picture...", {K("Ctrl+E")}, false, true, false);
    row(18, "&Copy Picture", {K("Ctrl+C")}, false, true, false);
    row(19, "&Fit to Window", {K("Ctrl+0")}, false, true, false);
    row(20, "&Keyboard Shortcuts", {}, false, true, false);
    row(21, "&About Pelorin", {}, false, true, false);
    row(22, "High &Contrast", {K("Shift+Ctrl+H")}, true, true, false);
    row(23, "Maze Sh&ape...", {K("Shift+F8")}, false, true, false);
    row(24, "Maze Stat&istics...", {K("Ctrl+I")}, false, true, false);
}

void CommandsTest::commandList() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QList<QKeySequence>, keys);
    QFETCH(bool, checkable);
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    FormFixture fx;
    QCOMPARE(fx.form.ActionList.size(), 25);
    QAction* a = fx.form.ActionList.at(index);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->shortcuts(), keys);
    QCOMPARE(a->isCheckable(), checkable);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isChecked(), checked);
    QVERIFY(fx.form.actions().contains(a));  // the window itself carries every shortcut
}

void CommandsTest::bothMenusHoldTheSameActionsInOrder() {
    FormFixture fx;
    TPelorinForm& f = fx.form;
    const QList<QAction*> bar = f.menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[0]->text(), QStringLiteral("&File"));
    QCOMPARE(bar[0]->menu(), f.FileMenuMain);
    QCOMPARE(bar[1]->text(), QStringLiteral("&Options"));
    QCOMPARE(bar[1]->menu(), f.OptionsMainMenu);
    QCOMPARE(bar[2]->text(), QStringLiteral("&Help"));
    QCOMPARE(bar[2]->menu(), f.HelpMainMenu);

    const QList<QAction*> file = {f.FileNew, f.FileSeed, nullptr, f.ZoomIn, f.ZoomOut, f.Recenter, f.FitToWindow,
                                  nullptr, f.FilePrint, f.FilePrintSetup, f.FileWorksheets, f.FileExport, f.CopyPicture, nullptr,
                                  f.FileExit};
    const QList<QAction*> options = {f.OptIsTraditional, f.OptShowLetters, f.OptShowMessage, f.OptSetHilight,
                                     f.OptShowSolution, f.OptSolveMaze, nullptr, f.OptSetMessage,
                                     f.LetterLanguageMenu->menuAction(), nullptr, f.Options, f.OptShape, f.OptStatistics, nullptr,
                                     f.OptHighContrast};
    const QList<QAction*> popup = {f.FileNew, f.FileSeed, nullptr, f.OptIsTraditional, f.OptShowLetters,
                                   f.OptShowMessage, f.OptSetHilight, f.OptShowSolution, f.OptSolveMaze,
                                   f.OptSetMessage, f.LetterLanguageMenu->menuAction(), f.Options, f.OptShape, f.OptStatistics,
                                   nullptr,
                                   f.ZoomIn, f.ZoomOut, f.Recenter, f.FitToWindow,
                                   nullptr, f.FilePrint, f.FilePrintSetup, f.FileWorksheets, f.FileExport,
                                   f.CopyPicture, nullptr, f.FileExit};
    QCOMPARE(Shape(f.FileMenuMain), file);
    QCOMPARE(Shape(f.OptionsMainMenu), options);
    QCOMPARE(Shape(f.PopupMenu), popup);
    QCOMPARE(Shape(f.HelpMainMenu), QList<QAction*>({f.HelpShortcuts, f.HelpAbout}));
    // The letters' languages, English first and ticked at start, one of them ticked at a time.
    QCOMPARE(f.LetterLanguageMenu->title(), QStringLiteral("Letter Lan&guage"));
    QCOMPARE(Shape(f.LetterLanguageMenu), f.LetterLanguageActions);
    QStringList languages;
    for (const QAction* a : f.LetterLanguageActions) {
        languages << a->text();
        QVERIFY(a->isCheckable() && a->shortcut().isEmpty() && a->actionGroup() && a->actionGroup()->isExclusive());
        QCOMPARE(a->isChecked(), a == f.LetterLanguageActions[0]);
    }
    QCOMPARE(languages, QStringList({"&English", "&German", "&French", "&Spanish", "&Italian", "&Dutch",
                                     "&Portuguese (Brazil)"}));

    // Every command stands once in the main menu and, but for the Help menu's and the window's
    // look, once in the popup.
    QList<QAction*> mainTree = Shape(f.FileMenuMain) + Shape(f.OptionsMainMenu) + Shape(f.HelpMainMenu);
    mainTree.removeAll(nullptr);
    QList<QAction*> popupTree = Shape(f.PopupMenu);
    popupTree.removeAll(nullptr);
    for (QAction* a : f.ActionList) {
        QCOMPARE(mainTree.count(a), 1);
        QCOMPARE(popupTree.count(a), a == f.HelpShortcuts || a == f.HelpAbout || a == f.OptHighContrast ? 0 : 1);
    }
}

void CommandsTest::rightButtonOpensThePopupMenu() {
    FormFixture fx;
    QTest::mousePress(fx.view(), Qt::RightButton, {}, QPoint(120, 80));
    QVERIFY(!fx.form.PopupMenu->isVisible());  // it opens on the release
    QVERIFY(!fx.view()->Drag.Dragging);
    QTest::mouseRelease(fx.view(), Qt::RightButton, {}, QPoint(120, 80));
    QTRY_VERIFY(fx.form.PopupMenu->isVisible());
    QVERIFY(fx.form.PopupMenu->geometry().contains(fx.view()->mapToGlobal(QPoint(121, 81))));
    fx.form.PopupMenu->close();

    // The keyboard's menu key opens it too.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(10, 10), fx.view()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(fx.view(), &key);
    QTRY_VERIFY(fx.form.PopupMenu->isVisible());
    fx.form.PopupMenu->close();
}

void CommandsTest::startStateAndDisabledShortcuts() {
    FormFixture fx;
    CheckMarks(fx.form, {true, false, false, false, false});
    CheckEnabled(fx.form, {false, false, false});
    const int paints = fx.form.paints;
    QSignalSpy message(fx.form.OptShowMessage, &QAction::triggered);
    QSignalSpy setMessage(fx.form.OptSetMessage, &QAction::triggered);
    QSignalSpy highlight(fx.form.OptSetHilight, &QAction::triggered);
    QTest::keyClick(&fx.form, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&fx.form, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClick(&fx.form, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(message.size() + setMessage.size() + highlight.size(), 0);
    QVERIFY(fx.prompts.asked.isEmpty());
    QCOMPARE(fx.form.paints, paints);
    CheckMarks(fx.form, {true, false, false, false, false});
}

// Letters on, message on through its dialog, highlight, message off and on again.
void CommandsTest::messageToggleSequence() {
    FormFixture fx;
    TPelorinForm& f = fx.form;
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    CheckMarks(f, {true, true, false, false, false});
    CheckEnabled(f, {true, false, false});

    fx.prompts.answers = {QStringLiteral("hello")};
    f.OptShowMessage->trigger();  // as from a menu
    QCOMPARE(fx.prompts.asked.size(), 1);
    QCOMPARE(fx.prompts.asked[0].caption, QStringLiteral("Message"));
    QCOMPARE(fx.prompts.asked[0].prompt, QStringLiteral("Enter Solution Message"));
    QCOMPARE(fx.prompts.asked[0].initial, QString());
    QCOMPARE(fx.state().Display.Message, std::string("hello"));
    CheckMarks(f, {true, true, true, false, false});
    CheckEnabled(f, {true, true, true});
    QVERIFY2(fx.caption().contains(QStringLiteral(" (Message: ")), qPrintable(fx.caption()));
    QVERIFY(fx.caption().contains(QStringLiteral("hello")));
    QVERIFY(!fx.caption().contains(QStringLiteral("Solution Length")));

    QTest::keyClick(&f, Qt::Key_H, Qt::ControlModifier);
    CheckMarks(f, {true, true, true, true, false});

    // Hiding asks nothing and greys the dependants with their marks kept.
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(fx.prompts.asked.size(), 1);
    CheckMarks(f, {true, true, false, true, false});
    CheckEnabled(f, {true, false, false});
    QVERIFY(fx.caption().contains(QStringLiteral(" (Solution Length: ")));

    // The message is kept, so showing it again asks nothing either.
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(fx.prompts.asked.size(), 1);
    CheckMarks(f, {true, true, true, true, false});

    // Set Message on a text of spaces keeps the message shown with that text.
    fx.prompts.answers = {QStringLiteral("   ")};
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fx.prompts.asked.size(), 2);
    QCOMPARE(fx.prompts.asked[1].initial, QStringLiteral("hello"));
    QCOMPARE(fx.state().Display.Message, std::string("   "));
    CheckMarks(f, {true, true, true, true, false});

    QTest::keyClick(&f, Qt::Key_F1);
    CheckMarks(f, {true, true, true, true, true});
    QTest::keyClick(&f, Qt::Key_F1);
    CheckMarks(f, {true, true, true, true, false});
}

void CommandsTest::blankMessageIsRefusedEveryTime_data() {
    QTest::addColumn<QList<std::optional<QString>>>("answers");
    QTest::newRow("cancel") << QList<std::optional<QString>>{std::nullopt, std::nullopt};
    QTest::newRow("spaces") << QList<std::optional<QString>>{QStringLiteral("    "), QStringLiteral(" ")};
    QTest::newRow("empty, then control characters")
        << QList<std::optional<QString>>{QString(), QStringLiteral("\t\r\n \x1f")};
}

void CommandsTest::blankMessageIsRefusedEveryTime() {
    QFETCH(QList<std::optional<QString>>, answers);
    FormFixture fx;
    TPelorinForm& f = fx.form;
    f.OptShowLettersExecute();
    const QString caption = fx.caption();
    for (int attempt = 0; attempt < answers.size(); ++attempt) {
        fx.prompts.answers = {answers[attempt]};
        f.OptShowMessage->trigger();
        QCOMPARE(fx.prompts.asked.size(), attempt + 1);
        CheckMarks(f, {true, true, false, false, false});
        CheckEnabled(f, {true, false, false});
        QCOMPARE(fx.caption(), caption);
    }
    // A word at last switches it on.
    fx.prompts.answers = {QStringLiteral(" x ")};
    f.OptShowMessage->trigger();
    CheckMarks(f, {true, true, true, false, false});
    QCOMPARE(fx.state().Display.Message, std::string(" x "));
}

void CommandsTest::lettersOffKeepsTheMessageShown() {
    FormFixture fx;
    TPelorinForm& f = fx.form;
    fx.prompts.answers = {QStringLiteral("secret")};
    f.OptShowLettersExecute();
    f.OptShowMessageExecute();
    f.OptSetHilightExecute();
    CheckEnabled(f, {true, true, true});

    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    CheckMarks(f, {true, false, true, true, false});
    CheckEnabled(f, {false, false, false});
    QVERIFY(fx.caption().contains(QStringLiteral(" (Message: ")));
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);  // disabled: nothing
    CheckMarks(f, {true, false, true, true, false});

    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    CheckMarks(f, {true, true, true, true, false});
    CheckEnabled(f, {true, true, true});
}

void CommandsTest::styleToggleCorrectsSettings_data() {
    QTest::addColumn<bool>("autoCorrect");
    QTest::addColumn<int>("boxPen");
    QTest::addColumn<int>("backPen");
    QTest::newRow("auto-correct") << true << 6 << 6;
    QTest::newRow("no auto-correct") << false << 18 << 18;
}

void CommandsTest::styleToggleCorrectsSettings() {
    QFETCH(bool, autoCorrect);
    QFETCH(int, boxPen);
    QFETCH(int, backPen);
    FormFixture fx;
    fx.state().Settings.AutoCorrect = autoCorrect;
    fx.state().Settings.PicPenWidth = 18;
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(fx.form.paints, paints + 1);
    CheckMarks(fx.form, {false, false, false, false, false});
    QCOMPARE(fx.state().Settings.PicPenWidth, boxPen);
    fx.form.OptIsTraditional->trigger();
    CheckMarks(fx.form, {true, false, false, false, false});
    QCOMPARE(fx.state().Settings.PicPenWidth, backPen);
}

void CommandsTest::shortcutsReachTheirCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("index");
    const int ctrl = Qt::ControlModifier, shiftCtrl = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << 0;
    QTest::newRow("Shift+Ctrl+N") << int(Qt::Key_N) << shiftCtrl << 2;
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << ctrl << 3;
    QTest::newRow("Ctrl+N") << int(Qt::Key_N) << ctrl << 4;
    QTest::newRow("F8") << int(Qt::Key_F8) << 0 << 5;
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 6;
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << ctrl << 6;
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << ctrl << 7;
    QTest::newRow("F5") << int(Qt::Key_F5) << 0 << 8;
    QTest::newRow("Ctrl+T") << int(Qt::Key_T) << ctrl << 9;
    QTest::newRow("Ctrl+L") << int(Qt::Key_L) << ctrl << 10;
    QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 12;
    QTest::newRow("F2") << int(Qt::Key_F2) << 0 << 15;
    QTest::newRow("Shift+Ctrl+P") << int(Qt::Key_P) << shiftCtrl << 16;
    QTest::newRow("Ctrl+E") << int(Qt::Key_E) << ctrl << 17;  // the scripted dialog cancels
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << 18;
    QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 19;
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << ctrl << 24;  // a window beside, left open
}

// Each key runs its own command once and no other.
void CommandsTest::shortcutsReachTheirCommands() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, index);
    FormFixture fx;
    QList<QSignalSpy*> spies;
    for (QAction* a : fx.form.ActionList) spies.append(new QSignalSpy(a, &QAction::triggered));
    if (key == Qt::Key_F8 || index == 16) WhenShown<QWidget>([](QWidget& dialog) { dialog.close(); });
    QTest::keyClick(&fx.form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    for (int i = 0; i < spies.size(); ++i) QCOMPARE(spies[i]->size(), i == index ? 1 : 0);
    qDeleteAll(spies);
}

void CommandsTest::keypadPlusAndMinusDoNotZoom() {
    FormFixture fx;
    QTest::keyClick(&fx.form, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(fx.state().View.Zoom, 1);
    QTest::keyClick(&fx.form, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(&fx.form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 3);
    QTest::keyClick(&fx.form, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(fx.state().View.Zoom, 3);
    QTest::keyClick(&fx.form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 2);
}

void CommandsTest::exitClosesTheWindow_data() {
    QTest::addColumn<int>("how");
    QTest::newRow("Ctrl+Q") << 0;
    QTest::newRow("main menu") << 1;
    QTest::newRow("popup menu") << 2;
}

void CommandsTest::exitClosesTheWindow() {
    QFETCH(int, how);
    FormFixture fx;
    QVERIFY(fx.form.isVisible());
    if (how == 0) QTest::keyClick(&fx.form, Qt::Key_Q, Qt::ControlModifier);
    if (how == 1) fx.form.FileMenuMain->actions().last()->trigger();
    if (how == 2) fx.form.PopupMenu->actions().last()->trigger();
    QVERIFY(!fx.form.isVisible());
}

// Options > Letter Language and the popup's, chosen by their keys: the letters change, the
// maze number and the next one do not, and Ctrl+N goes on to the number English leads to.
void CommandsTest::letterLanguageChangesTheLettersOnly() {
    FormFixture fx;
    TPelorinForm& f = fx.form;
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(fx.state().Display.ShowLetters);
    const auto text = [&] {
        QString letters;
        for (const pelorin::LetterCell& cell : fx.state().Pass.Letters) letters += QChar(char16_t(static_cast<unsigned char>(cell.ch)));
        return letters;
    };
    const QString english = text();
    const std::int32_t number = fx.state().MazeNumber, next = fx.state().Pass.NextMazeNumber();
    const QString caption = fx.caption();

    const auto choose = [&](QMenu* menu, Qt::Key menuKey, Qt::Key languageKey) {
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, menuKey);
        QTRY_VERIFY(f.LetterLanguageMenu->isVisible());
        QTest::keyClick(f.LetterLanguageMenu, languageKey);
        QTRY_VERIFY(!menu->isVisible());
    };
    QTest::keyClick(&f, Qt::Key_O, Qt::AltModifier);
    choose(f.OptionsMainMenu, Qt::Key_G, Qt::Key_G);
    QCOMPARE(fx.state().Display.LettersLanguage, pelorin::LetterLanguage::German);
    QVERIFY(f.LetterLanguageActions[1]->isChecked() && !f.LetterLanguageActions[0]->isChecked());
    const QString german = text();
    QCOMPARE(german.size(), english.size());
    QVERIFY(german != english);
    QCOMPARE(fx.state().MazeNumber, number);
    QCOMPARE(fx.state().Pass.NextMazeNumber(), next);
    QCOMPARE(fx.caption(), caption);

    f.PopupMenu->popup(f.mapToGlobal(QPoint(100, 100)));
    choose(f.PopupMenu, Qt::Key_G, Qt::Key_P);
    QCOMPARE(fx.state().Display.LettersLanguage, pelorin::LetterLanguage::PortugueseBrazil);
    QVERIFY(f.LetterLanguageActions.last()->isChecked());
    QVERIFY(text() != german && text() != english);
    QCOMPARE(fx.state().Pass.NextMazeNumber(), next);

    QTest::keyClick(&f, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(fx.state().MazeNumber, next);
    QCOMPARE(fx.state().Display.LettersLanguage, pelorin::LetterLanguage::PortugueseBrazil);
}

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
