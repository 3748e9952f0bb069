#include "PelorinForm.h"
#include "Wrap32.h"

void TPelorinForm::ZoomInExecute() {
    if (state_.Zoom >= 100) return;
    ++state_.Zoom;
    RepaintMaze();
    UpdateCaption();
}

void TPelorinForm::ZoomOutExecute() {
    if (state_.Zoom <= 1) return;
    --state_.Zoom;
    RepaintMaze();
    UpdateCaption();
}

void TPelorinForm::RecenterExecute() {
    state_.OffsetX = 0;
    state_.OffsetY = 0;
    RepaintMaze();
}

void TPelorinForm::FormMouseDown(Qt::MouseButton button, int x, int y) {
    if (button != Qt::LeftButton) return;
    state_.Dragging = true;
    state_.DragX = x;
    state_.DragY = y;
}

// The picture follows the pointer pixel for pixel; the mouse stays grabbed while the
// button is held, so positions outside the client area arrive here too.
void TPelorinForm::FormMouseMove(int x, int y) {
    if (!state_.Dragging) return;
    const std::int32_t oldX = state_.OffsetX;
    const std::int32_t oldY = state_.OffsetY;
    state_.OffsetX = pelorin::Add32(state_.OffsetX, pelorin::Sub32(x, state_.DragX));
    state_.OffsetY = pelorin::Add32(state_.OffsetY, pelorin::Sub32(y, state_.DragY));
    if (state_.OffsetX != oldX || state_.OffsetY != oldY) RepaintMaze();
    state_.DragX = x;
    state_.DragY = y;
}

void TPelorinForm::FormMouseUp(Qt::MouseButton, int, int) { state_.Dragging = false; }
