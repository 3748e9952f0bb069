#pragma once
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>

#include "LatestWork.h"
#include "PelorinState.h"

// What the shape dialog previews: a maze of the chosen settings, painted to fit.
struct ShapePreviewRequest {
    pelorin::MazeSettings settings;
    pelorin::DisplayOptions display;
    std::int32_t mazeNumber = 0;
};

struct ShapePreviewResult {
    QImage picture;   // null when the maze cannot be made
    QString problem;  // why, in one line
};
Q_DECLARE_METATYPE(ShapePreviewResult)

// Paints a shape's preview off the interface thread: building a large grid and growing its
// maze takes a while. Each preview grows its maze in a state of its own with a random
// source of its own, so the program's random source and next maze number never change.
// At most one painting runs: a new request waits for it and only the last one asked for is
// painted; a result superseded by a newer request is never reported.
class TShapePreview : public QObject {
    Q_OBJECT
public:
    explicit TShapePreview(QSize bounds, QObject* parent = nullptr);

    void Start(ShapePreviewRequest request) { work_.Start(std::move(request)); }
    bool Running() const { return work_.Running(); }
    // How many paintings have begun.
    int Started() const { return work_.Started(); }

signals:
    void Finished(const ShapePreviewResult& result);

private:
    TLatestWork<ShapePreviewRequest, ShapePreviewResult> work_;
};

// The preview itself, painted on the calling thread (the worker's job; tests).
ShapePreviewResult PaintShapePreview(const ShapePreviewRequest& request, QSize bounds);
