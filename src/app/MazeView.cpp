#include "MazeView.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "PelorinForm.h"

TMazeView::TMazeView(TPelorinForm& form) : QWidget(&form), form_(form) {
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);
}

void TMazeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    form_.FormPaint(painter);
}

void TMazeView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.FormMouseDown(event->button(), at.x(), at.y());
}

void TMazeView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.FormMouseMove(at.x(), at.y());
}

// The popup menu opens when the right button is released, after that release has ended
// any drag: opened on the press, the menu would take the release and leave a drag running.
void TMazeView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.FormMouseUp(event->button(), at.x(), at.y());
    if (event->button() == Qt::RightButton && rect().contains(at))
        form_.PopupMenu->popup(event->globalPosition().toPoint());
}

void TMazeView::keyPressEvent(QKeyEvent* event) {
    if (!form_.FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

// The platform's own context-menu event: from the mouse it is handled on release above;
// from the keyboard's menu key the popup opens at the pointer.
void TMazeView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) form_.PopupMenu->popup(event->globalPos());
    event->accept();
}
