// "Maze Statistics...": the window beside the main one shows the measures of the maze
// shown, as the engine takes them, follows each new maze and shape while it is open (and
// no pan or zoom of the same maze), and takes no draws, so the next maze number stays.
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>

#include "Difficulty.h"
#include "FormFixture.h"
#include "MazeStatistics.h"
#include "ShapeSettingsFor.h"
#include "StatisticsWindow.h"

Q_DECLARE_METATYPE(pelorin::MazeSettings)

namespace {

// Opens the window with its shortcut and waits for the measures of the maze shown.
TStatisticsWindow& OpenStatistics(FormFixture& fx) {
    QTest::keyClick(&fx.form, Qt::Key_I, Qt::ControlModifier);
    TStatisticsWindow* window = fx.form.StatisticsWindow();
    if (!window) qFatal("Ctrl+I opened no statistics window");
    return *window;
}

// The engine's own measures of the window's maze, grown again from its number.
pelorin::MazeStatistics EngineStatistics(FormFixture& fx) {
    return pelorin::StatisticsOf(pelorin::Generate(fx.state().Settings, fx.state().Display, fx.state().MazeNumber));
}

QString Heading(std::int32_t maze) { return QStringLiteral("Maze #%1").arg(maze); }

// Whether the window shows `expected` for `maze`: the heading, every label and value in the
// engine's order, the difficulty with its star line, and the dead ends by depth (one row a
// depth up to twelve, at most twelve ranges beyond) adding up to the count.
QString Mismatch(const TStatisticsWindow& window, std::int32_t maze, const pelorin::MazeStatistics& expected) {
    if (window.Heading->text() != Heading(maze)) return QStringLiteral("heading: ") + window.Heading->text();
    const std::vector<pelorin::StatisticText> texts = pelorin::StatisticTexts(expected);
    if (window.Figures->topLevelItemCount() != int(texts.size())) return QStringLiteral("rows");
    for (int i = 0; i < int(texts.size()); ++i) {
        const QTreeWidgetItem* row = window.Figures->topLevelItem(i);
        if (row->text(0) != QString::fromLatin1(texts[std::size_t(i)].label) ||
            row->text(1) != QString::fromStdString(texts[std::size_t(i)].value))
            return QStringLiteral("%1: %2").arg(row->text(0), row->text(1));
    }
    const QString difficulty = QStringLiteral("Difficulty %1 of 10   %2")
                                   .arg(QString::fromStdString(pelorin::DifficultyText(expected.difficulty)),
                                        QString::fromStdString(pelorin::DifficultyStarLine(expected.difficulty)));
    if (window.Difficulty->text() != difficulty) return window.Difficulty->text();
    // The rows cover depth 1 to the deepest without a gap, each with its dead ends.
    const int deepest = int(expected.deadEndDepths.size());
    const int rows = window.Depths->topLevelItemCount();
    if (rows > 12 || (deepest <= 12 && rows != deepest)) return QStringLiteral("%1 depth rows").arg(rows);
    int from = 1;
    std::int64_t counted = 0;
    for (int i = 0; i < rows; ++i) {
        const QTreeWidgetItem* row = window.Depths->topLevelItem(i);
        const QStringList range = row->text(0).split(QChar(0x2013));
        const int to = range.constLast().toInt();
        if (range.constFirst().toInt() != from || to < from || to > deepest) return QStringLiteral("depths ") + row->text(0);
        std::int64_t count = 0;
        for (int depth = from; depth <= to; ++depth) count += expected.deadEndDepths[std::size_t(depth - 1)];
        if (row->text(1) != QString::number(count)) return QStringLiteral("depth %1: %2").arg(row->text(0), row->text(1));
        counted += count;
        from = to + 1;
    }
    if (from != deepest + 1) return QStringLiteral("depths end at %1").arg(from - 1);
    if (counted != expected.deadEnds) return QStringLiteral("%1 dead ends by depth").arg(counted);
    return {};
}

}  // namespace

class StatisticsTest : public QObject {
    Q_OBJECT
private slots:
    void theMenusAndTheShortcutOpenIt();
    void showsTheMeasuresOfTheMazeShown_data();
    void showsTheMeasuresOfTheMazeShown();
    void followsNewMazesAndShapesButNotPans();
    void takesNoDrawsSoTheNextMazeStays();
};

// After the shape's item in both menus; Ctrl+I opens it, a second time brings it forward.
void StatisticsTest::theMenusAndTheShortcutOpenIt() {
    FormFixture fx;
    for (QMenu* menu : {fx.form.OptionsMainMenu, fx.form.PopupMenu}) {
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.value(items.indexOf(fx.form.OptShape) + 1), fx.form.OptStatistics);
    }
    QVERIFY(!fx.form.StatisticsWindow());
    TStatisticsWindow& window = OpenStatistics(fx);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isModal());
    QCOMPARE(window.windowTitle(), QStringLiteral("Maze Statistics"));
    fx.form.OptStatistics->trigger();
    QCOMPARE(fx.form.StatisticsWindow(), &window);  // the same window, not a second
    window.CloseButton->click();
    QVERIFY(!window.isVisible());
}

void StatisticsTest::showsTheMeasuresOfTheMazeShown_data() {
    QTest::addColumn<pelorin::MazeSettings>("settings");
    QTest::newRow("rectangle") << pelorin::DefaultSettings();
    pelorin::MazeSettings largest = pelorin::DefaultSettings();
    largest.W = largest.H = 100;  // dead ends deeper than twelve, counted in ranges
    QTest::newRow("100 x 100") << largest;
    pelorin::MazeSettings loops = shape_test::Circle(8);
    loops.Shape.Loops = 40;  // the walk cost is solved
    QTest::newRow("circle with loops") << loops;
    QTest::newRow("hexagon") << shape_test::Polygon(pelorin::ShapeKind::Hexagon, 6);
    QTest::newRow("mask") << shape_test::MaskWithHole(9, 9);
}

void StatisticsTest::showsTheMeasuresOfTheMazeShown() {
    QFETCH(pelorin::MazeSettings, settings);
    FormFixture fx;
    fx.state().ApplySettings(settings);
    fx.form.RepaintMaze();
    const pelorin::MazeStatistics expected = EngineStatistics(fx);
    QCOMPARE(expected.loops, settings.Shape.Loops > 0);
    TStatisticsWindow& window = OpenStatistics(fx);
    QTRY_COMPARE(window.Heading->text(), Heading(fx.state().MazeNumber));
    QCOMPARE(Mismatch(window, fx.state().MazeNumber, expected), QString());
}

// A new maze and a new shape are measured while the window is open; a pan, a zoom and a
// change of what the picture shows are the same maze and start no measure; while it is
// closed nothing is measured, and opening it again measures the maze shown then.
void StatisticsTest::followsNewMazesAndShapesButNotPans() {
    FormFixture fx;
    TStatisticsWindow& window = OpenStatistics(fx);
    QTRY_COMPARE(window.Heading->text(), Heading(fx.state().MazeNumber));
    QCOMPARE(window.MeasuresStarted(), 1);

    fx.form.FileNewExecute();
    QTRY_COMPARE(window.Heading->text(), Heading(fx.state().MazeNumber));
    QCOMPARE(Mismatch(window, fx.state().MazeNumber, EngineStatistics(fx)), QString());
    QCOMPARE(window.MeasuresStarted(), 2);

    QTest::keyClick(fx.view(), Qt::Key_Right);  // a pan
    fx.form.ZoomInExecute();
    fx.form.OptShowLettersExecute();
    const int paints = fx.form.paints;
    fx.form.RepaintMaze();
    QVERIFY(fx.form.paints > paints);
    QCOMPARE(window.MeasuresStarted(), 2);

    fx.state().ApplySettings(shape_test::Circle(6));
    fx.form.RepaintMaze();
    QTRY_VERIFY(!window.Measuring() && window.MeasuresStarted() == 3);
    QCOMPARE(Mismatch(window, fx.state().MazeNumber, EngineStatistics(fx)), QString());
    QCOMPARE(window.Figures->topLevelItem(0)->text(1), QString::number(fx.state().Pass.Grid->CellCount()));

    window.CloseButton->click();
    fx.form.FileNewExecute();
    QCOMPARE(window.MeasuresStarted(), 3);
    fx.form.OptStatistics->trigger();
    QTRY_COMPARE(window.Heading->text(), Heading(fx.state().MazeNumber));
    QCOMPARE(Mismatch(window, fx.state().MazeNumber, EngineStatistics(fx)), QString());
}

// The window measures what the pass left: the program's random source stays where the pass
// left it, so "Generate New Maze" takes the number the engine says comes next.
void StatisticsTest::takesNoDrawsSoTheNextMazeStays() {
    FormFixture fx;
    const std::int32_t next =
        pelorin::Generate(fx.state().Settings, fx.state().Display, fx.state().MazeNumber).NextMazeNumber();
    const auto random = fx.random.State();
    TStatisticsWindow& window = OpenStatistics(fx);
    QTRY_COMPARE(window.Heading->text(), Heading(fx.state().MazeNumber));
    fx.form.RepaintMaze();
    QTRY_VERIFY(!window.Measuring());
    QCOMPARE(fx.random.State(), random);
    fx.form.FileNewExecute();
    QCOMPARE(fx.state().MazeNumber, next);
}

QTEST_MAIN(StatisticsTest)
#include "tst_statistics.moc"
