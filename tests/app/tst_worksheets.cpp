// "Worksheets...": the dialog on the window's maze, its live previews, saving with a
// cancellable progress dialog, and printing on the window's printer.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>

#include "FormFixture.h"
#include "WorksheetDialog.h"

namespace {

QString Run(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPages(const QString& pdf) {
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
        .match(Run(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1)
        .toInt();
}

QString PdfPageSize(const QString& pdf) {
    return QRegularExpression(QStringLiteral("Page size:\\s+(.*)"))
        .match(Run(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1);
}

QImage Preview(QLabel* label) { return label->pixmap().toImage(); }

// Pixels below the title line that are white on the puzzle page and gray on the answer
// page: the solution lines, however thin the preview draws them.
int SolutionPixels(const QImage& puzzle, const QImage& answer) {
    int count = 0;
    for (int y = puzzle.height() / 10; y < puzzle.height(); ++y)
        for (int x = 0; x < puzzle.width(); ++x) {
            const QColor c = answer.pixelColor(x, y);
            const bool gray = c.red() == c.green() && c.green() == c.blue() && c.red() < 255;
            count += gray && puzzle.pixelColor(x, y) == Qt::white ? 1 : 0;
        }
    return count;
}

// A state as the window has it after start-up with a given maze.
struct WindowState {
    pelorin::RandomSource random;
    pelorin::PelorinState state{random};
    explicit WindowState(std::int32_t maze) { state.FormCreateWithMaze(maze); }
};

// The dialog on its own, shown, with fakes for every question it asks.
struct DialogFixture {
    WindowState window{-1387813084};
    QPrinter printer{QPrinter::HighResolution};
    TFakeFilePrompts files;
    TFakePrintPrompts prints;
    TWorksheetDialog dialog{window.state, printer, files, prints};
    QTemporaryDir dir;

    DialogFixture() {
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog)) qWarning("dialog not shown");
    }
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

}  // namespace

class WorksheetsTest : public QObject {
    Q_OBJECT
private slots:
    void theMenuCommandOpensTheDialogOnTheWindowsMaze();
    void thePreviewsFollowTheChoices();
    void badChoicesSayWhyAndCannotBeSaved();
    void eachDifficultySetsTheSizeItNames();
    void saveWritesTheBook();
    void cancelInTheProgressDialogLeavesNoFile();
    void printGoesToTheWindowsPrinterAndKeepsItsPageSettings();
    void messagesLoadFromATextFile();
};

void WorksheetsTest::theMenuCommandOpensTheDialogOnTheWindowsMaze() {
    FormFixture fx;
    fx.state().Display.ShowLetters = true;
    const QString caption = fx.caption();
    const auto random = fx.random.State();
    bool checked = false;
    WhenShown<QWidget>([&](QWidget& modal) {
        auto* dialog = qobject_cast<TWorksheetDialog*>(&modal);
        QVERIFY(dialog);
        pelorin::Worksheet sheet;
        QString problem;
        QVERIFY(dialog->MakeSheet(sheet, problem));
        QCOMPARE(sheet.FirstMaze, fx.state().MazeNumber);
        QVERIFY(sheet.Settings == fx.state().Settings);
        QVERIFY(sheet.Display.ShowLetters);
        QVERIFY(!dialog->PuzzlePreview->pixmap().isNull());
        checked = true;
        dialog->CloseButton->click();
    });
    QTest::keyClick(&fx.form, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(checked);
    QCOMPARE(fx.caption(), caption);      // nothing of the window changed
    QCOMPARE(fx.random.State(), random);  // and the program's random source took no draw
}

void WorksheetsTest::thePreviewsFollowTheChoices() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    const QImage onePerPage = Preview(d.PuzzlePreview);
    QVERIFY(!onePerPage.isNull());
    QVERIFY(onePerPage.height() > onePerPage.width());  // A4 portrait
    QCOMPARE(d.AnswerPreview->text(), QStringLiteral("No answer pages"));

    d.PerPage->setCurrentIndex(d.PerPage->findData(4));
    QTRY_VERIFY(Preview(d.PuzzlePreview) != onePerPage);
    const QImage fourPerPage = Preview(d.PuzzlePreview);
    d.Title->setText(QStringLiteral("Week 3"));
    QTRY_VERIFY(Preview(d.PuzzlePreview) != fourPerPage);

    d.Answers->setChecked(true);
    QTRY_VERIFY(!d.AnswerPreview->pixmap().isNull());
    QCOMPARE(Preview(d.AnswerPreview).size(), Preview(d.PuzzlePreview).size());
    QVERIFY(SolutionPixels(Preview(d.PuzzlePreview), Preview(d.AnswerPreview)) > 100);

    d.Landscape->setChecked(true);
    QTRY_VERIFY(Preview(d.PuzzlePreview).width() > Preview(d.PuzzlePreview).height());
}

void WorksheetsTest::badChoicesSayWhyAndCannotBeSaved() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Messages->setPlainText(QStringLiteral("CAT\n") + QString(256, QLatin1Char('x')));
    QTRY_VERIFY(d.Problem->text().contains(QStringLiteral("line 2")));
    QVERIFY(!d.SaveButton->isEnabled());
    QVERIFY(!d.PrintButton->isEnabled());
    QVERIFY(d.PuzzlePreview->pixmap().isNull());

    // A book that cannot be made says why as well: no path is that long.
    d.Messages->clear();
    d.MinLength->setValue(10000);
    d.UpdatePreview();  // the search runs its whole length: at once rather than on the timer
    QVERIFY(d.Problem->text().contains(QStringLiteral("at least 10000 cells")));
    QVERIFY(!d.SaveButton->isEnabled());
    d.MinLength->setValue(0);
    QTRY_VERIFY(d.SaveButton->isEnabled());
    QVERIFY(d.Problem->text().isEmpty());
}

// Each item names a size; the book gets that size and the difficulty's shortest path
// for the window's algorithm (hunt), and the first item the window's own again.
void WorksheetsTest::eachDifficultySetsTheSizeItNames() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    const struct {
        const char* item;
        std::int32_t columns, rows, minimum;
    } cases[] = {{"Easy (10 x 8)", 10, 8, 30},
                 {"Medium (18 x 13)", 18, 13, 66},
                 {"Hard (30 x 22)", 30, 22, 127},
                 {"The window's maze (24 x 18)", 24, 18, 0}};
    for (const auto& c : cases) {
        const int index = d.Difficulty->findText(QString::fromUtf8(c.item));
        QVERIFY2(index >= 0, c.item);
        d.Difficulty->setCurrentIndex(index);
        pelorin::Worksheet sheet;
        QString problem;
        QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
        QVERIFY2(sheet.Settings.W == c.columns && sheet.Settings.H == c.rows,
                 qPrintable(QStringLiteral("%1: %2 x %3").arg(c.item).arg(sheet.Settings.W).arg(sheet.Settings.H)));
        QVERIFY2(sheet.MinSolutionLength == c.minimum, c.item);
    }
}

void WorksheetsTest::saveWritesTheBook() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Count->setValue(6);
    d.PerPage->setCurrentIndex(d.PerPage->findData(4));
    d.Answers->setChecked(true);
    d.Title->setText(QStringLiteral("Spelling Week 3"));
    fx.files.saveName = fx.File("book");  // the suffix is added
    QVERIFY(d.SavePdf());
    QCOMPARE(fx.files.messages, QStringList());
    const QString pdf = fx.File("book.pdf");
    QCOMPARE(PdfPages(pdf), 4);
    const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Spelling Week 3")));
    QVERIFY(text.contains(QStringLiteral("1 \u00b7 Maze #-1387813084")));
    QVERIFY(text.contains(QStringLiteral("6 \u00b7 Maze #")));

    fx.files.saveName.clear();  // a cancelled file dialog writes nothing
    QVERIFY(!d.SavePdf());
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("book.pdf")});
}

void WorksheetsTest::cancelInTheProgressDialogLeavesNoFile() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Count->setValue(2000);
    fx.files.saveName = fx.File("long.pdf");
    bool cancelled = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = d.findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible() || progress->value() < 3) return;
        watch.stop();
        progress->findChild<QPushButton*>()->click();
        cancelled = true;
    });
    watch.start();
    QVERIFY(!d.SavePdf());
    QVERIFY(cancelled);
    QCOMPARE(fx.files.messages, QStringList());  // a cancel is no failure
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void WorksheetsTest::printGoesToTheWindowsPrinterAndKeepsItsPageSettings() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    const QString pdf = fx.File("printed.pdf");
    fx.printer.setOutputFormat(QPrinter::PdfFormat);  // a file stands in for the printer
    fx.printer.setOutputFileName(pdf);
    const QPageLayout before = fx.printer.pageLayout();

    fx.prints.installed = false;
    QVERIFY(!d.PrintBook());
    QCOMPARE(fx.prints.dialogs, 0);
    QCOMPARE(fx.prints.messages.size(), 1);

    fx.prints.installed = fx.prints.confirm = true;
    d.Count->setValue(3);
    d.Paper->setCurrentIndex(d.Paper->findData(QStringLiteral("letter")));
    d.Landscape->setChecked(true);
    d.Answers->setChecked(true);
    QVERIFY(d.PrintBook());
    QCOMPARE(fx.prints.dialogs, 1);
    QCOMPARE(PdfPages(pdf), 6);
    QVERIFY(PdfPageSize(pdf).startsWith(QStringLiteral("792 x 612")));
    QVERIFY(fx.printer.pageLayout().isEquivalentTo(before));
}

void WorksheetsTest::messagesLoadFromATextFile() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QFile words(fx.File("words.txt"));
    QVERIFY(words.open(QIODevice::WriteOnly));
    words.write("CAT\n\nDOG\r\nOWL\n");
    words.close();
    QVERIFY(!d.Grow->isEnabled());
    fx.files.openName = words.fileName();
    d.LoadMessagesFile();
    QCOMPARE(d.Messages->toPlainText(), QStringLiteral("CAT\n\nDOG\r\nOWL\n").remove(QLatin1Char('\r')));
    QCOMPARE(d.Count->value(), 3);  // a maze for each message
    QVERIFY(d.Grow->isEnabled());
    pelorin::Worksheet sheet;
    QString problem;
    QVERIFY(d.MakeSheet(sheet, problem));
    QCOMPARE(sheet.Messages.size(), std::size_t(3));
    QCOMPARE(sheet.Messages[2].text, std::string("OWL"));
    QCOMPARE(sheet.Messages[2].line, 4);
}

QTEST_MAIN(WorksheetsTest)
#include "tst_worksheets.moc"
