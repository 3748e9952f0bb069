#pragma once
// A drawing surface that fails part way through a paint pass.
#include <functional>
#include <new>

#include "RecordingCanvas.h"

// Records (and passes on to `inner`, when given) every operation, and throws what `fail`
// throws on the first line drawn, once `failing` is set; by default a bad_alloc, as when
// memory runs out in the middle of a pass.
class FailingCanvas : public pelorin::RecordingCanvas {
public:
    explicit FailingCanvas(pelorin::TCanvas* inner = nullptr,
                           std::function<void()> fail = [] { throw std::bad_alloc(); })
        : RecordingCanvas(inner), fail_(std::move(fail)) {}
    bool failing = true;

    void LineTo(std::int32_t x, std::int32_t y) override {
        if (failing) fail_();
        RecordingCanvas::LineTo(x, y);
    }

private:
    std::function<void()> fail_;
};
