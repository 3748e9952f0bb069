#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QString>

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
    ~TShapePreview() override;

    void Start(ShapePreviewRequest request);
    bool Running() const { return worker_.joinable(); }
    // How many paintings have begun.
    int Started() const { return started_; }

signals:
    void Finished(const ShapePreviewResult& result);

private:
    void Launch();
    void Ended(const ShapePreviewResult& result);

    QSize bounds_;
    std::optional<ShapePreviewRequest> next_;
    int started_ = 0;
    std::jthread worker_;
};

// The preview itself, painted on the calling thread (the worker's job; tests).
ShapePreviewResult PaintShapePreview(const ShapePreviewRequest& request, QSize bounds);
