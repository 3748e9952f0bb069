#include "MazeView.h"
#include "PelorinForm.h"
#include "Wrap32.h"

void TPelorinForm::ZoomInExecute() {
    if (state_.View.Zoom >= 100) return;
    ++state_.View.Zoom;
    RepaintMaze();
    UpdateCaption();
}

void TPelorinForm::ZoomOutExecute() {
    if (state_.View.Zoom <= 1) return;
    --state_.View.Zoom;
    RepaintMaze();
    UpdateCaption();
}

void TPelorinForm::RecenterExecute() {
    state_.View.OffsetX = 0;
    state_.View.OffsetY = 0;
    RepaintMaze();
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
    const std::int32_t oldX = state_.View.OffsetX;
    const std::int32_t oldY = state_.View.OffsetY;
    state_.View.OffsetX = pelorin::Add32(state_.View.OffsetX, pelorin::Sub32(x, view_->Drag.DragX));
    state_.View.OffsetY = pelorin::Add32(state_.View.OffsetY, pelorin::Sub32(y, view_->Drag.DragY));
    if (state_.View.OffsetX != oldX || state_.View.OffsetY != oldY) {
        view_->Drag.Panned = true;
        RepaintMaze();
    }
    view_->Drag.DragX = x;
    view_->Drag.DragY = y;
}

// A left press and release that panned nothing is a click on the picture.
void TPelorinForm::FormMouseUp(Qt::MouseButton button, int x, int y) {
    const bool click = button == Qt::LeftButton && view_->Drag.Dragging && !view_->Drag.Panned;
    view_->Drag.Dragging = false;
    if (click) SolveClickAt(x, y);
}

// The one place that gives the client area's keys their meaning. While the maze is being
// solved, the walk's keys move the marker.
bool TPelorinForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    return solve_.IsOn() && SolveKeyDown(key, modifiers);
}
