#pragma once
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <QMetaObject>
#include <QObject>

// Runs a job off the interface thread, one at a time: a request made while one runs waits
// for it, only the newest of the waiting requests runs next, and the result of a request
// that a newer one has superseded is never reported. The report is made on the thread of
// `context`, the object that holds this one (so the report never outlives it); a job
// still running when this is destroyed is waited for.
template <class Request, class Result>
class TLatestWork {
public:
    using Job = std::function<Result(const Request&)>;
    using Report = std::function<void(const Result&)>;

    TLatestWork(QObject& context, Job job, Report report)
        : context_(context), job_(std::move(job)), report_(std::move(report)) {}
    TLatestWork(const TLatestWork&) = delete;
    TLatestWork& operator=(const TLatestWork&) = delete;

    void Start(Request request) {
        next_ = std::move(request);
        if (!Running()) Launch();  // otherwise Ended starts the newest
    }
    bool Running() const { return worker_.joinable(); }
    // How many jobs have begun.
    int Started() const { return started_; }

private:
    void Launch() {
        ++started_;
        worker_ = std::jthread([this, request = std::move(*next_)] {
            Result result = job_(request);
            QMetaObject::invokeMethod(
                &context_, [this, result = std::move(result)] { Ended(result); }, Qt::QueuedConnection);
        });
        next_.reset();
    }
    void Ended(const Result& result) {
        worker_.join();  // it has reported: nothing of it is left to run
        if (next_) {
            Launch();
            return;
        }
        report_(result);
    }

    QObject& context_;
    Job job_;
    Report report_;
    std::optional<Request> next_;
    int started_ = 0;
    std::jthread worker_;  // last, so it is joined before the job goes
};
