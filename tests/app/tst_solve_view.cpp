// "Solve Maze" on the screen: the marker, trail and hints in the client area under the
// letters and never on paper, the view following the marker, panning while solving, and the
// strip.
#include <QImage>
#include <QPainter>
#include <QWheelEvent>
#include <functional>

#include "PrintCommands.h"
#include "SolveFixture.h"
#include "SolveStrip.h"
#include "TrailOverlay.h"

namespace {

QImage Shot(QWidget* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); }

int Count(const QImage& image, const std::function<bool(QColor)>& which) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += which(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

// Pixels whose blue stands out: the trail's colour and its tint over white or black.
int Bluish(const QImage& image) {
    return Count(image, [](QColor c) { return c.blue() > c.red() + 8 && c.blue() > c.green() + 8; });
}

bool IsTrailColour(const QImage& image, QPoint at) { return image.pixelColor(at) == pelorin::TrailColour(); }

// A box given by its edges, in the client area's pixels.
struct Edges {
    std::int64_t left, top, right, bottom;
};

// The marker's cell and, in the direction of the last step, the two cells beyond it that
// the picture holds.
Edges KeptAhead(SolveFixture& fx) {
    const pelorin::CellGeometry g = fx.Geometry();
    const pelorin::WalkCell at = fx.Walk().Marker();
    const pelorin::ViewState& v = fx.state().View;
    const std::int64_t pictureRight = v.OffsetX + std::int64_t(v.Zoom) * fx.state().Settings.PictureWidthUnits();
    const std::int64_t pictureBottom = v.OffsetY + std::int64_t(v.Zoom) * fx.state().Settings.PictureHeightUnits();
    Edges e{g.X(at.X), g.Y(at.Y), g.X(at.X) + g.CW, g.Y(at.Y) + g.CH};
    switch (fx.Walk().Heading()) {
        case pelorin::East: e.right = std::max(e.right, std::min(e.right + 2 * g.CW, pictureRight)); break;
        case pelorin::West: e.left = std::min(e.left, std::max(e.left - 2 * g.CW, std::int64_t(v.OffsetX))); break;
        case pelorin::South: e.bottom = std::max(e.bottom, std::min(e.bottom + 2 * g.CH, pictureBottom)); break;
        case pelorin::North: e.top = std::min(e.top, std::max(e.top - 2 * g.CH, std::int64_t(v.OffsetY))); break;
        default: break;
    }
    return e;
}

bool MarkerInView(SolveFixture& fx) {
    const pelorin::Box64 m = pelorin::MarkerBox(fx.Geometry(), fx.Walk().Marker());
    return m.left >= 0 && m.top >= 0 && m.right <= fx.view()->width() && m.bottom <= fx.view()->height();
}

void Wheel(QWidget* widget, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(at, widget->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

}  // namespace

class SolveViewTest : public QObject {
    Q_OBJECT
private slots:
    void markerAndTrailAreOnTheScreen();
    void trailLiesUnderTheLetters();
    void hintShowsOnTheScreen();
    void printedPageHasNoTrail();
    void viewFollowsTheMarker_data();
    void viewFollowsTheMarker();
    void zoomAndFitKeepTheMarkerInView();
    void pageKeysAndWheelPanWhileSolving();
    void lettersStandNextToTheMoves();
};

void SolveViewTest::markerAndTrailAreOnTheScreen() {
    SolveFixture fx;
    fx.form.OptShowLettersExecute();
    fx.form.OptShowSolutionExecute();
    const QImage before = Shot(fx.view());
    QCOMPARE(Bluish(before), 0);

    fx.TurnOn();
    fx.Key(Qt::Key_Right);
    fx.Key(Qt::Key_Left);
    fx.Key(Qt::Key_Down);
    const QImage solving = Shot(fx.view());
    // The marker in the cell it reached, beside its letter, and none where it started; the
    // trail's line between the two cells.
    const pelorin::CellGeometry g = fx.Geometry();
    const QPoint besideTheLetter(g.CW / 4, 0);
    QVERIFY(IsTrailColour(solving, fx.CellCentre(0, 1) + besideTheLetter));
    QVERIFY(!IsTrailColour(solving, fx.CellCentre(0, 0) + besideTheLetter));
    QVERIFY(IsTrailColour(solving, (fx.CellCentre(0, 0) + fx.CellCentre(0, 1)) / 2));
    // The cell left behind is tinted a quarter cell in from its corner, away from its
    // walls, its letter and the solution line.
    const QColor tint = solving.pixelColor(g.X(1) + g.CW / 4, g.Y(0) + g.CH / 4);
    QVERIFY2(tint.blue() == 255 && tint.red() == tint.green() && tint.red() > 128 && tint.red() < 255,
             qPrintable(tint.name()));
    QCOMPARE(solving.pixelColor(g.X(3) + g.CW / 4, g.Y(0) + g.CH / 4), QColor(Qt::white));  // never visited

    fx.form.OptSolveMazeExecute();
    QTRY_COMPARE(fx.view()->size(), before.size());
    QCOMPARE(Shot(fx.view()), before);
}

// Every pixel of a letter stays black over the marker, the trail and the cells left behind.
void SolveViewTest::trailLiesUnderTheLetters() {
    SolveFixture fx;
    fx.form.ZoomInExecute();
    fx.form.ZoomInExecute();  // letters of 36 pixels
    const QImage walls = Shot(fx.view());
    fx.form.OptShowLettersExecute();
    const QImage letters = Shot(fx.view());
    fx.TurnOn();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up}) fx.Key(key);
    QCOMPARE(fx.LeftBehind(), QStringLiteral("2,1"));
    const QImage solving = Shot(fx.view());
    QCOMPARE(fx.state().View.OffsetX, 0);
    const QColor black(Qt::black);
    int ink = 0, covered = 0;
    for (int y = 0; y < solving.height(); ++y)
        for (int x = 0; x < solving.width(); ++x)
            if (letters.pixelColor(x, y) == black && walls.pixelColor(x, y) != black) {
                ++ink;
                covered += solving.pixelColor(x, y) != black;
            }
    QVERIFY(ink > 1000);
    QCOMPARE(covered, 0);
    QVERIFY(Bluish(solving) > 1000);  // the walk is there all the same
}

// A hint tints the cell it points to for a moment.
void SolveViewTest::hintShowsOnTheScreen() {
    SolveFixture fx;
    fx.TurnOn();
    const pelorin::CellGeometry g = fx.Geometry();
    const QPoint corner(g.X(1) + g.CW / 4, g.Y(0) + g.CH / 4);
    QCOMPARE(Shot(fx.view()).pixelColor(corner), QColor(Qt::white));
    fx.Key(Qt::Key_H);
    const QColor hint = Shot(fx.view()).pixelColor(corner);
    QVERIFY2(hint.red() == 255 && hint.green() > hint.blue() + 60 && hint.blue() < 200, qPrintable(hint.name()));
    QTRY_COMPARE(Shot(fx.view()).pixelColor(corner), QColor(Qt::white));
}

void SolveViewTest::printedPageHasNoTrail() {
    SolveFixture fx;
    fx.TurnOn();
    QTest::keyClick(fx.view(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(fx.view(), Qt::Key_Down);
    QCOMPARE(fx.Walk().Moves(), 3);

    QImage page(QSize(1000, 800), QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        DrawMazePage(painter, fx.state(), page.size());
    }
    QVERIFY(Count(page, [](QColor c) { return c == QColor(Qt::black); }) > 1000);  // the walls are there
    QCOMPARE(Bluish(page), 0);
    QCOMPARE(fx.Walk().Moves(), 3);  // and the walk is kept
}

void SolveViewTest::viewFollowsTheMarker_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<bool>("fits");
    QTest::newRow("zoom 5: three cells fit, the view moves just enough") << 5 << true;
    QTest::newRow("zoom 20: three cells are more than the view, the marker centred") << 20 << false;
}

void SolveViewTest::viewFollowsTheMarker() {
    QFETCH(int, zoom);
    QFETCH(bool, fits);
    SolveFixture fx;
    fx.TurnOn();
    for (int z = 1; z < zoom; ++z) fx.form.ZoomInExecute();
    QApplication::processEvents();  // the strip's layout settles first
    const int w = fx.view()->width(), h = fx.view()->height();

    const QList<Qt::Key> keys = {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right,
                                 Qt::Key_Down,  Qt::Key_Right, Qt::Key_Down, Qt::Key_Left,
                                 Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Left, Qt::Key_Backspace};
    int pans = 0;
    for (Qt::Key key : keys) {
        const pelorin::ViewState was = fx.state().View;
        fx.Key(key);
        const pelorin::ViewState now = fx.state().View;
        const pelorin::Box64 m = pelorin::MarkerBox(fx.Geometry(), fx.Walk().Marker());
        const Edges ahead = KeptAhead(fx);
        const bool across = fx.Walk().Heading() == pelorin::East || fx.Walk().Heading() == pelorin::West;
        const QString where = QStringLiteral("marker at %1,%2, kept %3..%4 x %5..%6 within %7x%8")
                                  .arg(m.left).arg(m.top).arg(ahead.left).arg(ahead.right).arg(ahead.top)
                                  .arg(ahead.bottom).arg(w).arg(h);
        if (fits) {
            QVERIFY2(ahead.left >= 0 && ahead.right <= w && ahead.top >= 0 && ahead.bottom <= h, qPrintable(where));
            // A pan brings the cells ahead just to the edge they came through.
            if (now.OffsetX != was.OffsetX) QVERIFY2(ahead.left == 0 || ahead.right == w, qPrintable(where));
            if (now.OffsetY != was.OffsetY) QVERIFY2(ahead.top == 0 || ahead.bottom == h, qPrintable(where));
        } else if (across) {
            QVERIFY2(qAbs((m.left + m.right) / 2 - w / 2) <= 1, qPrintable(where));
            QVERIFY2(m.top >= 0 && m.bottom <= h, qPrintable(where));
        } else {
            QVERIFY2(qAbs((m.top + m.bottom) / 2 - h / 2) <= 1, qPrintable(where));
            QVERIFY2(m.left >= 0 && m.right <= w, qPrintable(where));
        }
        pans += now.OffsetX != was.OffsetX || now.OffsetY != was.OffsetY;
    }
    QCOMPARE(fx.Walk().Moves(), keys.size());
    QVERIFY(pans >= 4);
    QCOMPARE(fx.state().View.Zoom, zoom);
}

// Zoom In and Out, Ctrl with the wheel and Fit to Window keep the marker in view.
void SolveViewTest::zoomAndFitKeepTheMarkerInView() {
    SolveFixture fx;
    fx.TurnOn();
    QTest::keyClick(fx.view(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(fx.view(), Qt::Key_Down, Qt::ControlModifier);  // far from the corner
    QCOMPARE(fx.Marker(), QStringLiteral("4,3"));
    for (int z = 1; z < 30; ++z) {
        QTest::keyClick(&fx.form, Qt::Key_Equal, Qt::ControlModifier);
        QVERIFY2(MarkerInView(fx), qPrintable(QStringLiteral("zoom %1").arg(fx.state().View.Zoom)));
    }
    QTest::keyClick(&fx.form, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(MarkerInView(fx));
    for (int turn = 0; turn < 12; ++turn) {
        Wheel(fx.view(), QPoint(0, 120), Qt::ControlModifier);
        QVERIFY2(MarkerInView(fx), qPrintable(QStringLiteral("zoom %1").arg(fx.state().View.Zoom)));
    }
    QVERIFY(fx.state().View.Zoom > 12);
    while (fx.state().View.Zoom > 1) {
        QTest::keyClick(&fx.form, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY2(MarkerInView(fx), qPrintable(QStringLiteral("zoom %1").arg(fx.state().View.Zoom)));
    }
}

void SolveViewTest::pageKeysAndWheelPanWhileSolving() {
    SolveFixture fx;
    fx.TurnOn();
    const pelorin::ViewState start = fx.state().View;
    fx.Key(Qt::Key_PageDown);
    QCOMPARE(fx.state().View.OffsetY, start.OffsetY - fx.view()->height());
    fx.Key(Qt::Key_PageUp);
    QCOMPARE(fx.state().View.OffsetY, start.OffsetY);
    Wheel(fx.view(), QPoint(0, -120));
    QVERIFY(fx.state().View.OffsetY < start.OffsetY);
    Wheel(fx.view(), QPoint(0, -120), Qt::ShiftModifier);
    QVERIFY(fx.state().View.OffsetX < start.OffsetX);
    QCOMPARE(fx.Walk().Moves(), 0);  // panning moves no marker
}

// The letters stand right after the moves, not at the far end of the strip.
void SolveViewTest::lettersStandNextToTheMoves() {
    SolveFixture fx;
    fx.form.OptShowLettersExecute();
    fx.TurnOn();
    fx.Key(Qt::Key_Right);
    TSolveStrip* strip = fx.form.SolveStrip();
    QTRY_VERIFY(strip->Letters->isVisible() && strip->Letters->width() > 300);
    const QImage letters = strip->Letters->grab().toImage();
    int firstInk = letters.width();
    for (int x = 0; x < letters.width() && firstInk == letters.width(); ++x)
        for (int y = 0; y < letters.height(); ++y)
            if (qGray(letters.pixel(x, y)) < 128) {
                firstInk = x;
                break;
            }
    QVERIFY2(firstInk < 20, qPrintable(QStringLiteral("the text begins %1 pixels in").arg(firstInk)));
    QVERIFY(strip->Letters->x() < strip->Moves->geometry().right() + 30);
    QVERIFY(strip->Time->x() > strip->Letters->x());
}

QTEST_MAIN(SolveViewTest)
#include "tst_solve_view.moc"
