#include "RecordedPass.h"

#include <QImage>
#include <QPainter>

#include "QtCanvas.h"

namespace pelorin::cli {

std::vector<CanvasOp> RunRecordedPass(PelorinState& state) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::white);
    QPainter painter(&pixel);
    QtCanvas surface(painter);
    RecordingCanvas recorder(&surface);
    state.DrawMaze(recorder, state.Zoom);
    return std::move(recorder.ops);
}

}  // namespace pelorin::cli
