#pragma once
// Answers a modal dialog of the real program from inside its event loop.
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `act` on the first visible modal widget of type T (any modal with QWidget), polling
// until `timeoutMs` ends. A dialog that `act` leaves open is closed, so a failing check
// cannot hang the test. Several may wait at once for different types, and `act` may set
// up the next one for a dialog it opens itself.
template <class T = QWidget>
void WhenShown(std::function<void(T&)> act, int timeoutMs = 30000) {
    auto* poll = new QTimer;
    poll->setInterval(5);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, act = std::move(act)] {
        auto* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (widget == nullptr || !widget->isVisible()) {
            if (deadline.hasExpired()) {
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        act(*widget);
        if (widget->isVisible()) widget->close();
    });
    poll->start();
}
