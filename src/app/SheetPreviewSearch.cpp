#include "SheetPreviewSearch.h"

#include "SheetPreview.h"
#include "TranslatedText.h"

namespace {

SheetPreviews PaintPreviews(const pelorin::Worksheet& sheet, QSize bounds, pelorin::ChainStop stop) {
    SheetPreviews previews;
    try {
        pelorin::SheetBook book(sheet, std::move(stop));
        previews.puzzle = pelorin::PaintSheetPreview(book, 0, bounds);
        if (sheet.Answers) previews.answer = pelorin::PaintSheetPreview(book, book.Plan().puzzlePages, bounds);
    } catch (const pelorin::ChainStopped&) {
        previews = {};
        previews.stopped = true;
    } catch (const pelorin::ChainError& e) {
        previews = {};
        previews.problem = Translated(e.Text());
    }
    return previews;
}

}  // namespace

TSheetPreviewSearch::TSheetPreviewSearch(QSize bounds, QObject* parent) : QObject(parent), bounds_(bounds) {}

TSheetPreviewSearch::~TSheetPreviewSearch() {
    if (stop_) stop_->store(true);
    // The worker's report, still queued, goes with this object.
}

void TSheetPreviewSearch::Start(pelorin::Worksheet sheet) {
    next_ = std::move(sheet);
    if (Running())
        stop_->store(true);  // Ended starts the next
    else
        Launch();
}

void TSheetPreviewSearch::Stop() {
    next_.reset();
    report_ = true;
    if (Running()) stop_->store(true);
}

void TSheetPreviewSearch::Drop() {
    next_.reset();
    report_ = false;
    if (Running()) stop_->store(true);
}

void TSheetPreviewSearch::Launch() {
    stop_ = std::make_shared<std::atomic<bool>>(false);
    report_ = true;
    ++started_;
    worker_ = std::jthread([this, sheet = std::move(*next_), stop = stop_, bounds = bounds_] {
        SheetPreviews previews = PaintPreviews(sheet, bounds, [stop] { return stop->load(); });
        QMetaObject::invokeMethod(
            this, [this, previews] { Ended(previews); }, Qt::QueuedConnection);
    });
    next_.reset();
}

void TSheetPreviewSearch::Ended(const SheetPreviews& previews) {
    worker_.join();  // it has reported: nothing of it is left to run
    if (next_) {
        Launch();
        return;
    }
    if (report_) emit Finished(previews);
}
