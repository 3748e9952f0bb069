// The wheel and the keys that move the view over the picture, as scroll bars would move
// it: each shows what lies further in its direction, so the picture moves the other way.
#include <QApplication>
#include <QWheelEvent>

#include <algorithm>

#include "MazeView.h"
#include "PelorinForm.h"
#include "ViewGeometry.h"
#include "Wrap32.h"

namespace {

constexpr int kNotch = QWheelEvent::DefaultDeltasPerStep;

// The pixels a wheel turn of `delta` pans: a notch is the desktop's number of wheel lines,
// a line being one cell at the zoom, but at most a page (the client area), as Qt's scroll
// bars limit it; wheels of finer steps pan by the part of a notch they turn.
std::int32_t WheelPan(int delta, std::int64_t cell, std::int64_t page) {
    const std::int64_t notch = std::min(std::int64_t(QApplication::wheelScrollLines()) * cell, page);
    return std::int32_t(delta * notch / kNotch);
}

}  // namespace

// Ctrl zooms a step a notch about the pointer; Shift turns the wheel across.
void TPelorinForm::FormMouseWheel(QPoint angleDelta, Qt::KeyboardModifiers modifiers, int x, int y) {
    const int turn = angleDelta.y() != 0 ? angleDelta.y() : angleDelta.x();
    if (modifiers & Qt::ControlModifier) {
        int& rest = view_->ZoomWheelRest;
        if ((rest < 0) != (turn < 0)) rest = 0;  // turned back: start afresh
        rest += turn;
        const int steps = rest / kNotch;
        rest -= steps * kNotch;
        const std::int32_t zoom = std::clamp(state_.View.Zoom + steps, pelorin::MinZoom, pelorin::MaxZoom);
        if (zoom != state_.View.Zoom) ShowView(pelorin::ZoomedAbout(state_.View, zoom, x, y));
        return;
    }
    const QPoint along = (modifiers & Qt::ShiftModifier) ? QPoint(turn, 0) : angleDelta;
    const std::int64_t zoom = state_.View.Zoom;
    PanBy(WheelPan(along.x(), zoom * state_.Settings.WI, view_->width()),
          WheelPan(along.y(), zoom * state_.Settings.HI, view_->height()));
}

// The arrows move by a cell at the zoom, Page Up and Down by the client area's height.
void TPelorinForm::PanKey(Qt::Key key) {
    const std::int32_t cellX = pelorin::Mul32(state_.View.Zoom, state_.Settings.WI);
    const std::int32_t cellY = pelorin::Mul32(state_.View.Zoom, state_.Settings.HI);
    switch (key) {
        case Qt::Key_Left: PanBy(cellX, 0); break;
        case Qt::Key_Right: PanBy(pelorin::Neg32(cellX), 0); break;
        case Qt::Key_Up: PanBy(0, cellY); break;
        case Qt::Key_Down: PanBy(0, pelorin::Neg32(cellY)); break;
        case Qt::Key_PageUp: PanBy(0, view_->height()); break;
        case Qt::Key_PageDown: PanBy(0, pelorin::Neg32(view_->height())); break;
        default: break;
    }
}
