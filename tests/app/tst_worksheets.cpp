// "Worksheets...": the dialog on the window's maze, its live previews, saving with a
// cancellable progress dialog, and printing on the window's printer.
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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

// The dialog on its own, shown and active, with fakes for every question it asks, on the
// window's maze of the given size.
struct DialogFixture {
    WindowState window{-1387813084};
    bool sized;
    QPrinter printer{QPrinter::HighResolution};
    TFakeFilePrompts files;
    TFakePrintPrompts prints;
    QString folder;  // the window's last folder
    TWorksheetDialog dialog{window.state, printer, files, prints, folder};
    QTemporaryDir dir;

    explicit DialogFixture(std::int32_t columns = 24, std::int32_t rows = 18) : sized(Size(columns, rows)) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog)) qWarning("dialog not active");
    }
    bool Size(std::int32_t columns, std::int32_t rows) {
        window.state.Settings.W = columns;
        window.state.Settings.H = rows;
        window.state.ResizeGrids();
        return true;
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
    void boundsNoMazeCanMeetAreRefusedAtOnce_data();
    void boundsNoMazeCanMeetAreRefusedAtOnce();
    void theSearchRunsOffTheWindowAndCanBeStopped();
    void saveWritesTheBook();
    void saveSaysWhatItWroteAndRemembersTheFolder();
    void theSaveDialogAsksAboutTheFileItWillWrite();
    void cancelInTheProgressDialogLeavesNoFile();
    void printWithoutAPrinterSaysSo();
    void messagesLoadFromATextFile();
    void tabLeavesTheMessagesBox();
};

void WorksheetsTest::theMenuCommandOpensTheDialogOnTheWindowsMaze() {
    FormFixture fx;
    fx.state().Display.ShowLetters = true;
    fx.form.RepaintMaze();  // the window may repaint while the dialog is open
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
        QTRY_VERIFY(!dialog->PuzzlePreview->pixmap().isNull());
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
    QTRY_VERIFY(!d.PuzzlePreview->pixmap().isNull());
    const QImage onePerPage = Preview(d.PuzzlePreview);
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

    // A book whose search finds no maze says why as well: every path from corner to corner
    // of the easy 10 x 8 mazes has an odd length.
    d.Messages->clear();
    d.Difficulty->setCurrentIndex(1);
    d.MinLength->setValue(78);
    d.MaxLength->setValue(78);
    QTRY_VERIFY_WITH_TIMEOUT(d.Problem->text().contains(QStringLiteral("at least 78 cells")), 60000);
    QVERIFY(!d.SaveButton->isEnabled());
    d.MinLength->setValue(0);
    d.MaxLength->setValue(0);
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

void WorksheetsTest::boundsNoMazeCanMeetAreRefusedAtOnce_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("refused");  // empty: searched for
    const QString longest =
        QStringLiteral("No %1 maze has a solution path of %2 cells or more: the longest possible is %3.");
    const QString shortest =
        QStringLiteral("No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.");
    // Both sides even: one cell is always left out.
    QTest::newRow("even, above the longest") << 24 << 18 << 432 << 0 << longest.arg("24 x 18").arg(432).arg(431);
    QTest::newRow("even, the longest") << 24 << 18 << 431 << 0 << QString();
    QTest::newRow("odd, above the longest") << 25 << 18 << 451 << 0 << longest.arg("25 x 18").arg(451).arg(450);
    QTest::newRow("odd, every cell") << 25 << 18 << 450 << 0 << QString();
    QTest::newRow("below the shortest") << 24 << 18 << 0 << 40 << shortest.arg("24 x 18").arg(40).arg(41);
    QTest::newRow("the shortest") << 24 << 18 << 0 << 41 << QString();
    QTest::newRow("the largest maze") << 100 << 100 << 10000 << 0 << longest.arg("100 x 100").arg(10000).arg(9999);
}

// What no maze of the book's size can meet is refused without a search; a bound on the
// edge of what a maze can meet is searched for.
void WorksheetsTest::boundsNoMazeCanMeetAreRefusedAtOnce() {
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, refused);
    DialogFixture fx(columns, rows);
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.Searching());
    const int searches = d.SearchesStarted();
    d.MinLength->setValue(minimum);
    d.MaxLength->setValue(maximum);
    d.UpdatePreview();
    QCOMPARE(d.Problem->text(), refused);
    QCOMPARE(d.Searching(), refused.isEmpty());
    QCOMPARE(d.SearchesStarted(), searches + (refused.isEmpty() ? 1 : 0));
    QVERIFY(!d.SaveButton->isEnabled());
    QVERIFY(!d.PrintButton->isEnabled());
}

// The search for a 100 x 100 maze with a path of 9999 cells would try 100000 numbers: it
// runs beside the window, says so with a way to stop it, starts again only once for a
// number typed, and leaves the window's random source and maze number alone.
void WorksheetsTest::theSearchRunsOffTheWindowAndCanBeStopped() {
    FormFixture fx;
    fx.state().Settings.W = fx.state().Settings.H = 100;
    fx.state().ResizeGrids();
    fx.form.RepaintMaze();
    const auto random = fx.random.State();
    const auto maze = fx.state().MazeNumber;
    bool checked = false;
    WhenShown<TWorksheetDialog>([&](TWorksheetDialog& d) {
        QTRY_VERIFY(!d.Searching());
        const int searches = d.SearchesStarted();
        d.MinLength->setValue(9999);
        QTRY_COMPARE(d.PuzzlePreview->text(), QStringLiteral("searching..."));
        QVERIFY(d.Searching());
        QVERIFY(d.StopSearch->isVisible());
        QVERIFY(!d.SaveButton->isEnabled());
        const int paints = fx.form.paints;
        fx.view()->update();
        QTRY_VERIFY(fx.form.paints > paints);  // the window repaints meanwhile

        // A number typed digit by digit while the search runs: the search is stopped and
        // one new search begins once it has ended.
        d.MinLength->setFocus();
        d.MinLength->selectAll();
        QTest::keyClicks(d.MinLength, QStringLiteral("9998"));
        QCOMPARE(d.MinLength->value(), 9998);
        QTRY_COMPARE(d.SearchesStarted(), searches + 2);
        QTest::qWait(300);
        QCOMPARE(d.SearchesStarted(), searches + 2);
        QVERIFY(d.Searching());

        d.StopSearch->click();
        QTRY_VERIFY(!d.Searching());
        QCOMPARE(d.PuzzlePreview->text(), QStringLiteral("stopped"));
        QVERIFY(d.Problem->text().contains(QStringLiteral("stopped")));
        QVERIFY(!d.StopSearch->isVisible());
        QVERIFY(!d.SaveButton->isEnabled());
        checked = true;
        d.CloseButton->click();
    });
    fx.form.FileWorksheets->trigger();
    QVERIFY(checked);
    fx.form.RepaintMaze();
    QCOMPARE(fx.random.State(), random);
    QCOMPARE(fx.state().MazeNumber, maze);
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

// The dialog says what the save wrote; the file dialogs open in the folder used last,
// and at first in an absolute folder, not the working one.
void WorksheetsTest::saveSaysWhatItWroteAndRemembersTheFolder() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("week3")));
    const QString pdf = fx.File("week3/book.pdf");
    fx.files.saveName = pdf;
    QVERIFY(d.SavePdf());
    QCOMPARE(d.Saved->text(), QStringLiteral("Saved 1 page as \"%1\".").arg(QDir::toNativeSeparators(pdf)));
    QVERIFY(QFileInfo(fx.files.suggested.value(0)).isAbsolute());
    QCOMPARE(fx.folder, fx.File("week3"));

    fx.files.saveName.clear();
    d.SavePdf();
    QCOMPARE(fx.files.suggested.value(1), fx.File("week3/worksheets.pdf"));
    d.LoadMessagesFile();
    QCOMPARE(fx.files.openedIn, QStringList{fx.File("week3")});
    d.Count->setValue(2);
    QTRY_VERIFY(d.Saved->text().isEmpty());  // it spoke of the book before the change
}

// Qt's own save dialog: a name typed without ".pdf" is asked about as the file it will be,
// with ".pdf"; No keeps the dialog open.
void WorksheetsTest::theSaveDialogAsksAboutTheFileItWillWrite() {
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("book.pdf"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    TQtFilePrompts prompts;
    QStringList asked;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("book"));
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                asked << box.text();
                box.button(answer)->click();
            });
            static_cast<QDialog&>(dialog).accept();  // as the Save button does
            QCOMPARE(dialog.isVisible(), answer == QMessageBox::No);
        }
    });
    const QString chosen = prompts.AskSaveFileName(nullptr, QStringLiteral("Save Worksheets"),
                                                   dir.filePath(QStringLiteral("worksheets.pdf")),
                                                   QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    QCOMPARE(chosen, existing);
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].contains(QDir::toNativeSeparators(existing)), qPrintable(asked[0]));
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

// Printing through the print system is tested against a real one (tests/print).
void WorksheetsTest::printWithoutAPrinterSaysSo() {
    DialogFixture fx;
    fx.prints.installed = false;
    QVERIFY(!fx.dialog.PrintBook());
    QCOMPARE(fx.prints.dialogs, 0);
    QCOMPARE(fx.prints.messages.size(), 1);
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

// Tab moves on from the messages to the controls after them; nothing is typed into them.
void WorksheetsTest::tabLeavesTheMessagesBox() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Messages->setFocus();
    QTRY_VERIFY(d.Messages->hasFocus());
    QTest::keyClick(d.Messages, Qt::Key_Tab);
    QTRY_VERIFY(d.LoadMessages->hasFocus());
    QCOMPARE(d.Messages->toPlainText(), QString());
    QTest::keyClick(d.LoadMessages, Qt::Key_Backtab, Qt::ShiftModifier);
    QTRY_VERIFY(d.Messages->hasFocus());
}

QTEST_MAIN(WorksheetsTest)
#include "tst_worksheets.moc"
