#include "MazeView.h"

#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "PelorinForm.h"

namespace {

// The view is a canvas to assistive technology; its name and description are the widget's.
QAccessibleInterface* MazeViewAccessible(const QString& className, QObject* object) {
    auto* view = qobject_cast<TMazeView*>(object);
    return view && className == QLatin1String(TMazeView::staticMetaObject.className())
               ? new QAccessibleWidget(view, QAccessible::Canvas)
               : nullptr;
}

}  // namespace

TMazeView::TMazeView(TPelorinForm& form) : QWidget(&form), form_(form) {
    static const bool factoryInstalled = (QAccessible::installFactory(MazeViewAccessible), true);
    Q_UNUSED(factoryInstalled);
    setAccessibleName(tr("Maze"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setFocusPolicy(Qt::StrongFocus);

    OffscreenHint = new QLabel(this);
    OffscreenHint->setFrameShape(QFrame::Box);
    OffscreenHint->setMargin(8);
    OffscreenHint->setBackgroundRole(QPalette::ToolTipBase);
    OffscreenHint->setForegroundRole(QPalette::ToolTipText);
    OffscreenHint->setAutoFillBackground(true);
    OffscreenHint->setAttribute(Qt::WA_TransparentForMouseEvents);  // drags start beneath it too
    OffscreenHint->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);  // the note never sizes the window
    layout->addWidget(OffscreenHint, 0, Qt::AlignCenter);
}

// Qt sends the description-changed event itself.
void TMazeView::SetDescription(const QString& text) {
    if (accessibleDescription() != text) setAccessibleDescription(text);
}

// Over the maze, the style's focus frame shows where the keys go once the keyboard has moved
// the focus, as every other control of the program shows it.
void TMazeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    form_.FormPaint(painter);
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(1, 1, -1, -1);
    focus.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

void TMazeView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void TMazeView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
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

// The platform's own context-menu event: from the mouse it is handled on release above;
// from the keyboard's menu key the popup opens at the pointer.
void TMazeView::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Mouse) form_.PopupMenu->popup(event->globalPos());
    event->accept();
}

void TMazeView::wheelEvent(QWheelEvent* event) {
    const QPoint at = event->position().toPoint();
    form_.FormMouseWheel(event->angleDelta(), event->modifiers(), at.x(), at.y());
    event->accept();
}

void TMazeView::keyPressEvent(QKeyEvent* event) {
    if (!form_.FormKeyDown(event->key(), event->modifiers())) QWidget::keyPressEvent(event);
}

void TMazeView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    form_.UpdateOffscreenHint();
}
