// Zoom, the caption's zoom piece, panning by dragging, the wheel and the keys, Recenter,
// Fit to Window and the hint shown while the picture is out of view.
#include <QLabel>
#include <QMenu>
#include <QWheelEvent>

#include <climits>
#include <cmath>

#include "EngineExpectations.h"
#include "FormFixture.h"

namespace {

// Sends one wheel event straight to the widget. The pixel delta is left null, so only the angle
// counts, 120 to a notch. sendEvent returns after the event is handled, and callers can check the
// view at once.
void Wheel(QWidget* widget, QPoint at, QPoint angleDelta, Qt::KeyboardModifiers modifiers) {
    QWheelEvent event(QPointF(at), QPointF(widget->mapToGlobal(at)), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The default maze's picture at zoom 1: 24 x 18 cells of 36 with borders of 23.
constexpr int kPictureWidth = 910, kPictureHeight = 694, kCell = 36;

}  // namespace

// Every test builds its own FormFixture, so view, drag and caption start afresh. Paints are
// compared with a count taken just before the action, which shows both a missing repaint and a
// superfluous one.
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
    void wheelPans_data();
    void wheelPans();
    void wheelPansAtMostAPage();
    void ctrlWheelZoomsAboutThePointer_data();
    void ctrlWheelZoomsAboutThePointer();
    void zoomKeysKeepTheOffsetsTheWheelDoesNot();
    void keysPan_data();
    void keysPan();
    void fitToWindow_data();
    void fitToWindow();
    void hintShowsExactlyWhenThePictureIsOutside_data();
    void hintShowsExactlyWhenThePictureIsOutside();
    void hintFollowsTheCommands();
};

void ViewTest::startsWithThePaintedCaption() {
    FormFixture fx;
    // The fixture hands over a form that has already painted. The later tests need this, as a
    // first paint arriving late would upset their counts.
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
    // The base for the counts below; it is taken again before the check at the upper limit.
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
    // Back at zoom 1 the caption has to lose its zoom piece altogether, not show 1x.
    QCOMPARE(fx.caption(), one);

    // From zoom 1, 99 steps reach exactly 100, the largest zoom.
    for (int i = 1; i < 100; ++i) f.ZoomInExecute();
    QCOMPARE(fx.state().View.Zoom, 100);
    QVERIFY(fx.caption().endsWith(QStringLiteral(" (Zoom: 100x)")));
    const QString hundred = fx.caption();
    paints = f.paints;
    // At the limit the action must leave zoom, paint count and caption alone, as ZoomOutExecute
    // did at 1.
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
    // The offsets are the client point of the picture's top left corner. Zooming by command keeps
    // that point and lets the picture grow to the right and down.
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
    // Four moves but three repaints, since the second repeats the first position. The offsets end
    // at the last point less the pressed one: 210 - 200 = 10 and 145 - 150 = -5.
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
    // The pointer ends 500 past the right edge after a press at 20, so the offset is the width
    // plus 480. The detour to (-300, -40) leaves no trace, and nothing holds the offsets to the
    // window.
    QCOMPARE(fx.state().View.OffsetX, fx.view()->width() + 480);
    QCOMPARE(fx.state().View.OffsetY, 10);
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(fx.view()->width() + 500, 30));
    QVERIFY(!fx.view()->Drag.Dragging);
}

void ViewTest::pressAndReleaseWithoutMoveRepaintsNothing() {
    FormFixture fx;
    const int paints = fx.form.paints;
    QTest::mouseClick(fx.view(), Qt::LeftButton, {}, QPoint(40, 40));
    // The double click is sent without a release, so the drag it starts is still on and has to be
    // ended by hand below.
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
    // The handlers are called directly here, to test their rules apart from how the widget
    // delivers its events.
    fx.form.FormMouseDown(Qt::RightButton, 10, 10);
    QVERIFY(!fx.view()->Drag.Dragging);
    fx.form.FormMouseMove(60, 60);
    QCOMPARE(fx.state().View.OffsetX, 0);

    fx.form.FormMouseDown(Qt::LeftButton, 10, 10);
    fx.form.FormMouseMove(15, 12);
    // The release of any button ends the drag, even with the left one still down: the offsets keep
    // the 5 and 2 of the move to (15, 12), and the later move to (80, 80) adds nothing.
    fx.form.FormMouseUp(Qt::RightButton, 15, 12);
    QVERIFY(!fx.view()->Drag.Dragging);
    fx.form.FormMouseMove(80, 80);
    QCOMPARE(fx.state().View.OffsetX, 5);
    QCOMPARE(fx.state().View.OffsetY, 2);

    // Through events: a right click during a left drag ends it before the popup opens.
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mousePress(fx.view(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    // The right press alone leaves the drag going; it is the release that ends it.
    QVERIFY(fx.view()->Drag.Dragging);
    QTest::mouseRelease(fx.view(), Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(!fx.view()->Drag.Dragging);
    // Waited for, because the menu may open only once the event loop runs.
    QTRY_VERIFY(fx.form.PopupMenu->isVisible());
    // An open popup would outlast the test body and take the input, so it is closed before the
    // form goes.
    fx.form.PopupMenu->close();
}

void ViewTest::recenterKeepsTheZoom() {
    FormFixture fx;
    fx.form.ZoomInExecute();
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(fx.view(), QPoint(140, 170));
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(140, 170));
    // A drag counts in client pixels whatever the zoom: 40 pixels at zoom 2 are an offset of 40,
    // not 20.
    QCOMPARE(fx.state().View.OffsetX, 40);
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_F5);
    QCOMPARE(fx.form.paints, paints + 1);
    QCOMPARE(fx.state().View.OffsetX, 0);
    QCOMPARE(fx.state().View.OffsetY, 0);
    // Only the offsets go back to 0; the zoom stays at 2, and so does its piece in the caption.
    QCOMPARE(fx.state().View.Zoom, 2);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
}

// A notch is the desktop's wheel lines (3 unless set otherwise) of a cell at the zoom;
// up and left show what lies above and to the left, so the picture moves down and right.
void ViewTest::wheelPans_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("moved");
    const int shift = Qt::ShiftModifier;
    // A notch is 3 lines of a 36 pixel cell, so 108 pixels at zoom 1 and 216 at zoom 2.
    QTest::newRow("down a notch") << 1 << QPoint(0, -120) << 0 << QPoint(0, -108);
    QTest::newRow("up two notches") << 1 << QPoint(0, 240) << 0 << QPoint(0, 216);
    // 15 of 120 units are 108 / 8 = 13.5 pixels, of which the whole 13 are moved.
    QTest::newRow("an eighth of a notch") << 1 << QPoint(0, 15) << 0 << QPoint(0, 13);
    QTest::newRow("Shift, down a notch") << 1 << QPoint(0, -120) << shift << QPoint(-108, 0);
    QTest::newRow("Shift, up a notch") << 1 << QPoint(0, 120) << shift << QPoint(108, 0);
    // Some platforms turn the wheel's delta across themselves while Shift is held. Such a delta
    // already lies in x and must pan sideways as it is, not be turned back.
    QTest::newRow("Shift, turned across already") << 1 << QPoint(-120, 0) << shift << QPoint(-108, 0);
    QTest::newRow("tilted") << 1 << QPoint(120, 0) << 0 << QPoint(108, 0);
    QTest::newRow("zoom 2") << 2 << QPoint(0, -120) << 0 << QPoint(0, -216);
}

void ViewTest::wheelPans() {
    QFETCH(int, zoom);
    QFETCH(QPoint, delta);
    QFETCH(int, modifiers);
    QFETCH(QPoint, moved);
    // The distances in the table hold for 3 lines only, so a desktop set otherwise fails here and
    // not with a puzzling offset.
    QCOMPARE(QApplication::wheelScrollLines(), 3);
    FormFixture fx;
    // Starting away from 0 shows that the movement is added to the offsets and doesn't replace
    // them.
    fx.state().View = {zoom, 17, -4};
    const int paints = fx.form.paints;
    Wheel(fx.view(), QPoint(300, 200), delta, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fx.state().View.OffsetX, 17 + moved.x());
    QCOMPARE(fx.state().View.OffsetY, -4 + moved.y());
    QCOMPARE(fx.state().View.Zoom, zoom);
    QCOMPARE(fx.form.paints, paints + 1);
}

// At zoom 10 three cells are 1080 pixels: a notch moves a client area's height or width.
void ViewTest::wheelPansAtMostAPage() {
    FormFixture fx;
    fx.state().View.Zoom = 10;
    Wheel(fx.view(), QPoint(10, 10), QPoint(0, -120), Qt::NoModifier);
    QCOMPARE(fx.state().View.OffsetY, -fx.view()->height());
    // Turned sideways by Shift, the notch is limited by the width instead of the height.
    Wheel(fx.view(), QPoint(10, 10), QPoint(0, 120), Qt::ShiftModifier);
    QCOMPARE(fx.state().View.OffsetX, fx.view()->width());
    // The limit only shows when the client area is smaller than the 1080 pixels of a full notch; a
    // larger window would make the checks above meaningless.
    QVERIFY(fx.view()->width() < 1080 && fx.view()->height() < 1080);
}

void ViewTest::ctrlWheelZoomsAboutThePointer_data() {
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<QPoint>("pointer");
    // Each number is an event of its own, which tells one turn of 240 from two turns of 60.
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("zoomed");
    QTest::newRow("in a notch") << 1 << QPoint(0, 0) << QPoint(300, 200) << QList<int>{120} << 2;
    QTest::newRow("out a notch") << 5 << QPoint(-700, -300) << QPoint(451, 317) << QList<int>{-120} << 4;
    QTest::newRow("two notches at once") << 3 << QPoint(10, 20) << QPoint(100, 100) << QList<int>{240} << 5;
    // Parts of a notch add up over events: 60 and 60 make one step, from 2 to 3.
    QTest::newRow("two half notches") << 2 << QPoint(0, 0) << QPoint(203, 151) << QList<int>{60, 60} << 3;
    // The turns add up to 60, half a notch, so the zoom stays. Counting their sizes without the
    // sign would give 180 and a step.
    QTest::newRow("half notches back and forth") << 2 << QPoint(5, 5) << QPoint(20, 20) << QList<int>{60, -60, 60}
                                                 << 2;
    // Three notches from 99 would be 102; the zoom stops at 100, and the pointer's maze point must
    // hold for the step really made.
    QTest::newRow("past the largest") << 99 << QPoint(-9000, -7000) << QPoint(640, 333) << QList<int>{360} << 100;
    QTest::newRow("at the largest") << 100 << QPoint(-9000, -7000) << QPoint(640, 333) << QList<int>{120} << 100;
    QTest::newRow("at the smallest") << 1 << QPoint(40, 30) << QPoint(640, 333) << QList<int>{-120} << 1;
    // The pointer lies left of and above the picture, so its maze coordinates are negative: (3 -
    // 500) / 7 is -71.
    QTest::newRow("pointer off the picture") << 7 << QPoint(500, 400) << QPoint(3, 2) << QList<int>{-120} << 6;
}

// The maze point under the pointer stays under it within a pixel, the caption shows the
// zoom, and a turn that changes no zoom changes nothing.
void ViewTest::ctrlWheelZoomsAboutThePointer() {
    QFETCH(int, zoom);
    QFETCH(QPoint, offsets);
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, turns);
    QFETCH(int, zoomed);
    FormFixture fx;
    fx.state().View = {zoom, offsets.x(), offsets.y()};
    const int paints = fx.form.paints;
    for (int turn : turns) Wheel(fx.view(), pointer, QPoint(0, turn), Qt::ControlModifier);
    const pelorin::ViewState& v = fx.state().View;
    QCOMPARE(v.Zoom, zoomed);
    // The maze point under the pointer before the turn, in units of zoom 1. In the first row it is
    // 300, so at zoom 2 the offset has to be 300 - 600 = -300.
    const double mazeX = double(pointer.x() - offsets.x()) / zoom, mazeY = double(pointer.y() - offsets.y()) / zoom;
    // Offsets are whole pixels, while the exact value may not be: pointer 203 at zoom 2 is maze
    // point 101.5, which at zoom 3 asks for an offset of -101.5. Hence the tolerance of one pixel.
    QVERIFY2(std::abs(v.OffsetX + mazeX * zoomed - pointer.x()) <= 1.0, qPrintable(QString::number(v.OffsetX)));
    QVERIFY2(std::abs(v.OffsetY + mazeY * zoomed - pointer.y()) <= 1.0, qPrintable(QString::number(v.OffsetY)));
    if (zoomed == zoom) {
        // Without a change of zoom the offsets must be exactly the old ones; a rounding drift of
        // one pixel isn't allowed here.
        QCOMPARE(QPoint(v.OffsetX, v.OffsetY), offsets);
        QCOMPARE(fx.form.paints, paints);
    } else {
        QCOMPARE(fx.caption(), EngineCaption(fx.state()));
    }
}

// Ctrl+= and Ctrl+- keep the client point (OffsetX, OffsetY) fixed, wherever the pointer is.
void ViewTest::zoomKeysKeepTheOffsetsTheWheelDoesNot() {
    FormFixture fx;
    fx.state().View = {4, -123, 45};
    // Puts the pointer well away from the offsets, so that a key zooming about the pointer would
    // show.
    QTest::mouseMove(fx.view(), QPoint(400, 300));
    QTest::keyClick(&fx.form, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 5);
    QCOMPARE(QPoint(fx.state().View.OffsetX, fx.state().View.OffsetY), QPoint(-123, 45));
    QTest::keyClick(&fx.form, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&fx.form, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 3);
    QCOMPARE(QPoint(fx.state().View.OffsetX, fx.state().View.OffsetY), QPoint(-123, 45));
    Wheel(fx.view(), QPoint(400, 300), QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(fx.state().View.Zoom, 4);
    // About the pointer, going from 3 to 4 moves the offsets to about (-297, -40): (400 + 123) / 3
    // is 174.3, and 400 - 4 * 174.3 is -297.
    QVERIFY(QPoint(fx.state().View.OffsetX, fx.state().View.OffsetY) != QPoint(-123, 45));
}

// The arrows move by a cell at the zoom, the pages by the client area's height; keys with
// Ctrl, Alt or Shift are not the view's.
void ViewTest::keysPan_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QPoint>("moved");
    QTest::addColumn<int>("pages");  // client heights added to the move down
    QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 1 << QPoint(kCell, 0) << 0;
    QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1 << QPoint(-kCell, 0) << 0;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 1 << QPoint(0, kCell) << 0;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 1 << QPoint(0, -kCell) << 0;
    QTest::newRow("Left at zoom 3") << int(Qt::Key_Left) << 0 << 3 << QPoint(3 * kCell, 0) << 0;
    // Keys from the keypad carry a modifier of their own, which must not count as Ctrl, Alt or
    // Shift.
    QTest::newRow("keypad Down at zoom 2") << int(Qt::Key_Down) << int(Qt::KeypadModifier) << 2
                                           << QPoint(0, -2 * kCell) << 0;
    // A page is the client height at any zoom, so zoom 5 doesn't enlarge it.
    QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 0 << 5 << QPoint(0, 0) << -1;
    QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 0 << 1 << QPoint(0, 0) << 1;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << int(Qt::ControlModifier) << 1 << QPoint(0, 0) << 0;
    QTest::newRow("Shift+Down") << int(Qt::Key_Down) << int(Qt::ShiftModifier) << 1 << QPoint(0, 0) << 0;
    QTest::newRow("Alt+Page Down") << int(Qt::Key_PageDown) << int(Qt::AltModifier) << 1 << QPoint(0, 0) << 0;
}

void ViewTest::keysPan() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, zoom);
    QFETCH(QPoint, moved);
    QFETCH(int, pages);
    FormFixture fx;
    fx.state().View = {zoom, 30, 20};
    const int paints = fx.form.paints;
    // Sent to the view, which handles the panning keys, and not to the form as the shortcuts are.
    QTest::keyClick(fx.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    const QPoint expected = QPoint(30, 20) + moved + QPoint(0, pages * fx.view()->height());
    QCOMPARE(QPoint(fx.state().View.OffsetX, fx.state().View.OffsetY), expected);
    QCOMPARE(fx.state().View.Zoom, zoom);
    // A key that moves nothing must not repaint either.
    QCOMPARE(fx.form.paints, paints + (expected != QPoint(30, 20) ? 1 : 0));
}

void ViewTest::fitToWindow_data() {
    QTest::addColumn<QList<int>>("settings");  // columns, rows, cell width, cell height, borders
    QTest::addColumn<int>("zoom");
    // 24 * 36 + 2 * 23 = 910 pixels across don't fit, but the zoom doesn't go below 1. Centring
    // then gives a negative offset and cuts both sides alike.
    QTest::newRow("wider than the window at 1") << QList<int>{24, 18, 36, 36, 23} << 1;
    // The picture is 5 * 36 + 46 = 226 by 4 * 36 + 46 = 190, so 678 by 570 at zoom 3 and 904 by
    // 760 at zoom 4. The expected 3 depends on the fixture's window lying between these sizes.
    QTest::newRow("fits thrice") << QList<int>{5, 4, 36, 36, 23} << 3;
    // A picture of one pixel would fit at far larger zooms, so only the limit stops it at 100.
    QTest::newRow("a pixel, at most 100") << QList<int>{1, 1, 1, 1, 0} << 100;
}

// The largest zoom at which the picture fits, centred; the caption shows it.
void ViewTest::fitToWindow() {
    QFETCH(QList<int>, settings);
    QFETCH(int, zoom);
    FormFixture fx;
    pelorin::MazeSettings& s = fx.state().Settings;
    s.W = settings[0], s.H = settings[1], s.WI = settings[2], s.HI = settings[3], s.PicLeft = s.PicTop = settings[4];
    // The grids take their size from the settings, so they are resized after the new columns and
    // rows are set and before the next paint.
    fx.state().ResizeGrids();
    // A zoom and offsets far from the result, so that the command has to set all three itself.
    fx.state().View = {7, 1234, -99};
    const int paints = fx.form.paints;
    QTest::keyClick(&fx.form, Qt::Key_0, Qt::ControlModifier);
    const int w = fx.view()->width(), h = fx.view()->height();
    const int pw = s.PictureWidthUnits(), ph = s.PictureHeightUnits();
    QCOMPARE(fx.state().View.Zoom, zoom);
    QCOMPARE(fx.state().View.OffsetX, (w - zoom * pw) / 2);
    QCOMPARE(fx.state().View.OffsetY, (h - zoom * ph) / 2);
    // Zoom 1 is left out because it is also the answer for a picture that doesn't fit.
    if (zoom > 1) QVERIFY(zoom * pw <= w && zoom * ph <= h);
    // One step more would overflow at least one side, which proves the zoom the largest. At 100
    // the limit decides, not the window.
    if (zoom < 100) QVERIFY((zoom + 1) * pw > w || (zoom + 1) * ph > h);
    QCOMPARE(fx.form.paints, paints + 1);
    QCOMPARE(fx.caption(), EngineCaption(fx.state()));
    QCOMPARE(fx.caption().endsWith(QStringLiteral(" (Zoom: %1x)").arg(zoom)), zoom != 1);
}

// Columns: the offsets, plus the client area's width and height times addW and addH.
void ViewTest::hintShowsExactlyWhenThePictureIsOutside_data() {
    QTest::addColumn<QPoint>("offsets");
    QTest::addColumn<int>("addW");
    QTest::addColumn<int>("addH");
    QTest::addColumn<bool>("shown");
    QTest::newRow("in place") << QPoint(0, 0) << 0 << 0 << false;
    // The picture's left edge lies on the last client column, width - 1. One visible column is
    // enough to hide the hint; the next row moves the edge just past it.
    QTest::newRow("a column in from the right") << QPoint(-1, 0) << 1 << 0 << false;
    QTest::newRow("off the right") << QPoint(0, 0) << 1 << 0 << true;
    // At -909 the last of the picture's 910 columns is at client x 0; at -910 nothing is left to
    // see.
    QTest::newRow("a column in from the left") << QPoint(1 - kPictureWidth, 0) << 0 << 0 << false;
    QTest::newRow("off the left") << QPoint(-kPictureWidth, 0) << 0 << 0 << true;
    QTest::newRow("a row in from the bottom") << QPoint(0, -1) << 0 << 1 << false;
    QTest::newRow("off the bottom") << QPoint(0, 0) << 0 << 1 << true;
    QTest::newRow("a row in from the top") << QPoint(0, 1 - kPictureHeight) << 0 << 0 << false;
    QTest::newRow("off the top") << QPoint(0, -kPictureHeight) << 0 << 0 << true;
    // The picture has to overlap the window in both directions; being in range across doesn't help
    // when it is below.
    QTest::newRow("in across, off below") << QPoint(-5, 0) << 0 << 2 << true;
    // Adding the picture's size to INT_MAX overflows an int, so the check has to cope with offsets
    // at the ends of the range.
    QTest::newRow("far away") << QPoint(INT_MAX, INT_MIN) << 0 << 0 << true;
}

void ViewTest::hintShowsExactlyWhenThePictureIsOutside() {
    QFETCH(QPoint, offsets);
    QFETCH(int, addW);
    QFETCH(int, addH);
    QFETCH(bool, shown);
    FormFixture fx;
    fx.state().View.OffsetX = offsets.x() + addW * fx.view()->width();
    fx.state().View.OffsetY = offsets.y() + addH * fx.view()->height();
    // The offsets were written straight into the state, so the form has to be told to repaint
    // before the hint can follow.
    fx.form.RepaintMaze();
    QCOMPARE(fx.view()->OffscreenHint->isVisible(), shown);
}

// Dragged out of view the hint says how to bring the maze back; F5 does and hides it; the
// keys, Fit to Window and a change of the window's size show and hide it too.
void ViewTest::hintFollowsTheCommands() {
    FormFixture fx;
    QLabel* hint = fx.view()->OffscreenHint;
    QVERIFY(!hint->isVisible());
    QTest::mousePress(fx.view(), Qt::LeftButton, {}, QPoint(50, 50));
    // From 50 to the width plus 60 is the width plus 10, so the picture's left edge ends 10 pixels
    // beyond the right side.
    QTest::mouseMove(fx.view(), QPoint(fx.view()->width() + 60, 50));
    QTest::mouseRelease(fx.view(), Qt::LeftButton, {}, QPoint(fx.view()->width() + 60, 50));
    QVERIFY(hint->isVisible());
    QVERIFY2(hint->text().contains(QStringLiteral("F5")), qPrintable(hint->text()));
    QTest::keyClick(&fx.form, Qt::Key_F5);
    QVERIFY(!hint->isVisible());

    // After F5 the offsets are 0, and two pages move the picture up by two client heights, more
    // than its 694 rows.
    QTest::keyClick(fx.view(), Qt::Key_PageDown);
    QTest::keyClick(fx.view(), Qt::Key_PageDown);
    QVERIFY(hint->isVisible());
    QTest::keyClick(&fx.form, Qt::Key_0, Qt::ControlModifier);
    QVERIFY(!hint->isVisible());

    fx.state().View.OffsetY = fx.view()->height() + 10;  // just below the window
    fx.form.RepaintMaze();
    QVERIFY(hint->isVisible());
    // The window grows by 40 where the picture was only 10 below it, so its top comes into view by
    // the resize alone. The check waits, since the new layout may arrive through the event loop.
    fx.form.resize(fx.form.width(), fx.form.height() + 40);
    QTRY_VERIFY(!hint->isVisible());
}

QTEST_MAIN(ViewTest)
#include "tst_view.moc"
