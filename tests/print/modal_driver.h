#pragma once
// Answers a modal dialog of the real program from inside its event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the first modal dialog of type T that becomes active; a dialog that
// `act` leaves open is rejected so that a failing check cannot hang the test.
template <class T>
void WhenShown(std::function<void(T&)> act, int triesLeft = 3000) {
    QTimer::singleShot(10, [act = std::move(act), triesLeft]() mutable {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            if (triesLeft > 0) WhenShown<T>(std::move(act), triesLeft - 1);
            return;
        }
        act(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}
