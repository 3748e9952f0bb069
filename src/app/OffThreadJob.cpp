#include "OffThreadJob.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <exception>
#include <thread>

namespace {

// Often enough for a progress bar to move smoothly, seldom enough to cost nothing.
constexpr std::chrono::milliseconds kShowEvery{50};

}  // namespace

void RunOffTheInterfaceThread(const std::function<void()>& job, const std::function<void()>& show,
                              std::atomic<bool>& stop) {
    QEventLoop loop;
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, &loop, show);
    ticks.start(kShowEvery);
    std::exception_ptr failure;
    {
        const std::jthread worker([&] {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        stop = true;  // the job has ended, or the loop was left early and it is to end now
    }  // the worker is joined: `failure` is the job's last word
    if (failure) std::rethrow_exception(failure);
}
