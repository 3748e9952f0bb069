// The message and maze-number dialogs, any text typed into them, the successor rule and
// failures inside a paint.
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include "FormFixture.h"
#include "EngineExpectations.h"

namespace {

using Answers = QList<std::optional<QString>>;

QLineEdit* EditOf(QWidget* dialog) { return dialog->findChild<QLineEdit*>(); }

// The successor of a maze with default settings, as the engine alone computes it.
std::int32_t SuccessorOf(std::int32_t maze, bool letters) {
    pelorin::RandomSource random;
    pelorin::PelorinState state(random);
    state.FormCreateWithMaze(maze);
    state.Display.ShowLetters = letters;
    return EngineSuccessor(state);
}

const QString InvalidNumber = QStringLiteral("Error! Invalid integer entered!  Please try again.");

}  // namespace

class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void realMessageDialog_data();
    void realMessageDialog();
    void anyMessageTextIsSafe_data();
    void anyMessageTextIsSafe();
    void mazeNumberEntry_data();
    void mazeNumberEntry();
    void realMazeNumberDialogs();
    void successorRule();
    void paintFailureIsReportedAndTheProgramGoesOn();
};

void DialogsTest::realMessageDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void DialogsTest::realMessageDialog() {
    QFETCH(bool, ok);
    FormFixture fx(true);
    fx.state().Display.Message = "old words";
    fx.form.OptShowLettersExecute();
    fx.form.OptShowMessageExecute();  // a message is there: no dialog
    QVERIFY(fx.state().Display.ShowMsg);
    bool checked = false;
    WhenShown<QWidget>([&](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Message"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Enter Solution Message"));
        QLineEdit* edit = EditOf(dialog);
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 255);
        QCOMPARE(edit->text(), QStringLiteral("old words"));
        QCOMPARE(edit->selectedText(), QStringLiteral("old words"));
        QTest::keyClicks(edit, QStringLiteral("new"));  // typing replaces the selection
        checked = true;
        if (ok)
            dialog->accept();
        else
            dialog->reject();
    });
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(checked);
    QCOMPARE(fx.state().Display.Message, std::string(ok ? "new" : "old words"));
    if (ok) QVERIFY(fx.form.paints > paints);  // (the dialog itself may cause repaints too)
}

// Typed into the real dialog: cut at 255 characters, stored as single bytes.
void DialogsTest::anyMessageTextIsSafe_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("300 characters") << QString(300, QLatin1Char('w')) << QByteArray(255, 'w');
    QTest::newRow("control characters") << QStringLiteral("a\x01\tb\x7f\x1b")
                                        << QByteArray("a\x01\tb\x7f\x1b");
    QTest::newRow("beyond Latin-1") << QStringLiteral(u"Grüße – 日本 😀") << QByteArray("Gr\xfc\xdf" "e ? ?? ??");
    QString all;
    for (int c = 1; c < 256; ++c) all += QChar(c);
    QTest::newRow("every byte") << all << all.toLatin1();
    QString wide;
    for (int i = 0; i < 200; ++i) wide += QChar(0x4e00 + i);
    QTest::newRow("wide characters") << wide << QByteArray(200, '?');
}

void DialogsTest::anyMessageTextIsSafe() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, stored);
    FormFixture fx(true);
    fx.form.OptShowLettersExecute();
    fx.form.OptShowSolutionExecute();
    WhenShown<QWidget>([&](QWidget& modal) {
        EditOf(&modal)->setText(typed);
        static_cast<QDialog*>(&modal)->accept();
    });
    fx.form.OptShowMessage->trigger();
    QCOMPARE(QByteArray::fromStdString(fx.state().Display.Message), stored);
    QVERIFY(fx.state().Display.ShowMsg);  // none of these texts is blank
    QVERIFY(fx.form.OptSetHilight->isEnabled());
    fx.form.OptSetHilightExecute();
    fx.form.ZoomInExecute();
    QVERIFY(!fx.state().Painting);
    QVERIFY(fx.caption().contains(QStringLiteral(" (Message: ")));
    QCOMPARE(fx.caption(), QString::fromLatin1(fx.state().Caption));
    QCOMPARE(std::int64_t(fx.state().Pass.FittedMessage.size()), std::int64_t(fx.state().Pass.SolutionLength));
}

void DialogsTest::mazeNumberEntry_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");  // 0 number, 1 rand, 2 invalid
    QTest::addColumn<int>("value");
    // One row per outcome; the conversion rules themselves are the engine's to test. The
    // window's own part: text beyond Latin-1 reaches them as "?".
    QTest::newRow("number") << QStringLiteral("$7b") << 0 << 123;
    QTest::newRow("rand") << QStringLiteral("Random") << 1 << 0;
    QTest::newRow("invalid") << QStringLiteral("42 ") << 2 << 0;
    QTest::newRow("rand then non-Latin-1") << QStringLiteral(u"rand日本") << 1 << 0;
    QTest::newRow("full-width digits") << QStringLiteral(u"１２") << 2 << 0;
}

void DialogsTest::mazeNumberEntry() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, value);
    FormFixture fx;
    fx.state().MazeNumber = -17;
    fx.form.RepaintMaze();
    const QString caption = fx.caption();
    const std::uint32_t sourceState = fx.random.State();
    const int paints = fx.form.paints;
    fx.prompts.answers = {text};
    QTest::keyClick(&fx.form, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(fx.prompts.asked.size(), 1);
    QCOMPARE(fx.prompts.asked[0].caption, QStringLiteral("Select Maze"));
    QCOMPARE(fx.prompts.asked[0].prompt, QStringLiteral("Enter New Maze Number"));
    QCOMPARE(fx.prompts.asked[0].initial, QStringLiteral("-17"));
    if (kind == 2) {
        QCOMPARE(fx.prompts.messages, QStringList{InvalidNumber});
        QCOMPARE(fx.state().MazeNumber, -17);
        QCOMPARE(fx.random.State(), sourceState);
        QCOMPARE(fx.form.paints, paints);
        QCOMPARE(fx.caption(), caption);
        return;
    }
    const std::int32_t expected = kind == 1 ? std::int32_t(sourceState) : value;
    QVERIFY(fx.prompts.messages.isEmpty());
    QCOMPARE(fx.state().MazeNumber, expected);
    QCOMPARE(fx.form.paints, paints + 1);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
    QCOMPARE(fx.random.SignedState(), EngineSuccessor(fx.state()));
}

void DialogsTest::realMazeNumberDialogs() {
    FormFixture fx(true);
    fx.state().MazeNumber = -2000;
    fx.form.RepaintMaze();
    const QString caption = fx.caption();

    // OK without editing keeps a negative number.
    WhenShown<QWidget>([](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Select Maze"));
        QCOMPARE(dialog->labelText(), QStringLiteral("Enter New Maze Number"));
        QCOMPARE(EditOf(dialog)->selectedText(), QStringLiteral("-2000"));
        QCOMPARE(EditOf(dialog)->maxLength(), 255);
        QTest::keyClick(EditOf(dialog), Qt::Key_Return);
    });
    fx.form.FileSeedExecute();
    QCOMPARE(fx.state().MazeNumber, -2000);
    QCOMPARE(fx.caption(), caption);

    // Invalid text: the real message box, then no change.
    bool boxSeen = false;
    WhenShown<QWidget>([&](QWidget& modal) {
        EditOf(&modal)->setText(QStringLiteral("ran"));
        QTest::keyClick(EditOf(&modal), Qt::Key_Return);
        WhenShown<QWidget>([&](QWidget& box) {
            auto* message = qobject_cast<QMessageBox*>(&box);
            QVERIFY(message);
            QCOMPARE(message->windowTitle(), QStringLiteral("Pelorin"));
            QCOMPARE(message->text(), InvalidNumber);
            QCOMPARE(message->buttons().size(), 1);
            boxSeen = true;
            message->buttons().first()->click();
        });
    });
    fx.form.FileSeedExecute();
    QVERIFY(boxSeen);
    QCOMPARE(fx.state().MazeNumber, -2000);
    QCOMPARE(fx.caption(), caption);
    QVERIFY(!QApplication::activeModalWidget());  // the dialog is not opened again

    // A typed hexadecimal number.
    WhenShown<QWidget>([](QWidget& modal) {
        QTest::keyClicks(EditOf(&modal), QStringLiteral("$7b"));
        QTest::keyClick(EditOf(&modal), Qt::Key_Return);
    });
    fx.form.FileSeedExecute();
    QCOMPARE(fx.state().MazeNumber, 123);
}

// From 123456789 with default settings: the headless tool's next_maze_number, and
// another number with letters shown.
void DialogsTest::successorRule() {
    FormFixture fx;
    fx.prompts.answers = {QStringLiteral("123456789")};
    fx.form.FileSeedExecute();
    QCOMPARE(fx.state().MazeNumber, 123456789);
    QTest::keyClick(&fx.form, Qt::Key_N, Qt::ControlModifier);
    const std::int32_t plain = fx.state().MazeNumber;
    QCOMPARE(plain, SuccessorOf(123456789, false));
    QVERIFY(fx.caption().startsWith(QStringLiteral("Pelorin Generator - Maze #%1 (").arg(plain)));
#ifdef PELORIN_CLI
    QProcess cli;
    cli.start(QStringLiteral(PELORIN_CLI), {QStringLiteral("info"), QStringLiteral("--maze"), QStringLiteral("123456789")});
    QVERIFY(cli.waitForFinished(30000));
    QCOMPARE(cli.exitCode(), 0);
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("^next_maze_number: (-?\\d+)$"),
                                          QRegularExpression::MultilineOption).match(out);
    QVERIFY2(match.hasMatch(), qPrintable(out));
    QCOMPARE(match.captured(1).toInt(), plain);
#endif
    // The same again gives the same number; with letters shown another one.
    fx.prompts.answers = {QStringLiteral("123456789")};
    fx.form.FileSeedExecute();
    fx.form.FileNewExecute();
    QCOMPARE(fx.state().MazeNumber, plain);
    fx.prompts.answers = {QStringLiteral("123456789")};
    fx.form.FileSeedExecute();
    QTest::keyClick(&fx.form, Qt::Key_L, Qt::ControlModifier);
    fx.form.FileNew->trigger();
    QVERIFY(fx.state().MazeNumber != plain);
    QCOMPARE(fx.state().MazeNumber, SuccessorOf(123456789, true));
}

void DialogsTest::paintFailureIsReportedAndTheProgramGoesOn() {
    FormFixture fx(true);
    QString reported;
    WhenShown<QWidget>([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("Pelorin"));
        reported = box->text();
        fx.form.failPaints = false;
        box->buttons().first()->click();
    });
    fx.form.failPaints = true;
    fx.form.ZoomInExecute();
    QVERIFY(!fx.state().Painting);
    QVERIFY(fx.state().Pass.Solution.empty());
    QCOMPARE(fx.caption(), QString::fromLatin1(fx.state().Caption));
    QVERIFY(fx.caption().endsWith(QStringLiteral(" (Zoom: 2x)")));
    QTRY_VERIFY(!reported.isEmpty());
    QVERIFY2(reported.contains(QStringLiteral("bad_alloc")), qPrintable(reported));

    const int paints = fx.form.paints;
    fx.form.ZoomInExecute();
    QCOMPARE(fx.form.paints, paints + 1);
    QCOMPARE(fx.state().View.Zoom, 3);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(DialogsTest)
#include "tst_dialogs.moc"
