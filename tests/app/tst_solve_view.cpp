// "Solve Maze" on the screen: the marker and trail in the client area and never on paper,
// and the view following the marker at high zooms.
#include <QImage>
#include <QPainter>
#include <functional>

#include "PrintCommands.h"
#include "SolveFixture.h"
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

}  // namespace

class SolveViewTest : public QObject {
    Q_OBJECT
private slots:
    void markerAndTrailAreOnTheScreen();
    void printedPageHasNoTrail();
    void viewFollowsTheMarker_data();
    void viewFollowsTheMarker();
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
    QVERIFY(IsTrailColour(solving, fx.CellCentre(0, 1)));                              // the marker
    QVERIFY(IsTrailColour(solving, (fx.CellCentre(0, 0) + fx.CellCentre(0, 1)) / 2));  // the trail's line
    // The marker in the cell it reached, beside the trail's line, and none where it started.
    const pelorin::CellGeometry g = fx.Geometry();
    const QPoint besideTheLine(g.CW / 5, 0);
    QVERIFY(IsTrailColour(solving, fx.CellCentre(0, 1) + besideTheLine));
    QVERIFY(!IsTrailColour(solving, fx.CellCentre(0, 0) + besideTheLine));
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
    QTest::newRow("zoom 20: the marker fits, the view moves just enough") << 20 << true;
    QTest::newRow("zoom 100: the marker is larger than the view, centred") << 100 << false;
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
                                 Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Left, Qt::Key_Left};
    int pans = 0;
    for (Qt::Key key : keys) {
        const pelorin::ViewState was = fx.state().View;
        fx.Key(key);
        const pelorin::ViewState now = fx.state().View;
        const pelorin::Box64 m = pelorin::MarkerBox(fx.Geometry(), fx.Walk().Marker());
        const QString where = QStringLiteral("marker at %1 within %2x%3").arg(m.left).arg(w).arg(h);
        if (fits) {
            QVERIFY2(m.left >= 0 && m.right <= w && m.top >= 0 && m.bottom <= h, qPrintable(where));
            // A pan brings the marker just to the edge it came through.
            if (now.OffsetX != was.OffsetX) QVERIFY2(m.left == 0 || m.right == w, qPrintable(where));
            if (now.OffsetY != was.OffsetY) QVERIFY2(m.top == 0 || m.bottom == h, qPrintable(where));
        } else {
            QVERIFY2(qAbs((m.left + m.right) / 2 - w / 2) <= 1, qPrintable(where));
            QVERIFY2(qAbs((m.top + m.bottom) / 2 - h / 2) <= 1, qPrintable(where));
        }
        pans += now.OffsetX != was.OffsetX || now.OffsetY != was.OffsetY;
    }
    QCOMPARE(fx.Walk().Moves(), 8);
    QVERIFY(pans >= 4);
    QCOMPARE(fx.state().View.Zoom, zoom);
}

QTEST_MAIN(SolveViewTest)
#include "tst_solve_view.moc"
