#include "RecordedPass.h"

#include <QImage>
#include <QPainter>

#include "QtCanvas.h"

namespace pelorin::cli {

std::vector<CanvasOp> RecordLayers(const PelorinState& state) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QPainter painter(&pixel);
    QtCanvas surface(painter);
    RecordingCanvas recorder(&surface);
    DrawLayers(state.Layers(), state.Display, recorder, state.View.Zoom);
    return std::move(recorder.ops);
}

}  // namespace pelorin::cli
