// Zoom, the caption's zoom piece, panning by dragging and Recenter.
#include <QMenu>

#include "EngineExpectations.h"
#include "FormFixture.h"

class ViewTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithThePaintedCaption();
    void zoomStepsAndLimits();
    void zoomKeepsTheOffsets();
    void dragFollowsThePointer();
    void dragGoesOnOutsideTheWindow();
    void pressAndReleaseWithoutMoveRepaintsNothing();
    void rightButtonStartsNoDragAndEndsOne();
    void recenterKeepsTheZoom();
};

void ViewTest::startsWithThePaintedCaption() {
    FormFixture fx;
    QVERIFY(fx.form.paints > 0);
    QVERIFY(fx.state().Pass.SolutionLength > 0);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
    QCOMPARE(fx.view()->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(fx.view()->autoFillBackground());
}

void ViewTest::zoomStepsAndLimits() {
    FormFixture fx;
    CountingForm& f = fx.form;
    const QString one = fx.caption();
    int paints = f.paints;
    f.ZoomOutExecute();  // at 1: nothing
    QCOMPARE(f.paints, paints);
    QCOMPARE(fx.caption(), one);

    QTest::keyClick(&f, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 2);
    QCOMPARE(f.paints, paints + 1);
    QVERIFY(fx.caption().endsWith(QStringLiteral(" (Zoom: 2x)")));
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
    QTest::keyClick(&f, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(fx.caption(), one);

    for (int i = 1; i < 100; ++i) f.ZoomInExecute();
    QCOMPARE(fx.state().View.Zoom, 100);
    QVERIFY(fx.caption().endsWith(QStringLiteral(" (Zoom: 100x)")));
    const QString hundred = fx.caption();
    paints = f.paints;
    f.ZoomIn->trigger();
    QCOMPARE(fx.state().View.Zoom, 100);
    QCOMPARE(f.paints, paints);
    QCOMPARE(fx.caption(), hundred);
    f.ZoomOut->trigger();
    QCOMPARE(fx.state().View.Zoom, 99);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
}

void ViewTest::zoomKeepsTheOffsets() {
    FormFixture fx;
    fx.state().View.OffsetX = 50;
    fx.state().View.OffsetY = 30;
    fx.form.ZoomInExecute();
    fx.form.ZoomInExecute();
    QCOMPARE(fx.state().View.Zoom, 3);
    QCOMPARE(fx.state().View.OffsetX, 50);
    QCOMPARE(fx.state().View.OffsetY, 30);
}

// 10 right and 5 up in several steps, one of them repeating the last position.
void ViewTest::dragFollowsThePointer() {
    FormFixture fx;
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(200, 150));
    QVERIFY(fx.view()->Drag.Dragging);
    const int paints = fx.form.paints;
    const QList<QPoint> path = {{203, 149}, {203, 149}, {207, 146}, {210, 145}};
    for (const QPoint& p : path) QTest::mouseMove(fx.view(), p);
    QCOMPARE(fx.form.paints, paints + 3);
    QCOMPARE(fx.state().View.OffsetX, 10);
    QCOMPARE(fx.state().View.OffsetY, -5);
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(210, 145));
    QVERIFY(!fx.view()->Drag.Dragging);
    QTest::mouseMove(fx.view(), QPoint(260, 100));  // no drag any more
    QCOMPARE(fx.state().View.OffsetX, 10);
    QCOMPARE(fx.form.paints, paints + 3);
}

void ViewTest::dragGoesOnOutsideTheWindow() {
    FormFixture fx;
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(fx.view(), QPoint(-300, -40));
    QTest::mouseMove(fx.view(), QPoint(fx.view()->width() + 500, 30));
    QCOMPARE(fx.state().View.OffsetX, fx.view()->width() + 480);
    QCOMPARE(fx.state().View.OffsetY, 10);
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(fx.view()->width() + 500, 30));
    QVERIFY(!fx.view()->Drag.Dragging);
}

void ViewTest::pressAndReleaseWithoutMoveRepaintsNothing() {
    FormFixture fx;
    const int paints = fx.form.paints;
    QTest::mouseClick(fx.view(), Qt::LeftButton, {}, QPoint(40, 40));
    QTest::mouseDClick(fx.view(), Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 40));
    QVERIFY(fx.view()->Drag.Dragging);  // a double click starts a drag like any press
    QTest::mouseRelease(fx.view(), Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 40));
    QCOMPARE(fx.form.paints, paints);
    QCOMPARE(fx.state().View.OffsetX, 0);
    QCOMPARE(fx.state().View.OffsetY, 0);
    QVERIFY(!fx.view()->Drag.Dragging);
}

void ViewTest::rightButtonStartsNoDragAndEndsOne() {
    FormFixture fx;
    fx.form.FormMouseDown(Qt::RightButton, 10, 10);
    QVERIFY(!fx.view()->Drag.Dragging);
    fx.form.FormMouseMove(60, 60);
    QCOMPARE(fx.state().View.OffsetX, 0);

    fx.form.FormMouseDown(Qt::LeftButton, 10, 10);
    fx.form.FormMouseMove(15, 12);
    fx.form.FormMouseUp(Qt::RightButton, 15, 12);
    QVERIFY(!fx.view()->Drag.Dragging);
    fx.form.FormMouseMove(80, 80);
    QCOMPARE(fx.state().View.OffsetX, 5);
    QCOMPARE(fx.state().View.OffsetY, 2);

    // Through events: a right click during a left drag ends it before the popup opens.
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mousePress(fx.view(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(fx.view()->Drag.Dragging);
    QTest::mouseRelease(fx.view(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(!fx.view()->Drag.Dragging);
    QTRY_VERIFY(fx.form.PopupMenu->isVisible());
    fx.form.PopupMenu->close();
}

void ViewTest::recenterKeepsTheZoom() {
    FormFixture fx;
    fx.form.ZoomInExecute();
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(fx.view(), QPoint(140, 170));
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(140, 170));
    QCOMPARE(fx.state().View.OffsetX, 40);
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_F5);
    QCOMPARE(fx.form.paints, paints + 1);
    QCOMPARE(fx.state().View.OffsetX, 0);
    QCOMPARE(fx.state().View.OffsetY, 0);
    QCOMPARE(fx.state().View.Zoom, 2);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
