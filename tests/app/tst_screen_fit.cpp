// The dialogs on small screens: each dialog added beside the options dialog fits the
// screen it opens on, frame and buttons included, and the options dialog keeps its own
// size as far as the screen allows. Run on a 1280 x 720 screen at 100% and on a
// 1920 x 1080 screen at 200% (QT_SCALE_FACTOR=2: 960 x 540 for the program), set by
// the offscreen platform's screen configuration; PELORIN_TEST_SCREEN names the size the
// program should see.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "FormFixture.h"
#include "PelorinOptions.h"
#include "StatisticsWindow.h"
#include "WorksheetDialog.h"

namespace {

QRect Available(const QWidget& window) { return window.screen()->availableGeometry(); }

// The scroll area of `window` that `widget` is in, if any.
QScrollArea* ScrollAreaOf(const QWidget* widget, const QWidget& window) {
    for (QWidget* w = widget->parentWidget(); w && w != &window; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w)) return area;
    return nullptr;
}

// Why the window or one of its visible buttons is not wholly on its screen; empty when
// they all are. A button in a scroll area is first scrolled into its view, which must then
// show the whole of it.
QString OffScreen(const QWidget& window) {
    const QRect screen = Available(window);
    if (!screen.contains(window.frameGeometry()))
        return QStringLiteral("%1 at %2,%3 %4 x %5 is not within the screen's %6 x %7")
            .arg(window.windowTitle())
            .arg(window.frameGeometry().x())
            .arg(window.frameGeometry().y())
            .arg(window.frameGeometry().width())
            .arg(window.frameGeometry().height())
            .arg(screen.width())
            .arg(screen.height());
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->window() != &window) continue;
        if (QScrollArea* area = ScrollAreaOf(button, window)) {
            area->ensureWidgetVisible(button, 0, 0);
            const QRect inView(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
            if (!area->viewport()->rect().contains(inView))
                return QStringLiteral("\"%1\" cannot be scrolled into view").arg(button->text());
        }
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!screen.contains(onScreen)) return QStringLiteral("\"%1\" is off screen").arg(button->text());
    }
    return {};
}

}  // namespace

class ScreenFitTest : public QObject {
    Q_OBJECT
private slots:
    void theScreenIsTheOneConfigured();
    void worksheetsDialog();
    void exportDialog();
    void statisticsWindow();
    void worksheetsSaveDialog();
    void optionsDialogKeepsItsSizeWithinTheScreen();
};

void ScreenFitTest::theScreenIsTheOneConfigured() {
    const QString expected = qEnvironmentVariable("PELORIN_TEST_SCREEN");
    QVERIFY2(!expected.isEmpty(), "PELORIN_TEST_SCREEN names the screen the program should see");
    const QSize size = QGuiApplication::primaryScreen()->geometry().size();
    QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), expected);
}

void ScreenFitTest::worksheetsDialog() {
    FormFixture fx;
    bool checked = false;
    WhenShown<TWorksheetDialog>([&](TWorksheetDialog& dialog) {
        QTRY_VERIFY(!dialog.PuzzlePreview->pixmap().isNull());
        const QString off = OffScreen(dialog);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        QVERIFY(dialog.CloseButton->isVisible());
        checked = true;
        dialog.CloseButton->click();
    });
    fx.form.FileWorksheets->trigger();
    QVERIFY(checked);
}

void ScreenFitTest::exportDialog() {
    FormFixture fx(true);
    bool checked = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        const QString off = OffScreen(dialog);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        checked = true;
        dialog.reject();
    });
    fx.form.FileExport->trigger();
    QVERIFY(checked);
}

void ScreenFitTest::statisticsWindow() {
    FormFixture fx;
    fx.form.OptStatistics->trigger();
    TStatisticsWindow* window = fx.form.StatisticsWindow();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->Figures->topLevelItemCount() > 0);
    const QString off = OffScreen(*window);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

void ScreenFitTest::worksheetsSaveDialog() {
    QTemporaryDir dir;
    TQtFilePrompts prompts;
    bool checked = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        const QString off = OffScreen(dialog);
        QVERIFY2(off.isEmpty(), qPrintable(off));
        checked = true;
        dialog.reject();
    });
    prompts.AskSaveFileName(nullptr, QStringLiteral("Save Worksheets"), dir.filePath(QStringLiteral("book.pdf")),
                            QStringLiteral("PDF files (*.pdf)"), QStringLiteral("pdf"));
    QVERIFY(checked);
}

// 565 x 520 (or what its font needs) on the screen with room for it, and on any screen no
// larger than it.
void ScreenFitTest::optionsDialogKeepsItsSizeWithinTheScreen() {
    TPelorinOpts dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (qEnvironmentVariable("PELORIN_TEST_SCREEN") == QLatin1String("1280x720")) {
        QCOMPARE(dialog.size(), QSize(565, 520).expandedTo(dialog.sizeHint()));
        QCOMPARE(dialog.pos(), QPoint(192, 107));
    }
    const QString off = OffScreen(dialog);
    QVERIFY2(off.isEmpty(), qPrintable(off));
}

QTEST_MAIN(ScreenFitTest)
#include "tst_screen_fit.moc"
