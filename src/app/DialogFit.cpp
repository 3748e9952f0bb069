#include "DialogFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// What a window manager's frame takes around a window: the borders and the title bar,
// generously.
constexpr QSize kFrameAllowance(16, 48);

const QScreen* ScreenOf(const QWidget& window) {
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

// Moves a window, once shown where its parent or the program put it, as far as needed to
// have all of it on its screen.
class OnScreenKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && event->type() == QEvent::Show && ScreenOf(*window)) {
            const QRect screen = ScreenOf(*window)->availableGeometry();
            const QRect frame = window->frameGeometry();
            const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
            const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
            if (x != frame.left() || y != frame.top()) window->move(x, y);
        }
        return false;
    }
};

}  // namespace

void FitDialogToScreen(QWidget& window, QSize wanted) {
    if (const QScreen* screen = ScreenOf(window)) {
        const QSize room = screen->availableGeometry().size() - kFrameAllowance;
        if (!wanted.isValid()) wanted = window.sizeHint();
        window.resize(wanted.boundedTo(room));
    }
    window.installEventFilter(new OnScreenKeeper(&window));
}

TFittingScrollArea::TFittingScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setWidget(contents);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);  // the controls inside take the focus; the area follows it
}

QSize TFittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}
