// The options and print commands as the window runs them: the program's dialog, the
// window's printer, the repaint and the caption.
#include <QPrinter>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "PelorinOptions.h"
#include "PrintCommands.h"

// Each test builds its own FormFixture window, drives it with key presses or menu actions, and
// compares its state, caption or captured prompts with the values expected. The options tests
// register a WhenShown callback before opening the dialog, because the triggering call returns
// only after the modal dialog closes; the callback has to fill it in and close it. The print tests
// read what the fixture's printPrompts recorded.
class WiringTest : public QObject {
    Q_OBJECT
private slots:
    void optionsOkWithANewSizeRepaintsTheNewMaze();
    void optionsCancelChangesNothing();
    void printCommandsWithoutAPrinterSayNoAndChangeNothing();
    void printRunsThePassOnThePageAndKeepsTheView();
};

void WiringTest::optionsOkWithANewSizeRepaintsTheNewMaze() {
    FormFixture fx;
    TPelorinOpts program;  // as at start-up: the program's hidden dialog is the one used
    PelorinOpts = &program;
    fx.state().View.OffsetX = 40;
    WhenShown<QWidget>([&](QWidget& modal) {
        QCOMPARE(&modal, static_cast<QWidget*>(&program));
        program.WSet->setValue(30);
        program.OKBtn->click();
    });
    QTest::keyClick(&fx.form, Qt::Key_F8);
    // The global must not outlive the dialog it points to, which is a local of this test.
    PelorinOpts = nullptr;
    QCOMPARE(fx.state().Settings.W, 30);
    // The wall grid has to follow the setting: 30 entries here, where an unchanged maze has 24.
    QCOMPARE(fx.state().Pass.Walls[0].size(), 30u);
    // Accepting a new size also drops the scroll of 40 set above.
    QCOMPARE(fx.state().View.OffsetX, 0);
    // The dialog's own closing may repaint too; the repaint that counts drew the new size.
    QVERIFY(fx.caption().contains(QStringLiteral("(Solution Length: ")));
    QCOMPARE(fx.state().Pass.PathIndex[0].size(), 30u);
}

void WiringTest::optionsCancelChangesNothing() {
    FormFixture fx;
    fx.state().View.OffsetX = 40;
    WhenShown<TPelorinOpts>([](TPelorinOpts& dialog) {
        dialog.WSet->setValue(77);
        dialog.CancelBtn->click();
    });
    fx.form.Options->trigger();
    // The 77 typed into the dialog is discarded and the starting width of 24 stays.
    QCOMPARE(fx.state().Settings.W, 24);
    QCOMPARE(fx.state().Pass.Walls[0].size(), 24u);
    QCOMPARE(fx.state().View.OffsetX, 40);
}

void WiringTest::printCommandsWithoutAPrinterSayNoAndChangeNothing() {
    FormFixture fx;
    fx.state().View.OffsetX = 7;
    const QString caption = fx.caption();
    // Comparing the generator's state later shows that neither command drew a random number.
    const auto random = fx.random.State();
    QTest::keyClick(&fx.form, Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(&fx.form, Qt::Key_R, Qt::ControlModifier);
    // One message for each of the two shortcuts, Ctrl+P and Ctrl+R, in a single accumulated list.
    QCOMPARE(fx.printPrompts.messages, QStringList({QString::fromLatin1(NoPrinterMessage),
                                                    QString::fromLatin1(NoPrinterMessage)}));
    QCOMPARE(fx.printPrompts.dialogs, 0);
    QCOMPARE(fx.state().View.OffsetX, 7);
    QCOMPARE(fx.caption(), caption);
    QCOMPARE(fx.random.State(), random);
}

void WiringTest::printRunsThePassOnThePageAndKeepsTheView() {
    FormFixture fx;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    fx.form.Printer().setOutputFormat(QPrinter::PdfFormat);  // a file stands in for the printer
    fx.form.Printer().setOutputFileName(pdf);
    fx.printPrompts.installed = fx.printPrompts.confirm = true;
    fx.state().View.OffsetX = -30;
    fx.state().View.OffsetY = 12;
    fx.state().View.Zoom = 3;
    // Taken just before the command, so only paints caused by printing would count.
    const int paints = fx.form.paints;
    fx.form.FilePrint->trigger();
    QVERIFY(QFileInfo(pdf).size() > 0);
    QCOMPARE(fx.printPrompts.messages, QStringList());
    QCOMPARE(fx.state().View.OffsetX, -30);
    QCOMPARE(fx.state().View.OffsetY, 12);
    QCOMPARE(fx.state().View.Zoom, 3);
    QCOMPARE(fx.form.paints, paints);  // the window itself is not repainted
    QCOMPARE(fx.caption(), QString::fromLatin1(fx.state().Caption));

    fx.form.FilePrintSetup->trigger();
    // The expected scale comes from the same settings and page the window uses; the list was empty
    // after printing, so this message is its only entry.
    const auto scale = PrinterScale(fx.state().Settings, PrintablePage(fx.form.Printer()).width(),
                                    PrintablePage(fx.form.Printer()).height());
    QCOMPARE(fx.printPrompts.messages, QStringList({QStringLiteral("Printer Scale: %1").arg(scale)}));
}

QTEST_MAIN(WiringTest)
#include "tst_wiring.moc"
