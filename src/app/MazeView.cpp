#include "MazeView.h"

#include <QContextMenuEvent>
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

void TMazeView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.FormMouseUp(event->button(), at.x(), at.y());
}

void TMazeView::contextMenuEvent(QContextMenuEvent* event) {
    form_.PopupMenu->popup(event->globalPos());
    event->accept();
}
