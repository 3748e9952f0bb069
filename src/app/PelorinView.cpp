#include <QLabel>

#include "MazeView.h"
#include "PelorinForm.h"
#include "ViewGeometry.h"
#include "Wrap32.h"

// Shows another zoom or pan: repaints and puts the zoom into the caption. While solving,
// the marker stays in view.
void TPelorinForm::ShowView(const pelorin::ViewState& view) {
    state_.View = view;
    if (solve_.IsOn()) FollowMarker(pelorin::NoDirection);
    RepaintMaze();
    UpdateCaption();
}

// Moves the picture by (dx, dy) pixels and repaints; false, with nothing repainted, when
// the offsets stay.
bool TPelorinForm::PanBy(std::int32_t dx, std::int32_t dy) {
    const std::int32_t oldX = state_.View.OffsetX;
    const std::int32_t oldY = state_.View.OffsetY;
    state_.View.OffsetX = pelorin::Add32(state_.View.OffsetX, dx);
    state_.View.OffsetY = pelorin::Add32(state_.View.OffsetY, dy);
    if (state_.View.OffsetX == oldX && state_.View.OffsetY == oldY) return false;
    RepaintMaze();
    return true;
}

// The zoom commands keep the client point (OffsetX, OffsetY) where it is.
void TPelorinForm::ZoomInExecute() {
    const pelorin::ViewState& v = state_.View;
    if (v.Zoom >= pelorin::MaxZoom) return;
    ShowView({v.Zoom + 1, v.OffsetX, v.OffsetY});
}

void TPelorinForm::ZoomOutExecute() {
    const pelorin::ViewState& v = state_.View;
    if (v.Zoom <= pelorin::MinZoom) return;
    ShowView({v.Zoom - 1, v.OffsetX, v.OffsetY});
}

void TPelorinForm::FitToWindowExecute() {
    ShowView(pelorin::FittedView(state_.Settings, view_->width(), view_->height()));
}

void TPelorinForm::RecenterExecute() {
    state_.View.OffsetX = 0;
    state_.View.OffsetY = 0;
    RepaintMaze();
}

void TPelorinForm::UpdateOffscreenHint() {
    const int w = view_->width(), h = view_->height();
    view_->OffscreenHint->setVisible(w > 0 && h > 0 && !pelorin::PictureInView(state_.Settings, state_.View, w, h));
}

void TPelorinForm::FormMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    view_->Drag.Dragging = true;
    view_->Drag.DragX = x;
    view_->Drag.DragY = y;
    view_->Drag.Panned = false;
}

// The picture follows the pointer pixel for pixel; the mouse stays grabbed while the
// button is held, so positions outside the client area arrive here too.
void TPelorinForm::FormMouseMove(int x, int y) {
    if (!view_->Drag.Dragging) return;
    if (PanBy(pelorin::Sub32(x, view_->Drag.DragX), pelorin::Sub32(y, view_->Drag.DragY))) view_->Drag.Panned = true;
    view_->Drag.DragX = x;
    view_->Drag.DragY = y;
}

// A left press and release that panned nothing is a click on the picture.
void TPelorinForm::FormMouseUp(Qt::MouseButton button, int x, int y) {
    const bool click = button == Qt::LeftButton && view_->Drag.Dragging && !view_->Drag.Panned;
    view_->Drag.Dragging = false;
    if (click) SolveClickAt(x, y);
}
