// Both print commands against a CUPS server that has no printer: a message, no print
// dialog and no change.
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtTest>

#include "PrintCommands.h"
#include "PrintPrompts.h"
#include "ModalDriver.h"

class PrintNoPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(qEnvironmentVariableIsSet("CUPS_SERVER"), "run through with_cups.sh");
        QVERIFY(QPrinterInfo::availablePrinters().isEmpty());
    }

    void bothCommandsSayNoPrinterIsInstalled_data() {
        QTest::addColumn<bool>("setup");
        QTest::newRow("Print") << false;
        QTest::newRow("Printer Setup") << true;
    }
    void bothCommandsSayNoPrinterIsInstalled() {
        QFETCH(bool, setup);
        pelorin::PelorinState state;
        state.FormCreateWithMaze(99);
        state.View.OffsetX = 31;
        state.View.OffsetY = 32;
        const std::string caption = state.Caption;
        const std::uint32_t random = state.Random->State();
        TQtPrintPrompts prompts;
        QPrinter printer(QPrinter::HighResolution);

        QString message;
        bool printDialogShown = false;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) {
            printDialogShown = true;
            d.reject();
        });
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        if (setup)
            RunPrinterSetupCommand(nullptr, state, printer, prompts);
        else
            QVERIFY(!RunPrintCommand(nullptr, state, printer, prompts));
        QCOMPARE(message, QString::fromUtf8(NoPrinterMessage));
        QVERIFY(!printDialogShown);
        QCOMPARE(state.View.OffsetX, 31);
        QCOMPARE(state.View.OffsetY, 32);
        QCOMPARE(state.Caption, caption);
        QCOMPARE(state.Random->State(), random);
    }
};

QTEST_MAIN(PrintNoPrinterTest)
#include "print_no_printer_test.moc"
