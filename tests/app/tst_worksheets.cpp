// "Worksheets...": the dialog on the window's maze, its live previews, saving with a
// cancellable progress dialog, and printing on the window's printer.
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QGroupBox>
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
#include <QThread>

#include "Difficulty.h"
#include "FormFixture.h"
#include "MazeChain.h"
#include "MazeStatistics.h"
#include "MessageGrowth.h"
#include "PossibleDifficulty.h"
#include "SheetBook.h"
#include "SheetPreview.h"
#include "WorksheetDialog.h"
#include "WorksheetOutput.h"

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
        if (!Activate(dialog)) qWarning("dialog not active");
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
    void theLanguageSetsTheBooksWordsButNotTypedOnes();
    void boundsNoMazeCanMeetAreRefusedAtOnce_data();
    void boundsNoMazeCanMeetAreRefusedAtOnce();
    void theDifficultyChoicesReachTheBook();
    void difficultiesNoMazeCanMeetAreRefusedAtOnce_data();
    void difficultiesNoMazeCanMeetAreRefusedAtOnce();
    void thePreviewsHonourTheDifficultyBounds();
    void theSearchRunsOffTheWindowAndCanBeStopped();
    void saveWritesTheBook();
    void savedBookIsGradedAndOrderedByDifficulty();
    void saveSaysWhatItWroteAndRemembersTheFolder();
    void theSaveDialogAsksAboutTheFileItWillWrite();
    void theBookIsMadeWhileTheInterfaceThreadIsBusy_data();
    void theBookIsMadeWhileTheInterfaceThreadIsBusy();
    void aBookThatCannotBeMadeSaysWhy();
    void cancelInTheProgressDialogWritesNothing_data();
    void cancelInTheProgressDialogWritesNothing();
    void printWithoutAPrinterSaysSo();
    void messagesLoadFromATextFile();
    void tabLeavesTheMessagesBox();
    void thePrintChoicesAreGroupedAndMakeTheBook();
    void pageNumbersForBooksOfMoreThanTwoPages();
    void theToolsPrintRulesRefuseTheSameBooks_data();
    void theToolsPrintRulesRefuseTheSameBooks();
    void thePreviewsShowTheTrimTheBleedAndTheGutter();
};

void WorksheetsTest::theMenuCommandOpensTheDialogOnTheWindowsMaze() {
    FormFixture fx;
    fx.state().Display.ShowLetters = true;
    fx.state().Display.LettersLanguage = pelorin::LetterLanguage::French;  // its books take the window's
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
        QCOMPARE(sheet.Display.LettersLanguage, pelorin::LetterLanguage::French);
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

    d.Answers->setCurrentIndex(d.Answers->findData(0));  // as many a page as stay clear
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
        // And its band of difficulties for the algorithm; the window's size none.
        const pelorin::DifficultyBand band =
            index == 0 ? pelorin::DifficultyBand()
                       : pelorin::DifficultyTable()[std::size_t(index - 1)].BandFor(fx.window.state.Settings.Algorithm);
        QVERIFY2(sheet.MinDifficulty == band.minimum && sheet.MaxDifficulty == band.maximum,
                 qPrintable(QStringLiteral("%1: %2 to %3").arg(c.item).arg(sheet.MinDifficulty).arg(sheet.MaxDifficulty)));
        QCOMPARE(d.MinDifficulty->value(), band.minimum);
        QCOMPARE(d.MaxDifficulty->value(), band.maximum);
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

// The bounds, the order and the labels' grade go into the book as chosen; at first the
// book has none of them.
void WorksheetsTest::theDifficultyChoicesReachTheBook() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    pelorin::Worksheet sheet;
    QString problem;
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    QVERIFY(!sheet.GradesMazes());
    QCOMPARE(sheet.Order, pelorin::SheetOrder::Chain);

    d.MinDifficulty->setValue(1.5);
    d.MaxDifficulty->setValue(6.2);
    d.EasierFirst->setChecked(true);
    d.ShowDifficulty->setChecked(true);
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    QCOMPARE(pelorin::DifficultyTenths(sheet.MinDifficulty), 15);
    QCOMPARE(pelorin::DifficultyTenths(sheet.MaxDifficulty), 62);
    QCOMPARE(sheet.Order, pelorin::SheetOrder::EasierFirst);
    QVERIFY(sheet.ShowDifficulty);
    // Typed, a difficulty keeps one decimal, as the book compares them.
    d.MinDifficulty->setFocus();
    d.MinDifficulty->selectAll();
    QTest::keyClicks(d.MinDifficulty, QStringLiteral("2.35"));
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    QCOMPARE(pelorin::DifficultyTenths(sheet.MinDifficulty), 23);
}

void WorksheetsTest::difficultiesNoMazeCanMeetAreRefusedAtOnce_data() {
    QTest::addColumn<int>("minimumLength");
    QTest::addColumn<bool>("grow");
    QTest::addColumn<bool>("fromEdge");  // `lowest` counts from the highest difficulty possible
    QTest::addColumn<int>("lowest");     // in tenths
    QTest::addColumn<int>("highest");    // in tenths
    QTest::addColumn<QString>("refused");  // empty: searched for
    const QString crossing = QStringLiteral("The lowest required difficulty is more than the highest.");
    const QString above = QStringLiteral("above");  // the highest possible named
    QTest::newRow("crossing") << 0 << false << false << 21 << 20 << crossing;
    QTest::newRow("one difficulty") << 0 << false << false << 20 << 20 << QString();
    QTest::newRow("above the highest possible") << 0 << false << true << 1 << 100 << above;
    QTest::newRow("the highest possible") << 0 << false << true << 0 << 100 << QString();
    QTest::newRow("above, with a minimum length") << 30 << false << true << 1 << 100 << above;
    QTest::newRow("the highest with a minimum length") << 30 << false << true << 0 << 100 << QString();
    QTest::newRow("above, grown for messages") << 0 << true << true << 1 << 100 << above;
    QTest::newRow("the highest grown") << 0 << true << true << 0 << 100 << QString();
}

// Bounds that cross, or a lowest difficulty above the highest any maze of the book's size
// (with its shortest path, grown as far as growing goes) can have, are refused without a
// search; a bound exactly on that edge is searched for.
void WorksheetsTest::difficultiesNoMazeCanMeetAreRefusedAtOnce() {
    QFETCH(int, minimumLength);
    QFETCH(bool, grow);
    QFETCH(bool, fromEdge);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(QString, refused);
    DialogFixture fx(8, 6);
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.Searching());
    const pelorin::MazeSettings& size = fx.window.state.Settings;
    const double ofSize = pelorin::HighestPossibleDifficulty(size, minimumLength);
    const double possible =
        grow ? std::max(ofSize, pelorin::HighestPossibleDifficulty(pelorin::LargestGrownSize(size), minimumLength))
             : ofSize;
    QVERIFY(pelorin::DifficultyTenths(possible) < 99);  // the edge lies within the range
    QVERIFY(!grow || possible > ofSize);                // growing reaches higher
    if (fromEdge) lowest += pelorin::DifficultyTenths(possible);
    if (grow) {
        d.Messages->setPlainText(QStringLiteral("HELLO"));
        d.Grow->setChecked(true);
    }
    d.MinLength->setValue(minimumLength);
    d.MaxDifficulty->setValue(highest / 10.0);
    d.MinDifficulty->setValue(lowest / 10.0);
    const int searches = d.SearchesStarted();
    d.UpdatePreview();
    if (refused == QLatin1String("above"))
        refused = QStringLiteral("No 8 x 6 maze%1%2 has a difficulty of %3 or more: the highest possible is %4.")
                      .arg(grow ? QStringLiteral(", grown as far as it goes,") : QString(),
                           minimumLength ? QStringLiteral(" with a solution path of at least %1 cells").arg(minimumLength)
                                         : QString(),
                           QString::fromStdString(pelorin::DifficultyText(lowest / 10.0)),
                           QString::fromStdString(pelorin::DifficultyText(possible)));
    QCOMPARE(d.Problem->text(), refused);
    QCOMPARE(d.Searching(), refused.isEmpty());
    QCOMPARE(d.SearchesStarted(), searches + (refused.isEmpty() ? 1 : 0));
    QVERIFY(!d.SaveButton->isEnabled());
}

// A lowest difficulty the window's maze misses: the first page previews the first maze
// along the chain that meets it, as a book without bounds from that maze on shows it.
void WorksheetsTest::thePreviewsHonourTheDifficultyBounds() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.PuzzlePreview->pixmap().isNull() && !d.Searching());
    const QImage unbounded = Preview(d.PuzzlePreview);
    const pelorin::PelorinState& window = fx.window.state;
    const double first = pelorin::DifficultyOf(pelorin::Generate(window.Settings, window.Display, window.MazeNumber));
    d.MinDifficulty->setValue((pelorin::DifficultyTenths(first) + 1) / 10.0);
    QTRY_VERIFY(!d.Searching() && d.SaveButton->isEnabled());

    pelorin::Worksheet sheet;
    QString problem;
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    const std::vector<pelorin::BookMaze> found = pelorin::FindBookMazes(sheet);
    QVERIFY(found.front().number != window.MazeNumber);
    QVERIFY(found.front().Difficulty() >= d.MinDifficulty->value());
    sheet.MinDifficulty = pelorin::LowestDifficulty;
    sheet.FirstMaze = found.front().number;
    pelorin::SheetBook book(sheet);
    const QImage expected = pelorin::PaintSheetPreview(book, 0, QSize(250, 354));  // the dialog's bounds
    QVERIFY(Preview(d.PuzzlePreview) != unbounded);
    QCOMPARE(Preview(d.PuzzlePreview), expected);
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
    d.Answers->setCurrentIndex(d.Answers->findData(0));
    d.Title->setText(QStringLiteral("Spelling Week 3"));
    fx.files.saveName = fx.File("book");  // the suffix is added
    QVERIFY(d.SavePdf());
    QCOMPARE(fx.files.messages, QStringList());
    const QString pdf = fx.File("book.pdf");
    QCOMPARE(PdfPages(pdf), 3);  // two of puzzles, and the six answers on one
    const QString text = Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY(text.contains(QStringLiteral("Spelling Week 3")));
    QVERIFY(text.contains(QStringLiteral("1 \u00b7 Maze #-1387813084")));
    QVERIFY(text.contains(QStringLiteral("6 \u00b7 Maze #")));

    fx.files.saveName.clear();  // a cancelled file dialog writes nothing
    QVERIFY(!d.SavePdf());
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("book.pdf")});
}

// The book saved with bounds on the difficulty, the easier mazes first and the grade in
// the labels: each label gives its maze's difficulty (as the engine grades that maze) with
// its stars, every one within the bounds, none harder than the next.
void WorksheetsTest::savedBookIsGradedAndOrderedByDifficulty() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Count->setValue(8);
    d.MinDifficulty->setValue(1.0);
    d.MaxDifficulty->setValue(4.0);
    d.EasierFirst->setChecked(true);
    d.ShowDifficulty->setChecked(true);
    fx.files.saveName = fx.File("graded.pdf");
    QVERIFY(d.SavePdf());
    QCOMPARE(fx.files.messages, QStringList());
    const QString text = Run(QStringLiteral("pdftotext"), {fx.File("graded.pdf"), QStringLiteral("-")});
    const QRegularExpression label(
        QStringLiteral("(\\d+) \u00b7 Maze #(-?\\d+) \u00b7 difficulty (\\d+\\.\\d) ([\u2605\u2606]{5})"));
    const pelorin::PelorinState& window = fx.window.state;
    QList<int> positions;
    double previous = 0;
    for (auto it = label.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        positions << m.captured(1).toInt();
        const double difficulty =
            pelorin::DifficultyOf(pelorin::Generate(window.Settings, window.Display, m.captured(2).toInt()));
        QCOMPARE(m.captured(3), QString::fromStdString(pelorin::DifficultyText(difficulty)));
        QCOMPARE(m.captured(4), QString::fromStdString(pelorin::DifficultyStarLine(difficulty)));
        QVERIFY2(difficulty >= 1.0 && difficulty <= 4.0, qPrintable(m.captured(0)));
        QVERIFY2(difficulty >= previous, qPrintable(m.captured(0)));
        previous = difficulty;
    }
    QCOMPARE(positions, QList<int>({1, 2, 3, 4, 5, 6, 7, 8}));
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
        SaveAnsweringNoThenYes(dialog, asked);
    });
    const QString chosen = prompts.AskSaveFileName(nullptr, QStringLiteral("Save Worksheets"),
                                                   dir.filePath(QStringLiteral("worksheets.pdf")),
                                                   QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    QCOMPARE(chosen, existing);
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked[0].contains(QDir::toNativeSeparators(existing)), qPrintable(asked[0]));
}

void WorksheetsTest::theBookIsMadeWhileTheInterfaceThreadIsBusy_data() {
    QTest::addColumn<bool>("easierFirst");
    QTest::newRow("in the chain's order") << false;
    QTest::newRow("graded first") << true;
}

// The interface thread handles its events while a book is saved, and the book is made on
// another thread: held in one of its own slots, the interface thread sees the book
// written. Made on the interface thread, the book would never be written while it waits.
void WorksheetsTest::theBookIsMadeWhileTheInterfaceThreadIsBusy() {
    QFETCH(bool, easierFirst);
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    // A maze a page: far more pages than the book's thread makes before the first event.
    d.Count->setValue(40);
    d.EasierFirst->setChecked(easierFirst);
    const QString pdf = fx.File("busy.pdf");
    fx.files.saveName = pdf;
    bool heldWhileSaving = false;
    bool writtenMeanwhile = false;
    QTimer::singleShot(0, &d, [&] {
        if (!d.findChild<QProgressDialog*>()) return;  // the save is over
        heldWhileSaving = true;
        // A bound only so that a book made here fails the test instead of hanging it.
        const QDeadlineTimer giveUp(std::chrono::minutes(1));
        while (!(writtenMeanwhile = QFileInfo::exists(pdf)) && !giveUp.hasExpired()) QThread::msleep(5);
    });
    QVERIFY(d.SavePdf());
    QVERIFY(heldWhileSaving);
    QVERIFY(writtenMeanwhile);
    QCOMPARE(fx.files.messages, QStringList());
    QCOMPARE(PdfPages(pdf), 40);
}

// A book that turns out not to be possible while it is made is told in the message box,
// and nothing is written.
void WorksheetsTest::aBookThatCannotBeMadeSaysWhy() {
    DialogFixture fx;
    pelorin::Worksheet sheet;
    sheet.Settings = fx.window.state.Settings;
    sheet.Count = 1;
    sheet.Messages = {{1, std::string(10000, 'A')}};  // far longer than the maze's path
    const QString pdf = fx.File("impossible.pdf");
    QVERIFY(!SaveWorksheets(&fx.dialog, sheet, pdf, fx.files));
    QCOMPARE(fx.files.messages.size(), 1);
    QVERIFY2(fx.files.messages[0].startsWith(QStringLiteral("The worksheets could not be made: ")),
             qPrintable(fx.files.messages[0]));
    QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void WorksheetsTest::cancelInTheProgressDialogWritesNothing_data() {
    QTest::addColumn<bool>("easierFirst");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("counting");  // what the progress dialog says when cancelled
    QTest::addColumn<QByteArray>("before");  // the file there before; empty: none
    QTest::newRow("while the pages are made") << false << 2000 << QStringLiteral("Saving worksheets...") << QByteArray();
    // A book ordered by difficulty grades every maze before its first page.
    QTest::newRow("while the mazes are graded")
        << true << 10000 << QStringLiteral("Grading the mazes by difficulty...") << QByteArray();
    QTest::newRow("over an earlier book") << false << 2000 << QStringLiteral("Saving worksheets...")
                                          << QByteArray("%PDF-1.4 an earlier book\n");
}

void WorksheetsTest::cancelInTheProgressDialogWritesNothing() {
    QFETCH(bool, easierFirst);
    QFETCH(int, count);
    QFETCH(QString, counting);
    QFETCH(QByteArray, before);
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    d.Count->setValue(count);
    d.EasierFirst->setChecked(easierFirst);
    QFile file(fx.File("long.pdf"));
    if (!before.isEmpty()) {
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(before), before.size());
        file.close();
    }
    fx.files.saveName = file.fileName();
    bool cancelled = false;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* progress = d.findChild<QProgressDialog*>();
        if (!progress || !progress->isVisible() || progress->value() < 3 || progress->labelText() != counting) return;
        watch.stop();
        progress->findChild<QPushButton*>()->click();
        cancelled = true;
    });
    watch.start();
    QVERIFY(!d.SavePdf());
    QVERIFY(cancelled);
    QCOMPARE(fx.files.messages, QStringList());  // a cancel is no failure
    if (before.isEmpty()) {
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    } else {
        QCOMPARE(QDir(fx.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("long.pdf")});
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);  // byte for byte
    }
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

// English at first (the window's language); a language's own answers title follows the
// language, a typed one stays.
void WorksheetsTest::theLanguageSetsTheBooksWordsButNotTypedOnes() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QCOMPARE(d.Language->currentData().toString(), QStringLiteral("en"));
    QCOMPARE(d.Language->count(), int(pelorin::BookLanguageTable().size()));
    QCOMPARE(d.AnswersTitle->text(), QStringLiteral("Answers"));
    d.Language->setCurrentIndex(d.Language->findData(QStringLiteral("de")));
    QCOMPARE(d.AnswersTitle->text(), QString::fromUtf8("Lösungen"));
    pelorin::Worksheet sheet;
    QString problem;
    QVERIFY(d.MakeSheet(sheet, problem));
    QCOMPARE(sheet.Language, std::string("de"));
    QCOMPARE(sheet.AnswersTitle, std::string("Lösungen"));
    d.AnswersTitle->setText(QStringLiteral("Key"));
    d.Language->setCurrentIndex(d.Language->findData(QStringLiteral("pt_BR")));
    QCOMPARE(d.AnswersTitle->text(), QStringLiteral("Key"));
    QVERIFY(d.MakeSheet(sheet, problem));
    QCOMPARE(sheet.Language, std::string("pt_BR"));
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

// The group box a control is in: its title.
QString GroupOf(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget())
        if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
    return QString();
}

void WorksheetsTest::thePrintChoicesAreGroupedAndMakeTheBook() {
    DialogFixture fx(5, 8);  // large print on a 6 x 9 in page beside its marks
    TWorksheetDialog& d = fx.dialog;
    for (QWidget* page : std::initializer_list<QWidget*>{d.PerPage, d.Paper, d.Margin, d.Title, d.PageNumbers, d.EvenPages})
        QCOMPARE(GroupOf(page), QStringLiteral("Pages"));
    for (QWidget* answers : std::initializer_list<QWidget*>{d.Answers, d.AnswersTitle})
        QCOMPARE(GroupOf(answers), QStringLiteral("Answers"));
    for (QWidget* print : std::initializer_list<QWidget*>{d.Bleed, d.Gutter, d.PrintSize})
        QCOMPARE(GroupOf(print), QStringLiteral("Print"));

    d.Paper->setCurrentIndex(d.Paper->findData(QStringLiteral("6x9")));
    d.Margin->setValue(10);
    d.PageNumbers->setValue(3);
    d.EvenPages->setChecked(true);
    d.Answers->setCurrentIndex(d.Answers->findData(12));
    d.AnswersTitle->setText(QStringLiteral("Key"));
    d.Bleed->setChecked(true);
    d.Gutter->setCurrentIndex(d.Gutter->findData(-1));
    d.PrintSize->setCurrentIndex(2);
    pelorin::Worksheet sheet;
    QString problem;
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    QCOMPARE(sheet.Paper, std::string("6x9"));
    QVERIFY(sheet.PageSize.empty());
    QVERIFY(sheet.PageNumbers && sheet.FirstPage == 3 && sheet.EvenPages);
    QVERIFY(sheet.Answers && sheet.AnswersPerPage == 12 && sheet.AnswersTitle == "Key");
    QVERIFY(sheet.Bleed && sheet.GutterAuto && sheet.GutterMm == 0);
    QVERIFY(sheet.LargePrint && !sheet.Marks);

    // Any size typed where the paper is chosen; a gutter in millimetres; marks alone.
    d.Paper->setEditText(QStringLiteral("150x200mm"));
    d.Gutter->setCurrentIndex(d.Gutter->findData(12));
    d.PrintSize->setCurrentIndex(1);
    d.PageNumbers->setValue(0);
    d.Answers->setCurrentIndex(0);
    QVERIFY2(d.MakeSheet(sheet, problem), qPrintable(problem));
    QCOMPARE(sheet.PageSize, std::string("150x200mm"));
    QVERIFY(!sheet.GutterAuto && sheet.GutterMm == 12);
    QVERIFY(sheet.Marks && !sheet.LargePrint);
    QVERIFY(!sheet.PageNumbers && !sheet.Answers);
}

// A book of more than two pages gets page numbers, until they are set by hand.
void WorksheetsTest::pageNumbersForBooksOfMoreThanTwoPages() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.Searching());
    QCOMPARE(d.PageNumbers->value(), 0);
    d.Count->setValue(2);
    d.UpdatePreview();
    QCOMPARE(d.PageNumbers->value(), 0);
    d.Answers->setCurrentIndex(d.Answers->findData(1));  // 2 + 2 pages
    d.UpdatePreview();
    QCOMPARE(d.PageNumbers->value(), 1);
    d.Answers->setCurrentIndex(0);
    d.UpdatePreview();
    QCOMPARE(d.PageNumbers->value(), 0);
    d.Count->setValue(3);
    d.UpdatePreview();
    QCOMPARE(d.PageNumbers->value(), 1);
    d.PageNumbers->setValue(7);  // by hand
    d.Count->setValue(1);
    d.UpdatePreview();
    QCOMPARE(d.PageNumbers->value(), 7);
}

void WorksheetsTest::theToolsPrintRulesRefuseTheSameBooks_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("gutter");
    QTest::addColumn<bool>("bleed");
    QTest::addColumn<int>("printSize");
    QTest::addColumn<QString>("refused");  // the start of the problem; empty: made
    QTest::newRow("gutter, margin 7") << "A4" << 7 << -1 << false << 0 << QString();
    QTest::newRow("gutter, margin 6") << "A4" << 6 << -1 << false << 0
                                      << "Margins of 6 mm are less than the safe margin of 0.25 in that a book with a "
                                         "gutter keeps: give at least 7 mm.";
    QTest::newRow("bleed, margin 9") << "A4" << 9 << 0 << true << 0
                                     << "Margins of 9 mm are less than the safe margin of 0.375 in";
    QTest::newRow("large print of 24 x 18") << "A4" << 12 << 0 << false << 2
                                            << "Large print needs cells of at least 10 mm, and a maze of 24 x 18";
    QTest::newRow("a size without a unit") << "6x9" << 12 << 0 << false << 0 << "Paper: give the width and the height";
    QTest::newRow("a size in inches") << "6x9in" << 12 << 0 << false << 0 << QString();
}

void WorksheetsTest::theToolsPrintRulesRefuseTheSameBooks() {
    QFETCH(QString, paper);
    QFETCH(int, margin);
    QFETCH(int, gutter);
    QFETCH(bool, bleed);
    QFETCH(int, printSize);
    QFETCH(QString, refused);
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.Searching());  // the first preview's
    d.Paper->setEditText(paper);
    d.Margin->setValue(margin);
    d.Gutter->setCurrentIndex(d.Gutter->findData(gutter));
    d.Bleed->setChecked(bleed);
    d.PrintSize->setCurrentIndex(printSize);
    d.UpdatePreview();
    if (refused.isEmpty()) {
        QVERIFY2(d.Problem->text().isEmpty(), qPrintable(d.Problem->text()));
        QTRY_VERIFY(d.SaveButton->isEnabled());
    } else {
        QVERIFY2(d.Problem->text().startsWith(refused), qPrintable(d.Problem->text()));
        QVERIFY(!d.SaveButton->isEnabled());
        QVERIFY(!d.Searching());
    }
}

int PixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    return count;
}

void WorksheetsTest::thePreviewsShowTheTrimTheBleedAndTheGutter() {
    DialogFixture fx;
    TWorksheetDialog& d = fx.dialog;
    QTRY_VERIFY(!d.PuzzlePreview->pixmap().isNull());
    const QImage plain = Preview(d.PuzzlePreview);
    for (const QRgb guide : {pelorin::kTrimGuide, pelorin::kBleedShade, pelorin::kGutterGuide})
        QCOMPARE(PixelsOf(plain, guide), 0);
    d.Paper->setCurrentIndex(d.Paper->findData(QStringLiteral("6x9")));
    d.Margin->setValue(10);
    d.Bleed->setChecked(true);
    d.Gutter->setCurrentIndex(d.Gutter->findData(20));
    d.Answers->setCurrentIndex(d.Answers->findData(1));
    d.Count->setValue(2);
    QTRY_VERIFY(!d.AnswerPreview->pixmap().isNull() && Preview(d.PuzzlePreview).size() != plain.size());
    QTRY_VERIFY(!d.Searching());
    const QImage puzzle = Preview(d.PuzzlePreview), answer = Preview(d.AnswerPreview);
    for (const QImage& page : {puzzle, answer}) {
        QVERIFY(PixelsOf(page, pelorin::kTrimGuide) > 100);
        QVERIFY(PixelsOf(page, pelorin::kBleedShade) > 100);
        QVERIFY(PixelsOf(page, pelorin::kGutterGuide) > 50);
    }
    // The first page is a right-hand one, bound and bled as such: its gutter on the left
    // and its bleed on the right (the top and bottom bleeds run the whole width, so the
    // sides are read halfway down); the first answer page (page 3) too.
    const auto is = [](const QImage& image, int x, QRgb colour) {
        return (image.pixel(x, image.height() / 2) & 0xFFFFFF) == (colour & 0xFFFFFF);
    };
    for (const QImage& page : {puzzle, answer}) {
        QVERIFY(is(page, page.width() - 1, pelorin::kBleedShade));
        QVERIFY(!is(page, 0, pelorin::kBleedShade));
        int gutterAt = -1;  // a dashed line: any row of it
        for (int x = 0; x < page.width() && gutterAt < 0; ++x)
            for (int y = 0; y < page.height() && gutterAt < 0; ++y)
                if ((page.pixel(x, y) & 0xFFFFFF) == (pelorin::kGutterGuide & 0xFFFFFF)) gutterAt = x;
        QVERIFY(gutterAt > 0 && gutterAt < page.width() / 4);
    }

    // The page numbers of a book of more than two pages are on the previews too.
    d.PageNumbers->setValue(0);
    QTRY_VERIFY(!d.Searching() && d.SaveButton->isEnabled());
    const QImage unnumbered = Preview(d.PuzzlePreview);
    d.PageNumbers->setValue(1);
    QTRY_VERIFY(!d.Searching() && d.SaveButton->isEnabled());
    const QImage numbered = Preview(d.PuzzlePreview);
    QVERIFY(unnumbered != numbered);
    const QRect bottomRight(numbered.width() * 3 / 4, numbered.height() * 9 / 10, numbered.width() / 4,
                            numbered.height() / 10);
    QVERIFY(numbered.copy(bottomRight) != unnumbered.copy(bottomRight));
}

QTEST_MAIN(WorksheetsTest)
#include "tst_worksheets.moc"
