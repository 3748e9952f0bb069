// "Solve Maze": the command, the marker's moves by keys and clicks, hints, the exit and what
// follows it, the strip with its clock, and what starts the walk again.
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <functional>

#include "PelorinOptions.h"
#include "SolveFixture.h"
#include "SolveStrip.h"

namespace {

// Runs moves written as words: R L U D are the arrows, ^R a run with Ctrl, d a s w the
// letter keys, +R the arrow with Shift, B Backspace (+B with Shift), H a hint, c3,0 a click
// on that cell.
void Play(SolveFixture& fx, const QString& moves) {
    static const QHash<QChar, Qt::Key> keys = {{u'R', Qt::Key_Right}, {u'L', Qt::Key_Left}, {u'U', Qt::Key_Up},
                                               {u'D', Qt::Key_Down},  {u'd', Qt::Key_D},    {u'a', Qt::Key_A},
                                               {u's', Qt::Key_S},     {u'w', Qt::Key_W},    {u'B', Qt::Key_Backspace},
                                               {u'H', Qt::Key_H}};
    for (const QString& move : moves.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (move.startsWith(QLatin1Char('c'))) {
            const QStringList at = move.mid(1).split(QLatin1Char(','));
            fx.Click(at[0].toInt(), at[1].toInt());
        } else if (move.startsWith(QLatin1Char('^'))) {
            fx.Key(keys.value(move[1]), Qt::ControlModifier);
        } else if (move.startsWith(QLatin1Char('+'))) {
            fx.Key(keys.value(move[1]), Qt::ShiftModifier);
        } else {
            fx.Key(keys.value(move[0]));
        }
    }
}

// The keys that walk the way out, exit included, from the engine's solution path.
QString WayOut(const pelorin::GeneratedMaze& maze) {
    QStringList keys;
    for (auto it = maze.Solution.rbegin(); it + 1 != maze.Solution.rend(); ++it) {
        const auto& next = *(it + 1);
        keys << (next.X > it->X ? "R" : next.X < it->X ? "L" : next.Y > it->Y ? "D" : "U");
    }
    keys << "R";
    return keys.join(QLatin1Char(' '));
}

// One "down right" pair of digits per cell, 1 open.
QString Passages(const pelorin::AAWallExists& walls) {
    QString text;
    for (const auto& row : walls)
        for (const pelorin::WallCell& cell : row) text += QStringLiteral("%1%2 ").arg(cell.Down).arg(cell.Right);
    return text;
}

const QRegularExpression kSolvedText(QStringLiteral("^Solved in (\\d+) moves \\((\\d+):(\\d\\d)\\)\\.\n"));
const QString kWhatNow = QStringLiteral("\n\nF2 or Enter solves this maze again, Ctrl+N makes a new one, Escape stops solving.");

}  // namespace

class SolveTest : public QObject {
    Q_OBJECT
private slots:
    void turningOnPutsTheMarkerOnTheStartAndOffRemovesIt();
    void moves_data();
    void moves();
    void keysAreTheClientAreasOnlyWhileSolving();
    void exitShowsTheMovesAndTheTime();
    void hintBlinksTheNextCellOnce();
    void solvedMessageCountsTheHints_data();
    void solvedMessageCountsTheHints();
    void whatTheKeysDoAfterTheExit_data();
    void whatTheKeysDoAfterTheExit();
    void stripClockRunsFromTheFirstMoveToTheExit();
    void stripListsTheTrailsLettersAndRevealsTheMessage();
    void whatStartsTheWalkAgain();
    void nextMazeIsTheSameWithTheModeOn();
    void timeText_data();
    void timeText();
};

void SolveTest::turningOnPutsTheMarkerOnTheStartAndOffRemovesIt() {
    SolveFixture fx;
    QCOMPARE(Passages(fx.state().Pass.Walls), Passages(fx.Engine().Walls));  // the walk reads the engine's maze
    const QSize client = fx.view()->size();
    QVERIFY(!fx.form.Solve().IsOn());
    QVERIFY(!fx.form.SolveStrip());  // nothing of the mode exists before it is first used

    fx.TurnOn();
    QVERIFY(fx.form.Solve().IsOn());
    QVERIFY(fx.form.OptSolveMaze->isChecked());
    QCOMPARE(fx.Marker(), QStringLiteral("0,0"));
    QTRY_VERIFY(fx.form.SolveStrip() && fx.form.SolveStrip()->isVisible());
    QCOMPARE(fx.form.SolveStrip()->Moves->text(), QStringLiteral("Moves: 0"));
    Play(fx, "R R");
    QCOMPARE(fx.form.SolveStrip()->Moves->text(), QStringLiteral("Moves: 2"));

    fx.form.OptSolveMaze->trigger();  // as from a menu
    QVERIFY(!fx.form.Solve().IsOn());
    QVERIFY(!fx.form.OptSolveMaze->isChecked());
    QVERIFY(!fx.form.SolveStrip()->isVisible());
    QTRY_COMPARE(fx.view()->size(), client);  // the client area is whole again

    fx.TurnOn();  // a fresh walk
    QCOMPARE(fx.Trail(), QStringLiteral("0,0"));
    QCOMPARE(fx.Walk().Moves(), 0);
}

void SolveTest::moves_data() {
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("trail");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("leftBehind");
    auto row = [](const char* name, const char* moves, const char* trail, int count, const char* leftBehind) {
        QTest::newRow(name) << QString::fromLatin1(moves) << QString::fromLatin1(trail) << count
                            << QString::fromLatin1(leftBehind);
    };
    row("into the border and the entrance", "U L", "0,0", 0, "");
    row("arrows through open passages", "R R D R", "0,0 1,0 2,0 2,1 3,1", 4, "");
    row("letter keys alike", "d d s d", "0,0 1,0 2,0 2,1 3,1", 4, "");
    row("into walls from inside", "R R D U U R D", "0,0 1,0 2,0 3,0", 5, "2,1");
    row("stepping back cuts the trail", "R L D", "0,0 0,1", 3, "1,0");
    row("Shift leaves the arrows alone", "+R +D", "0,0", 0, "");
    row("a run stops at the junction", "^R", "0,0 1,0 2,0", 2, "");
    row("a run turns with the corridor", "^D", "0,0 0,1 1,1", 2, "");
    row("a run ends in a dead end", "^R ^R", "0,0 1,0 2,0 3,0 4,0 4,1", 5, "");
    row("a run stops in the last cell", "^R ^D", "0,0 1,0 2,0 2,1 3,1 3,2 4,2 4,3", 7, "");
    row("a run along a winding corridor", "^R ^D ^L", "0,0 1,0 2,0 2,1 3,1 3,2 4,2 4,3 3,3 2,3 2,2 1,2 0,2 0,3 1,3", 14,
        "");
    row("a click along an open row", "c4,0", "0,0 1,0 2,0 3,0 4,0", 4, "");
    row("a click along an open column", "c0,1", "0,0 0,1", 1, "");
    row("a click back along the trail", "c4,0 c1,0", "0,0 1,0", 7, "2,0 3,0 4,0");
    row("a click out of line", "c1,1", "0,0", 0, "");
    row("a click across a wall", "c0,2 c0,3", "0,0", 0, "");
    row("a click on the marker", "c0,0", "0,0", 0, "");
    row("Backspace steps back along the trail", "R R D B", "0,0 1,0 2,0", 4, "2,1");
    row("Backspace on the start cell", "B", "0,0", 0, "");
    row("Shift+Backspace back to the last junction", "R R D R D R +B", "0,0 1,0 2,0", 10, "2,1 3,1 3,2 4,2");
    row("Shift+Backspace on a junction, to the one before", "R R +B", "0,0", 4, "1,0 2,0");
    row("a hint is no move", "R H", "0,0 1,0", 1, "");
}

void SolveTest::moves() {
    QFETCH(QString, moves);
    QFETCH(QString, trail);
    QFETCH(int, count);
    QFETCH(QString, leftBehind);
    SolveFixture fx;
    fx.TurnOn();
    const int paints = fx.form.paints;
    Play(fx, moves);
    QCOMPARE(fx.Trail(), trail);
    QCOMPARE(fx.Walk().Moves(), count);
    QCOMPARE(fx.LeftBehind(), leftBehind);
    QVERIFY(!fx.Walk().Solved());
    QVERIFY(fx.prompts.messages.isEmpty());
    if (count == 0) QCOMPARE(fx.form.paints, paints);  // a refused move does not even repaint
    QCOMPARE(fx.state().View.OffsetX, 0);              // the maze fits: nothing pans
    QVERIFY(!fx.view()->Drag.Dragging);
}

// Before F2 the arrows move the view a cell, not a marker, and the letters do nothing
// here; a drag pans while solving too.
void SolveTest::keysAreTheClientAreasOnlyWhileSolving() {
    SolveFixture fx;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(fx.view()));
    Play(fx, "R D ^R d");
    const pelorin::ViewState& view = fx.state().View;
    QCOMPARE(view.OffsetX, -view.Zoom * fx.state().Settings.WI);
    QCOMPARE(view.OffsetY, -view.Zoom * fx.state().Settings.HI);
    fx.form.RecenterExecute();

    fx.TurnOn();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);  // where a real key goes
    QCOMPARE(fx.Marker(), QStringLiteral("1,0"));

    const QPoint from = fx.CellCentre(4, 0);
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, from);
    QTest::mouseMove(fx.view(), from + QPoint(3, 2));
    QTest::mouseMove(fx.view(), from);  // back where it began: still a drag, not a click
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, from);
    QCOMPARE(fx.Marker(), QStringLiteral("1,0"));
    QCOMPARE(fx.state().View.OffsetX, 0);
    QCOMPARE(fx.state().View.OffsetY, 0);
}

// Two steps off the way and back, then the way out; the exit counts as a move. The time
// runs from the first move to the exit, on a clock the test sets.
void SolveTest::exitShowsTheMovesAndTheTime() {
    SolveFixture fx;
    std::int64_t now = 1000;
    fx.form.SetSolveClock([&now] { return now; });
    fx.TurnOn();
    const QString way = WayOut(fx.Engine());
    QCOMPARE(way, QStringLiteral("R R D R D R D R"));
    now = 5000;
    Play(fx, "D");
    now = 40000;
    Play(fx, "U " + way.chopped(2));
    now = 68999;  // 63.999 s after the first move, 28.999 s after the one before the exit
    Play(fx, "R");
    QVERIFY(fx.Walk().Solved());
    QCOMPARE(fx.prompts.messages, QStringList{QStringLiteral("Solved in 10 moves (1:03).") + kWhatNow});

    // The marker stays at the exit; nothing moves and nothing is said again.
    Play(fx, "L U c0,3 ^L B +B H");
    QCOMPARE(fx.Marker(), QStringLiteral("4,3"));
    QCOMPARE(fx.Walk().Moves(), 10);
    QCOMPARE(fx.prompts.messages.size(), 1);
    QCOMPARE(fx.form.Solve().Hints(), 0);

    // Until a new maze.
    fx.prompts.answers = {QString::number(SolveFixture::kMaze)};
    fx.form.FileSeed->trigger();
    Play(fx, way.chopped(2));
    now = 70000;
    Play(fx, "R");
    QCOMPARE(fx.prompts.messages.size(), 2);
    QCOMPARE(fx.prompts.messages[1], QStringLiteral("Solved in 8 moves (0:01).") + kWhatNow);  // timed from its own first move
}

// H blinks the next cell on the way out once, moving nothing; off the way it points back.
void SolveTest::hintBlinksTheNextCellOnce() {
    SolveFixture fx;
    fx.TurnOn();
    QVERIFY(!fx.form.HintShown());
    const int paints = fx.form.paints;
    const QList<std::pair<QString, pelorin::WalkCell>> cases = {
        {QString(), {1, 0}},                      // from the start
        {QStringLiteral("D"), {0, 0}},            // off the way: back towards it
        {QStringLiteral("U R R D R D R D"), {5, 3}},  // in the last cell: out through the exit
    };
    int hints = 0;
    for (const auto& [moves, cell] : cases) {
        Play(fx, moves);
        const std::int64_t steps = fx.Walk().Moves();
        fx.Key(Qt::Key_H);
        QVERIFY2(fx.form.HintShown() == cell, qPrintable(moves));
        QCOMPARE(fx.Walk().Moves(), steps);
        QCOMPARE(fx.form.Solve().Hints(), ++hints);
        QTRY_VERIFY(!fx.form.HintShown());
    }
    QVERIFY(fx.form.paints > paints + 2 * int(cases.size()));  // shown and taken away again
}

// The hints asked for stand in the final message, none exactly as without hints.
void SolveTest::solvedMessageCountsTheHints_data() {
    QTest::addColumn<int>("hints");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 0 << "Solved in 8 moves (0:08).";
    QTest::newRow("one") << 1 << "Solved in 8 moves (0:08), 1 hint.";
    QTest::newRow("two") << 2 << "Solved in 8 moves (0:08), 2 hints.";
}

void SolveTest::solvedMessageCountsTheHints() {
    QFETCH(int, hints);
    QFETCH(QString, text);
    SolveFixture fx;
    std::int64_t now = 0;
    fx.form.SetSolveClock([&now] { return now; });
    fx.TurnOn();
    Play(fx, "R");
    for (int i = 0; i < hints; ++i) fx.Key(Qt::Key_H);
    now = 8999;
    Play(fx, "R D R D R D R");
    QCOMPARE(fx.prompts.messages, QStringList{text + kWhatNow});
}

// Once solved, F2 and Enter start the same maze again, Ctrl+N a new one, Escape stops;
// before, F2 and Escape stop and Enter does nothing.
void SolveTest::whatTheKeysDoAfterTheExit_data() {
    QTest::addColumn<bool>("solved");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("on");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<bool>("newMaze");
    QTest::newRow("solved, F2") << true << int(Qt::Key_F2) << 0 << true << true << false;
    QTest::newRow("solved, Enter") << true << int(Qt::Key_Return) << 0 << true << true << false;
    QTest::newRow("solved, keypad Enter") << true << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true << true
                                          << false;
    QTest::newRow("solved, Ctrl+N") << true << int(Qt::Key_N) << int(Qt::ControlModifier) << true << true << true;
    QTest::newRow("solved, Escape") << true << int(Qt::Key_Escape) << 0 << false << false << false;
    QTest::newRow("solving, F2") << false << int(Qt::Key_F2) << 0 << false << false << false;
    QTest::newRow("solving, Enter") << false << int(Qt::Key_Return) << 0 << true << false << false;
    QTest::newRow("solving, Escape") << false << int(Qt::Key_Escape) << 0 << false << false << false;
}

void SolveTest::whatTheKeysDoAfterTheExit() {
    QFETCH(bool, solved);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, on);
    QFETCH(bool, fresh);
    QFETCH(bool, newMaze);
    SolveFixture fx;
    std::int64_t now = 100;
    fx.form.SetSolveClock([&now] { return now; });
    fx.TurnOn();
    Play(fx, "R H R");
    now = 5100;
    if (solved) Play(fx, "D R D R D R");
    QCOMPARE(fx.Walk().Solved(), solved);
    const std::int64_t moves = fx.Walk().Moves();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fx.form.Solve().IsOn(), on);
    QCOMPARE(fx.form.OptSolveMaze->isChecked(), on);
    QCOMPARE(fx.state().MazeNumber != SolveFixture::kMaze, newMaze);
    if (!on) return;
    QCOMPARE(fx.Walk().Moves(), fresh ? 0 : moves);
    QCOMPARE(fx.form.Solve().Hints(), fresh ? 0 : 1);
    QCOMPARE(fx.form.Solve().ElapsedMs() == 0, fresh);
    QCOMPARE(fx.form.SolveStrip()->Moves->text(), QStringLiteral("Moves: %1").arg(fresh ? 0 : moves));
    if (fresh) QCOMPARE(fx.Trail(), QStringLiteral("0,0"));
}

// The strip's clock runs from the first move and stops at the exit.
void SolveTest::stripClockRunsFromTheFirstMoveToTheExit() {
    SolveFixture fx;
    std::int64_t now = 1000;
    fx.form.SetSolveClock([&now] { return now; });
    fx.TurnOn();
    TSolveStrip* strip = fx.form.SolveStrip();
    QCOMPARE(strip->Time->text(), QStringLiteral("Time: 0:00"));
    now = 60000;
    QTest::qWait(2 * TPelorinForm::SolveClockTickMs);
    QCOMPARE(strip->Time->text(), QStringLiteral("Time: 0:00"));  // not before the first move

    Play(fx, "R");
    now = 60000 + 7999;
    QTRY_COMPARE(strip->Time->text(), QStringLiteral("Time: 0:07"));
    now = 60000 + 8000;
    QTRY_COMPARE(strip->Time->text(), QStringLiteral("Time: 0:08"));
    Play(fx, "R D R D R D R");
    now = 60000 + 500000;
    QTest::qWait(2 * TPelorinForm::SolveClockTickMs);
    QCOMPARE(strip->Time->text(), QStringLiteral("Time: 0:08"));
}

void SolveTest::stripListsTheTrailsLettersAndRevealsTheMessage() {
    SolveFixture fx;
    fx.TurnOn();
    TSolveStrip* strip = fx.form.SolveStrip();
    QVERIFY(strip->Letters->text().isEmpty());  // letters hidden: none listed

    fx.form.OptShowLettersExecute();
    fx.prompts.answers = {QStringLiteral("GO")};
    fx.form.OptShowMessageExecute();
    Play(fx, "R R D R L");
    const pelorin::GeneratedMaze maze = fx.Engine();
    QString expected;
    for (const pelorin::WalkCell& c : fx.Walk().Trail()) expected += QLatin1Char(maze.LetterAt(c.X, c.Y).ch);
    QCOMPARE(expected.size(), 4);
    QCOMPARE(strip->Letters->text(), QStringLiteral("Letters: ") + expected);
    QVERIFY(strip->Letters->isVisible());
    QVERIFY(!strip->Message->isVisible());  // not before the exit

    Play(fx, "R D R D R");
    QVERIFY(fx.Walk().Solved());
    QCOMPARE(strip->Message->text(), QStringLiteral("Message: ") + QString::fromLatin1(maze.FittedMessage));
    QVERIFY(strip->Message->isVisible());
    QVERIFY(strip->Letters->text().endsWith(QLatin1Char(maze.LetterAt(4, 3).ch)));

    fx.form.OptShowMessageExecute();  // hidden again: the strip keeps it no longer
    QVERIFY(!strip->Message->isVisible());
}

// Each row: something done after three moves, and whether the walk starts again.
void SolveTest::whatStartsTheWalkAgain() {
    struct Case {
        const char* name;
        std::function<void(SolveFixture&)> act;
        bool restarts;
    };
    const auto options = [](std::function<void(TPelorinOpts*)> change) {
        return [change](SolveFixture& fx) {
            WhenShown<TPelorinOpts>([change](TPelorinOpts& dialog) { change(&dialog); });
            fx.form.Options->trigger();
        };
    };
    const auto seed = [](std::optional<QString> answer) {
        return [answer](SolveFixture& fx) {
            fx.prompts.answers = {answer};
            fx.form.FileSeed->trigger();
        };
    };
    const QList<Case> cases = {
        {"Generate New Maze", [](SolveFixture& fx) { QTest::keyClick(&fx.form, Qt::Key_N, Qt::ControlModifier); },
         true},
        {"Set Maze # with a number", seed(QStringLiteral("99")), true},
        {"Set Maze # cancelled", seed(std::nullopt), false},
        {"Set Maze # with no number", seed(QStringLiteral("x?")), false},
        {"options OK with a change", options([](TPelorinOpts* d) {
             d->WISet->setValue(40);
             d->OKBtn->click();
         }),
         true},
        {"options OK with no change", options([](TPelorinOpts* d) { d->OKBtn->click(); }), false},
        {"options cancelled", options([](TPelorinOpts* d) {
             d->WISet->setValue(40);
             d->CancelBtn->click();
         }),
         false},
        {"the style", [](SolveFixture& fx) { fx.form.OptIsTraditional->trigger(); }, true},
        {"zoom",
         [](SolveFixture& fx) {
             fx.form.ZoomInExecute();
             fx.form.ZoomInExecute();
             fx.form.ZoomOutExecute();
         },
         false},
        {"pan and recenter",
         [](SolveFixture& fx) {
             QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(50, 50));
             QTest::mouseMove(fx.view(), QPoint(80, 60));
             QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(80, 60));
             fx.form.RecenterExecute();
         },
         false},
        {"letters, message and highlight",
         [](SolveFixture& fx) {
             fx.prompts.answers = {QStringLiteral("hi")};
             fx.form.OptShowLettersExecute();
             fx.form.OptShowMessageExecute();
             fx.form.OptSetHilightExecute();
             fx.form.OptShowMessageExecute();
             fx.form.OptShowLettersExecute();
         },
         false},
        {"solution", [](SolveFixture& fx) { QTest::keyClick(&fx.form, Qt::Key_F1); }, false},
    };
    for (const Case& c : cases) {
        SolveFixture fx;
        fx.TurnOn();
        Play(fx, "R R D");
        c.act(fx);
        QVERIFY2(fx.form.Solve().IsOn(), c.name);
        const QString trail = c.restarts ? QStringLiteral("0,0") : QStringLiteral("0,0 1,0 2,0 2,1");
        QVERIFY2(fx.Trail() == trail, qPrintable(QStringLiteral("%1: %2").arg(c.name, fx.Trail())));
        QVERIFY2(fx.Walk().Moves() == (c.restarts ? 0 : 3), c.name);
        QVERIFY2(fx.LeftBehind().isEmpty(), c.name);
        QVERIFY2(fx.form.SolveStrip()->Moves->text().endsWith(c.restarts ? " 0" : " 3"), c.name);
    }
}

// The mode takes no draws: Generate New Maze finds the engine's successor after moves.
void SolveTest::nextMazeIsTheSameWithTheModeOn() {
    SolveFixture fx;
    fx.form.OptShowLettersExecute();  // letters draw too
    const std::int32_t next = fx.Engine().NextMazeNumber();
    fx.TurnOn();
    Play(fx, "R R D c3,1 ^D R");
    QVERIFY(fx.Walk().Solved());
    QCOMPARE(fx.random.State(), std::uint32_t(next));
    fx.form.FileNewExecute();
    QCOMPARE(fx.state().MazeNumber, next);
}

void SolveTest::timeText_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0:00";
    QTest::newRow("seconds cut to whole ones") << qint64(59999) << "0:59";
    QTest::newRow("a minute") << qint64(60000) << "1:00";
    QTest::newRow("past an hour, still minutes") << qint64(3723500) << "62:03";
}

void SolveTest::timeText() {
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(SolveTimeText(ms), text);
}

QTEST_MAIN(SolveTest)
#include "tst_solve.moc"
