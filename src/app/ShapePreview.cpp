#include "ShapePreview.h"

#include <exception>

#include "PictureWriter.h"

ShapePreviewResult PaintShapePreview(const ShapePreviewRequest& request, QSize bounds) {
    ShapePreviewResult result;
    try {
        pelorin::RandomSource own;
        pelorin::PelorinState state(own);
        state.Settings = request.settings;
        state.Display = request.display;
        state.MazeNumber = request.mazeNumber;
        state.ResizeGrids();
        const QImage full = pelorin::PictureImage(state, 1);
        result.picture = full.size().boundedTo(bounds) == full.size()
                             ? full
                             : full.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const std::exception& e) {
        result.problem = QString::fromUtf8(e.what());
    }
    return result;
}

TShapePreview::TShapePreview(QSize bounds, QObject* parent) : QObject(parent), bounds_(bounds) {}

// The worker's report, still queued, goes with this object; the worker is joined.
TShapePreview::~TShapePreview() = default;

void TShapePreview::Start(ShapePreviewRequest request) {
    next_ = std::move(request);
    if (!Running()) Launch();  // otherwise Ended starts the newest
}

void TShapePreview::Launch() {
    ++started_;
    worker_ = std::jthread([this, request = std::move(*next_), bounds = bounds_] {
        ShapePreviewResult result = PaintShapePreview(request, bounds);
        QMetaObject::invokeMethod(
            this, [this, result] { Ended(result); }, Qt::QueuedConnection);
    });
    next_.reset();
}

void TShapePreview::Ended(const ShapePreviewResult& result) {
    worker_.join();
    if (next_) {
        Launch();
        return;
    }
    emit Finished(result);
}
