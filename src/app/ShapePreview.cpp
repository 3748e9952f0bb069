#include "ShapePreview.h"

#include <exception>

#include "PictureWriter.h"
#include "TranslatedText.h"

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
        result.problem = ErrorText(e);
    }
    return result;
}

TShapePreview::TShapePreview(QSize bounds, QObject* parent)
    : QObject(parent),
      work_(*this, [bounds](const ShapePreviewRequest& request) { return PaintShapePreview(request, bounds); },
            [this](const ShapePreviewResult& result) { emit Finished(result); }) {}
