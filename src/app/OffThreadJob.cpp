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
    QObject::connect(&ticks, &QTimer::timeout, &loop, [&] {
        show();
        if (stop) loop.quit();
    });
    ticks.start(kShowEvery);
    std::exception_ptr failure;
    std::atomic<bool> ended = false;
    {
        const std::jthread worker([&] {
            try {
                job();
            } catch (...) {
                failure = std::current_exception();
            }
            ended = true;
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        });
        loop.exec();
        ticks.stop();
        // Stopped while the job still runs: the windows go on painting, but what the user
        // does waits until the job has ended, so that nothing new begins beside it.
        if (stop && !ended) loop.exec(QEventLoop::ExcludeUserInputEvents);
        stop = true;  // the job has ended, or the loop was left early and it is to end now
    }  // the worker is joined: `failure` is the job's last word
    if (failure) std::rethrow_exception(failure);
}
