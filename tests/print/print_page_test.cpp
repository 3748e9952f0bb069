// The printed page and the print commands' flow, without a print system: the page is
// drawn on an image, and the printer writes a PDF file.
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "PrintCommands.h"
#include "FakePrintPrompts.h"
#include "page_check.h"

using pelorin::PelorinState;

class PrintPageTest : public QObject {
    Q_OBJECT

    PelorinState state;

private slots:
    void init() {
        state = PelorinState();
        state.FormCreateWithMaze(-2024);
        state.Display.IsTraditional = true;
    }

    // The picture starts at the page's corner at the largest whole scale that fits; a
    // maze too big even at scale 1 is shrunk to the page, keeping its aspect.
    void pageCarriesTheWholeMaze_data() {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("pen");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<double>("pixelsPerUnit");
        QTest::newRow("default maze, scale 2") << 24 << 36 << 3 << QSize(1900, 2100) << 2.0;
        QTest::newRow("exactly one scale") << 24 << 36 << 3 << QSize(910, 694) << 1.0;
        QTest::newRow("too wide: shrunk across") << 100 << 100 << 10 << QSize(3800, 2100) << 3800.0 / 10046;
        QTest::newRow("too high: shrunk down") << 24 << 36 << 3 << QSize(1900, 600) << 600.0 / 694;
    }
    void pageCarriesTheWholeMaze() {
        QFETCH(int, columns);
        QFETCH(int, cellWidth);
        QFETCH(int, pen);
        QFETCH(QSize, page);
        QFETCH(double, pixelsPerUnit);
        state.Settings.W = columns;
        state.Settings.WI = cellWidth;
        state.Settings.PicPenWidth = pen;
        state.ResizeGrids();

        QImage image(page, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DrawMazePage(painter, state, page);
        }
        const QString fault = pagecheck::CheckTraditionalPage(image, state, {QPointF(0, 0), pixelsPerUnit});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void cancelledPrintDialogPrintsNothing() {
        TFakePrintPrompts prompts;
        prompts.confirm = false;
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(dir.filePath("page.pdf"));
        state.View.OffsetX = 12;
        const std::string caption = state.Caption;
        QVERIFY(!RunPrintCommand(nullptr, state, printer, prompts));
        QCOMPARE(prompts.dialogs, 1);
        QVERIFY(prompts.messages.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("page.pdf")));
        QCOMPARE(state.View.OffsetX, 12);
        QCOMPARE(state.Caption, caption);
    }

    // Without a printer neither command asks for one, and nothing changes.
    void noPrinterEndsBothCommandsWithAMessage() {
        TFakePrintPrompts prompts;
        prompts.installed = false;
        QPrinter printer(QPrinter::HighResolution);
        state.View.OffsetX = 7;
        const std::string caption = state.Caption;
        QVERIFY(!RunPrintCommand(nullptr, state, printer, prompts));
        RunPrinterSetupCommand(nullptr, state, printer, prompts);
        QCOMPARE(prompts.dialogs, 0);
        QCOMPARE(prompts.messages, QStringList(2, QString::fromUtf8(NoPrinterMessage)));
        QCOMPARE(state.View.OffsetX, 7);
        QCOMPARE(state.Caption, caption);
    }

    void printerThatCannotStartIsReportedAndKeepsTheView() {
        TFakePrintPrompts prompts;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName("/nonexistent-folder/page.pdf");
        state.View.OffsetX = -40;
        state.View.OffsetY = 25;
        QVERIFY(!RunPrintCommand(nullptr, state, printer, prompts));
        QCOMPARE(prompts.messages.size(), 1);
        QVERIFY2(prompts.messages[0].startsWith("Printing could not start"), qPrintable(prompts.messages[0]));
        QCOMPARE(state.View.OffsetX, -40);
        QCOMPARE(state.View.OffsetY, 25);
    }

    // The setup command reports the scale for the page in force, confirmed or not.
    void setupReportsThePrinterScale_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<QString>("message");
        // A4 at 1200 dpi with Qt's default margins; the default picture is 910 by 694 units.
        QTest::newRow("confirmed") << true << 24 << 36 << "Printer Scale: 10";
        QTest::newRow("cancelled") << false << 24 << 36 << "Printer Scale: 10";
        QTest::newRow("100 columns of 100 units") << true << 100 << 100 << "Printer Scale: 0";
    }
    void setupReportsThePrinterScale() {
        QFETCH(bool, confirm);
        QFETCH(int, columns);
        QFETCH(int, cellWidth);
        QFETCH(QString, message);
        TFakePrintPrompts prompts;
        prompts.confirm = confirm;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        state.Settings.W = columns;
        state.Settings.WI = cellWidth;
        const QSize page = PrintablePage(printer);
        QCOMPARE(message, QStringLiteral("Printer Scale: %1").arg(pelorin::PrinterScale(state.Settings, page.width(), page.height())));
        RunPrinterSetupCommand(nullptr, state, printer, prompts);
        QCOMPARE(prompts.dialogs, 1);
        QCOMPARE(prompts.messages, QStringList{message});
    }
};

QTEST_MAIN(PrintPageTest)
#include "print_page_test.moc"
