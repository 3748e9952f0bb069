#include "DialogFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// What a window manager's frame takes around a window: the borders and the title bar,
// generously.
constexpr QSize kFrameAllowance(16, 48);

}  // namespace

void FitDialogToScreen(QWidget& window, QSize wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QSize room = screen->availableGeometry().size() - kFrameAllowance;
    if (!wanted.isValid()) wanted = window.sizeHint();
    window.resize(wanted.boundedTo(room));
}

TFittingScrollArea::TFittingScrollArea(QWidget* contents, QWidget* parent) : QScrollArea(parent) {
    setWidget(contents);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

QSize TFittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}
