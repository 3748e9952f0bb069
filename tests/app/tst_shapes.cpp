// Mazes of every shape in the window: the play mode walks each out by its own keys and by
// clicks, the status strip and the maze view's report name the shape's directions, and
// the Maze Shape dialog shows each shape's settings, previews without touching the
// program's random source, takes the shape on OK and nothing on Cancel.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <cmath>

#include "FormFixture.h"
#include "GridCache.h"
#include "ShapeDialog.h"
#include "ShapeSettingsFor.h"
#include "SolveStrip.h"

namespace {

// The keys a player presses for each direction, by the direction's name on each shape.
const QMap<QString, Qt::Key>& KeysOf(pelorin::ShapeKind kind) {
    static const QMap<QString, Qt::Key> square = {
        {"east", Qt::Key_Right}, {"west", Qt::Key_Left}, {"south", Qt::Key_Down}, {"north", Qt::Key_Up}};
    static const QMap<QString, Qt::Key> hexagon = {{"north", Qt::Key_W},      {"north-east", Qt::Key_E},
                                                   {"south-east", Qt::Key_D}, {"south", Qt::Key_S},
                                                   {"south-west", Qt::Key_A}, {"north-west", Qt::Key_Q}};
    static const QMap<QString, Qt::Key> triangle = {
        {"left", Qt::Key_Left}, {"right", Qt::Key_Right}, {"up", Qt::Key_Up}, {"down", Qt::Key_Down}};
    static const QMap<QString, Qt::Key> ring = {{"out", Qt::Key_Up},
                                                {"in", Qt::Key_Down},
                                                {"clockwise", Qt::Key_Right},
                                                {"counter-clockwise", Qt::Key_Left}};
    switch (kind) {
        case pelorin::ShapeKind::Hexagon: return hexagon;
        case pelorin::ShapeKind::Triangle: return triangle;
        case pelorin::ShapeKind::Circle: return ring;
        default: return square;
    }
}

QString NameOf(const pelorin::CellGrid& grid, std::uint8_t direction) {
    return QString::fromLatin1(grid.directionNames[direction]);
}

struct ShapeFixture : FormFixture {
    explicit ShapeFixture(const pelorin::MazeSettings& settings, bool realDialogs = false) : FormFixture(realDialogs) {
        state().ApplySettings(settings);
        state().MazeNumber = 815;
        form.RepaintMaze();
    }
    const pelorin::CellGrid& Grid() { return *state().Pass.Grid; }
    const pelorin::GridWalk& Walk() { return form.Solve().CellWalk(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(view(), key, modifiers); }
    // Where the window draws a cell's centre.
    QPoint CentreOf(std::int32_t cell) {
        const pelorin::GridPoint c = Grid().centre[std::size_t(cell)];
        const double zoom = state().View.Zoom;
        return {int(std::lround(zoom * c.x)) + state().View.OffsetX, int(std::lround(zoom * c.y)) + state().View.OffsetY};
    }
    void Click(std::int32_t cell) { QTest::mouseClick(view(), Qt::LeftButton, {}, CentreOf(cell)); }
};

using Shapes = QList<std::pair<QString, pelorin::MazeSettings>>;

Shapes EveryShape() {
    using pelorin::ShapeKind;
    return {{"mask", shape_test::MaskWithHole(9, 7)},
            {"circle", shape_test::Circle(4)},
            {"hexagon", shape_test::Polygon(ShapeKind::Hexagon, 3)},
            {"hexagon in a rectangle", shape_test::Polygon(ShapeKind::Hexagon, 5, 4)},
            {"triangle", shape_test::Polygon(ShapeKind::Triangle, 4)},
            {"triangle in a rectangle", shape_test::Polygon(ShapeKind::Triangle, 6, 3)}};
}

}  // namespace

Q_DECLARE_METATYPE(pelorin::MazeSettings)

class ShapesTest : public QObject {
    Q_OBJECT
private slots:
    void keysWalkEveryShapeOut_data();
    void keysWalkEveryShapeOut();
    void clicksMoveToNeighboursOnly();
    void hintAndReportUseTheGridsDirections();
    void rectangleStripShowsNoShapeKeys();
    void dialogShowsTheSettingsOfEachShape();
    void previewLeavesTheProgramsRandomSourceAlone();
    void okTakesTheShapeAndCancelNothing();
    void maskSourceWithoutCellsIsRefused();
};

void ShapesTest::keysWalkEveryShapeOut_data() {
    QTest::addColumn<pelorin::MazeSettings>("settings");
    for (const auto& [name, settings] : EveryShape()) QTest::newRow(qPrintable(name)) << settings;
}

// Along the solution path, one key a cell, the marker goes out by the shape's own keys.
void ShapesTest::keysWalkEveryShapeOut() {
    QFETCH(pelorin::MazeSettings, settings);
    ShapeFixture fx(settings);
    QTest::keyClick(&fx.form, Qt::Key_F2);
    QVERIFY(fx.form.Solve().OnGrid());
    const pelorin::CellGrid& grid = fx.Grid();
    const std::vector<std::int32_t> path = fx.state().Pass.PathCells;
    QVERIFY(path.size() >= 2);
    QCOMPARE(fx.Walk().Marker(), path.front());
    const QMap<QString, Qt::Key>& keys = KeysOf(grid.shape);
    for (std::size_t i = 1; i < path.size(); ++i) {
        const QString name = NameOf(grid, grid.LinkBetween(path[i - 1], path[i])->direction);
        QVERIFY2(keys.contains(name), qPrintable(name));
        fx.Key(keys[name]);
        QCOMPARE(fx.Walk().Marker(), path[i]);
    }
    std::int64_t moves = std::int64_t(path.size()) - 1;
    if (grid.exitWall >= 0) {
        QVERIFY(!fx.form.Solve().Solved());
        fx.Key(keys[NameOf(grid, grid.exitDirection)]);
        ++moves;
    }
    QVERIFY(fx.form.Solve().Solved());
    QCOMPARE(fx.form.Solve().Moves(), moves);
    QCOMPARE(fx.form.SolveStrip()->Moves->text(), QStringLiteral("Moves: %1").arg(moves));
    QCOMPARE(fx.prompts.messages.size(), 1);  // the solved message
    // The strip names each direction with its key.
    for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
        const QString pair = QKeySequence(it.value()).toString(QKeySequence::NativeText) + QLatin1Char(' ') + it.key();
        QVERIFY2(fx.form.SolveStrip()->Keys->text().contains(pair), qPrintable(pair));
    }
    QVERIFY(fx.form.SolveStrip()->Keys->isVisibleTo(fx.form.SolveStrip()));
}

// A click on a neighbour across an open wall moves there; on any other cell nothing moves.
void ShapesTest::clicksMoveToNeighboursOnly() {
    ShapeFixture fx(shape_test::Polygon(pelorin::ShapeKind::Hexagon, 4));
    QTest::keyClick(&fx.form, Qt::Key_F2);
    const std::vector<std::int32_t> path = fx.state().Pass.PathCells;
    QVERIFY(path.size() >= 3);
    fx.Click(path[2]);  // two cells on
    QCOMPARE(fx.Walk().Marker(), path[0]);
    fx.Click(path[1]);
    QCOMPARE(fx.Walk().Marker(), path[1]);
    fx.Click(path[1]);  // its own cell
    QCOMPARE(fx.Walk().Moves(), 1);
    fx.Click(path[0]);  // back: the trail is cut
    QCOMPARE(fx.Walk().Trail(), std::vector<std::int32_t>{path[0]});
    QVERIFY(fx.Walk().WasLeftBehind(path[1]));
    // Ctrl with a key runs: at least the one step the key takes.
    const pelorin::CellGrid& grid = fx.Grid();
    fx.Key(KeysOf(grid.shape)[NameOf(grid, grid.LinkBetween(path[0], path[1])->direction)], Qt::ControlModifier);
    QVERIFY(fx.Walk().IsOnTrail(path[1]));
    QVERIFY(fx.Walk().Moves() >= 3);
}

// The hint shows the next cell on the way; the view's report words the marker's cell and
// its open sides with the grid's direction names, the entrance named.
void ShapesTest::hintAndReportUseTheGridsDirections() {
    ShapeFixture fx(shape_test::Circle(3));
    QVERIFY(fx.form.MazeDescription().startsWith(QStringLiteral("Circle maze, ")));
    QTest::keyClick(&fx.form, Qt::Key_F2);
    const std::vector<std::int32_t> path = fx.state().Pass.PathCells;
    QVERIFY(fx.form.MazeDescription().contains(QStringLiteral("out (the entrance)")));
    QVERIFY(fx.form.MazeDescription().startsWith(QStringLiteral("Ring 3, cell 1; open: ")));
    fx.Key(Qt::Key_H);
    QVERIFY(fx.form.GridHintShown());
    QCOMPARE(fx.form.GridHintShown()->cell, path[1]);
    QCOMPARE(fx.form.Solve().Hints(), 1);
    QTRY_VERIFY(!fx.form.GridHintShown());
    // Escape stops solving; a rectangle walks again on its own walk.
    fx.Key(Qt::Key_Escape);
    QVERIFY(!fx.form.Solve().IsOn());
}

void ShapesTest::rectangleStripShowsNoShapeKeys() {
    FormFixture fx;
    QTest::keyClick(&fx.form, Qt::Key_F2);
    QVERIFY(!fx.form.Solve().OnGrid());
    QVERIFY(fx.form.SolveStrip()->Keys->isHidden());
    QVERIFY(fx.form.MazeDescription().startsWith(QStringLiteral("Row 1, column 1")));
}

// Each row of the shape's settings shows exactly for the shapes (and outlines) it belongs to,
// and is enabled only with the algorithms it goes with.
void ShapesTest::dialogShowsTheSettingsOfEachShape() {
    FormFixture fx;
    TShapeDialog dialog(fx.state(), fx.filePrompts, &fx.form);
    dialog.show();
    const auto shown = [&] {
        QStringList rows;
        for (QLabel* label : dialog.SettingLabels)
            if (label->isVisible()) rows << label->text();
        if (dialog.OutlineBox->isVisible()) rows << dialog.OutlineBox->title();
        if (dialog.MaskBox->isVisible()) rows << dialog.MaskBox->title();
        return rows.join(QLatin1Char('|'));
    };
    const auto choose = [&](const QString& shape) {
        const int item = dialog.ShapeList->findText(shape);
        QVERIFY2(item >= 0, qPrintable(shape));
        dialog.ShapeList->setCurrentIndex(item);
    };
    QCOMPARE(dialog.ShapeList->currentText(), QStringLiteral("Rectangle"));
    QCOMPARE(shown(), QStringLiteral("&Loops|Growing Tree Mi&x"));  // every shape takes these
    // The growing tree's mix is offered, greyed, until that algorithm is chosen.
    QVERIFY(!dialog.SettingSliders.last()->isEnabled() && dialog.SettingSliders[2]->isEnabled());
    choose(QStringLiteral("Circle"));
    QCOMPARE(shown(), QStringLiteral("R&ings|&Loops|Growing Tree Mi&x"));
    choose(QStringLiteral("Hexagon"));
    QCOMPARE(shown(), QStringLiteral("Cells along a &Side|&Loops|Growing Tree Mi&x|O&utline"));
    dialog.OutlineButtons[int(pelorin::ShapeOutline::Rectangle)]->click();
    QCOMPARE(shown(), QStringLiteral("&Loops|Growing Tree Mi&x|O&utline"));
    choose(QStringLiteral("Triangle"));
    QCOMPARE(shown(), QStringLiteral("&Loops|Growing Tree Mi&x|O&utline"));
    choose(QStringLiteral("Mask"));
    QCOMPARE(shown(), QStringLiteral("&Loops|Growing Tree Mi&x|&Mask Source"));
    // Only the chosen source's field is open.
    QVERIFY(dialog.MaskOutlineList->isEnabled() && !dialog.MaskText->isEnabled() && !dialog.MaskFile->isEnabled());
    dialog.SourceButtons[int(pelorin::MaskSourceKind::Picture)]->click();
    QVERIFY(!dialog.MaskOutlineList->isEnabled() && dialog.MaskFile->isEnabled() && dialog.BrowseButton->isEnabled());
    fx.filePrompts.openName = QStringLiteral("/somewhere/heart.png");
    dialog.BrowseButton->click();
    QCOMPARE(dialog.MaskFile->text(), QStringLiteral("/somewhere/heart.png"));
}

// The preview grows its mazes from a source of its own, on a thread of its own.
void ShapesTest::previewLeavesTheProgramsRandomSourceAlone() {
    FormFixture fx;
    const std::uint32_t before = fx.random.State();
    const std::int32_t number = fx.state().MazeNumber;
    TShapeDialog dialog(fx.state(), fx.filePrompts, &fx.form);
    QSignalSpy painted(&dialog.PreviewPainter(), &TShapePreview::Finished);
    dialog.ShapeList->setCurrentIndex(dialog.ShapeList->findText(QStringLiteral("Circle")));
    dialog.SettingSliders[0]->setValue(7);
    QTRY_VERIFY(!dialog.PreviewPainter().Running() && painted.size() >= 1);
    const QImage preview = painted.last().at(0).value<ShapePreviewResult>().picture;
    QVERIFY(!preview.isNull());
    QVERIFY(preview.width() <= 320 && preview.height() <= 320);
    // A circle: the picture's corners are paper, its middle row crosses walls.
    QCOMPARE(preview.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(dialog.Preview->pixmap().size(), preview.size());
    QCOMPARE(fx.random.State(), before);
    QCOMPARE(fx.state().MazeNumber, number);
}

void ShapesTest::okTakesTheShapeAndCancelNothing() {
    FormFixture fx(true);
    const pelorin::MazeSettings before = fx.state().Settings;
    WhenShown<TShapeDialog>([](TShapeDialog& dialog) {
        dialog.ShapeList->setCurrentIndex(dialog.ShapeList->findText(QStringLiteral("Circle")));
        dialog.CancelBtn->click();
    });
    QTest::keyClick(&fx.form, Qt::Key_F8, Qt::ShiftModifier);
    QVERIFY(fx.state().Settings == before);

    const std::int32_t number = fx.state().MazeNumber;
    WhenShown<TShapeDialog>([](TShapeDialog& dialog) {
        dialog.ShapeList->setCurrentIndex(dialog.ShapeList->findText(QStringLiteral("Circle")));
        dialog.SettingSliders[0]->setValue(5);
        dialog.OKBtn->click();
    });
    fx.form.OptShape->trigger();
    QCOMPARE(fx.state().Settings.Shape.Kind, pelorin::ShapeKind::Circle);
    QCOMPARE(fx.state().Settings.Shape.Rings, 5);
    QCOMPARE(fx.state().MazeNumber, number);
    QCOMPARE(fx.state().Pass.Grid->shape, pelorin::ShapeKind::Circle);
    QVERIFY(fx.caption().endsWith(QStringLiteral(" (Circle)")));
    // The menus carry it right after the options.
    const QList<QAction*> options = fx.form.OptionsMainMenu->actions();
    QCOMPARE(options.value(options.indexOf(fx.form.Options) + 1), fx.form.OptShape);
    const QList<QAction*> popup = fx.form.PopupMenu->actions();
    QCOMPARE(popup.value(popup.indexOf(fx.form.Options) + 1), fx.form.OptShape);
}

// A mask that keeps no cell: the dialog says why and OK is off; nothing changes.
void ShapesTest::maskSourceWithoutCellsIsRefused() {
    FormFixture fx;
    TShapeDialog dialog(fx.state(), fx.filePrompts, &fx.form);
    dialog.ShapeList->setCurrentIndex(dialog.ShapeList->findText(QStringLiteral("Mask")));
    dialog.SourceButtons[int(pelorin::MaskSourceKind::Text)]->click();
    dialog.MaskText->setText(QStringLiteral("   "));
    QVERIFY(!dialog.OKBtn->isEnabled());
    QVERIFY(!dialog.Problem->isHidden());
    QVERIFY(!dialog.Problem->text().isEmpty());
    QVERIFY(!dialog.Problem->text().contains(QLatin1Char('\n')));
    dialog.MaskText->setText(QStringLiteral("HI"));
    QTRY_VERIFY(dialog.OKBtn->isEnabled());
    QVERIFY(dialog.Chosen().Shape.Mask);
}

QTEST_MAIN(ShapesTest)
#include "tst_shapes.moc"
