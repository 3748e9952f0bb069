// Printing end to end through a CUPS server with a PDF printer, started for this test:
// the real print dialog is answered, the job goes through CUPS, and the PDF it produces
// is rendered and checked; the jobs the server was given are read back from it.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <QProgressDialog>
#include <QRegularExpression>

#include <cups/cups.h>

#include "ModalDriver.h"
#include "PrintCommands.h"
#include "PrintPrompts.h"
#include "WorksheetOutput.h"
#include "page_check.h"

using pelorin::PelorinState;

namespace {

// Picks `printer` in the print dialog and confirms it with its own button.
void ChoosePrinterAndConfirm(QPrintDialog& dialog, const QString& printer, bool* printToFileOffered) {
    *printToFileOffered = dialog.testOption(QAbstractPrintDialog::PrintToFile);
    for (QComboBox* box : dialog.findChildren<QComboBox*>()) {
        const int item = box->findText(printer);
        if (item >= 0) box->setCurrentIndex(item);
    }
    for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) {
            ok->click();
            return;
        }
    }
    dialog.accept();
}

QString RunProgram(const QString& program, const QStringList& arguments, bool* ok = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(60000);
    if (ok) *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// The names of every job the server was given for `printer`, finished or not, oldest first.
QStringList JobNames(const QString& printer) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    QList<std::pair<int, QString>> byId;
    for (int i = 0; i < count; ++i) byId.append({jobs[i].id, QString::fromUtf8(jobs[i].title)});
    cupsFreeJobs(count, jobs);
    std::sort(byId.begin(), byId.end());
    QStringList names;
    for (const auto& [id, name] : byId) names << name;
    return names;
}

QString PdfInfo(const QString& pdf, const QString& field) {
    return QRegularExpression(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption)
        .match(RunProgram(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1)
        .trimmed();
}

// A book of worksheets from the test's maze.
pelorin::Worksheet Book(const PelorinState& state, int count) {
    pelorin::Worksheet sheet;
    sheet.Settings = state.Settings;
    sheet.Display = state.Display;
    sheet.FirstMaze = state.MazeNumber;
    sheet.Count = count;
    return sheet;
}

}  // namespace

class PrintCupsTest : public QObject {
    Q_OBJECT

    QString printerName;
    QDir pdfDir;
    QTemporaryDir work;
    PelorinState state;
    TQtPrintPrompts prompts;

    QStringList Pdfs() const { return pdfDir.entryList({"*.pdf"}, QDir::Files); }

    // Waits until the printer has no job left and returns the one PDF it wrote.
    QString WaitForPdf() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 60000) {
            bool ok = false;
            const QString pending = RunProgram("lpstat", {"-o", printerName}, &ok);
            if (ok && pending.trimmed().isEmpty() && !Pdfs().isEmpty()) return pdfDir.filePath(Pdfs().first());
            QTest::qWait(100);
        }
        QFile log(pdfDir.filePath("../log/error_log"));
        log.open(QIODevice::ReadOnly);
        qWarning("no PDF within a minute; CUPS log:\n%s", log.readAll().constData());
        return {};
    }

    QImage Render(const QString& pdf, int dpi) {
        const QString prefix = work.filePath("page");
        bool ok = false;
        const QString output = RunProgram(
            "pdftoppm",
            {"-r", QString::number(dpi), "-aa", "no", "-aaVector", "no", "-gray", "-singlefile", pdf, prefix}, &ok);
        if (!ok) qWarning("pdftoppm: %s", qPrintable(output));
        return QImage(prefix + ".pgm");
    }

    // Prints through the real print dialog and checks the page it produced, rendered at
    // `dpi`: the picture at `printerPixelsPerUnit` printer pixels per drawing unit from
    // the printable area's corner.
    void PrintAndCheck(double printerPixelsPerUnit, int dpi) {
        for (const QString& old : Pdfs()) pdfDir.remove(old);
        QPrinter printer(QPrinter::HighResolution);
        state.View.OffsetX = 123;
        state.View.OffsetY = -45;
        bool printToFileOffered = true;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) { ChoosePrinterAndConfirm(d, printerName, &printToFileOffered); });
        const qsizetype jobs = JobNames(printerName).size();
        QVERIFY(RunPrintCommand(nullptr, state, printer, prompts));
        QVERIFY(!printToFileOffered);
        // One job, named after the caption (the pass has rebuilt it).
        const QStringList names = JobNames(printerName);
        QCOMPARE(names.size(), jobs + 1);
        QCOMPARE(names.last(), QString::fromLatin1(state.Caption));
        QCOMPARE(printer.printerName(), printerName);
        QCOMPARE(state.View.OffsetX, 123);
        QCOMPARE(state.View.OffsetY, -45);

        const QString pdf = WaitForPdf();
        QVERIFY(!pdf.isEmpty());
        const QImage page = Render(pdf, dpi);
        QVERIFY(!page.isNull());

        const double toImage = double(dpi) / printer.resolution();
        const QRect full = printer.pageLayout().fullRectPixels(printer.resolution());
        QVERIFY2(std::abs(page.width() - full.width() * toImage) <= 2 &&
                     std::abs(page.height() - full.height() * toImage) <= 2,
                 "the PDF page is not the printer's page size");
        const QPoint corner = printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
        const QString fault =
            pagecheck::CheckTraditionalPage(page, state, {QPointF(corner) * toImage, printerPixelsPerUnit * toImage});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

private slots:
    void initTestCase() {
        printerName = qEnvironmentVariable("PELORIN_TEST_PRINTER");
        pdfDir = QDir(qEnvironmentVariable("PELORIN_TEST_PDF_DIR"));
        QVERIFY2(!printerName.isEmpty() && pdfDir.exists(), "run through with_cups.sh with a printer");
        QVERIFY(work.isValid());
        QVERIFY(QPrinterInfo::availablePrinterNames().contains(printerName));
        QVERIFY(prompts.PrinterInstalled());
    }

    void init() {
        state = PelorinState();
        state.FormCreateWithMaze(815);
        state.Display.IsTraditional = true;
    }

    void setupReportsTheScaleOfTheChosenPrinter() {
        QPrinter printer(QPrinter::HighResolution);
        bool printToFileOffered = true;
        QString message;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) { ChoosePrinterAndConfirm(d, printerName, &printToFileOffered); });
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        RunPrinterSetupCommand(nullptr, state, printer, prompts);
        QVERIFY(!printToFileOffered);
        QCOMPARE(printer.printerName(), printerName);
        const QSize page = PrintablePage(printer);
        const std::int32_t scale = pelorin::PrinterScale(state.Settings, page.width(), page.height());
        QVERIFY(scale >= 5);
        QCOMPARE(message, QStringLiteral("Printer Scale: %1").arg(scale));
    }

    void setupCancelledReportsThePrinterInForce() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(printerName);
        printer.setPageSize(QPageSize(QPageSize::A6));
        const QSize page = PrintablePage(printer);
        const std::int32_t scale = pelorin::PrinterScale(state.Settings, page.width(), page.height());
        QString message;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) {
            // Whatever the user picked is dropped with Cancel.
            for (QComboBox* box : d.findChildren<QComboBox*>()) box->setCurrentIndex(box->count() - 1);
            d.reject();
        });
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        RunPrinterSetupCommand(nullptr, state, printer, prompts);
        QCOMPARE(message, QStringLiteral("Printer Scale: %1").arg(scale));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::A6);
        QCOMPARE(PrintablePage(printer), page);
    }

    void printsTheDefaultMazeAtTheLargestScale() {
        QPrinter probe(QPrinter::HighResolution);
        probe.setPrinterName(printerName);
        const QSize page = PrintablePage(probe);
        const std::int32_t scale = pelorin::PrinterScale(state.Settings, page.width(), page.height());
        QVERIFY(scale >= 5);
        PrintAndCheck(scale, 100);
    }

    // 100 columns of 100 units do not fit even at scale 1: the page carries the whole
    // maze shrunk to fit.
    void printsAMazeTooBigForThePageShrunkToFit() {
        state.Settings.W = 100;
        state.Settings.WI = 100;
        state.ResizeGrids();
        QPrinter probe(QPrinter::HighResolution);
        probe.setPrinterName(printerName);
        const QSize page = PrintablePage(probe);
        QCOMPARE(pelorin::PrinterScale(state.Settings, page.width(), page.height()), 0);
        PrintAndCheck(std::min(double(page.width()) / state.Settings.PictureWidthUnits(),
                               double(page.height()) / state.Settings.PictureHeightUnits()),
                      300);
    }

    // The book goes to the printer chosen as one job named after its title, on its paper
    // and orientation, with all its pages; the printer keeps its own page settings.
    void worksheetsArePrintedAsOneJobNamedAfterTheBook() {
        for (const QString& old : Pdfs()) pdfDir.remove(old);
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(printerName);  // as after an earlier print
        const QPageLayout before = printer.pageLayout();
        pelorin::Worksheet sheet = Book(state, 3);
        sheet.Paper = "letter";
        sheet.Landscape = true;
        sheet.Answers = true;
        sheet.Title = "Spelling Week 3";
        bool printToFileOffered = true;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) { ChoosePrinterAndConfirm(d, printerName, &printToFileOffered); });
        const qsizetype jobs = JobNames(printerName).size();
        QWidget window;
        QVERIFY(PrintWorksheets(&window, sheet, printer, prompts));
        const QStringList names = JobNames(printerName);
        QCOMPARE(names.size(), jobs + 1);
        QCOMPARE(names.last(), QStringLiteral("Spelling Week 3"));
        QVERIFY(printer.pageLayout().isEquivalentTo(before));

        const QString pdf = WaitForPdf();
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(PdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("4"));  // the three answers on one page
        const QString size = PdfInfo(pdf, QStringLiteral("Page size"));
        QVERIFY2(size.startsWith(QStringLiteral("612 x 792")), qPrintable(size));  // letter, turned
    }

    // Cancel while the book is being made: nothing at all reaches the print system.
    void cancelledWorksheetsQueueNothing() {
        QPrinter printer(QPrinter::HighResolution);
        bool printToFileOffered = true;
        WhenShown<QPrintDialog>([&](QPrintDialog& d) { ChoosePrinterAndConfirm(d, printerName, &printToFileOffered); });
        QWidget window;
        bool cancelled = false;
        QTimer watch;
        watch.setInterval(5);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* progress = window.findChild<QProgressDialog*>();
            if (!progress || !progress->isVisible() || progress->value() < 3) return;
            watch.stop();
            progress->cancel();
            cancelled = true;
        });
        watch.start();
        const QStringList before = JobNames(printerName);
        QVERIFY(!PrintWorksheets(&window, Book(state, 2000), printer, prompts));
        QVERIFY(cancelled);
        QTest::qWait(500);
        QCOMPARE(JobNames(printerName), before);
    }
};

QTEST_MAIN(PrintCupsTest)
#include "print_cups_test.moc"
