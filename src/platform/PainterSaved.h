#pragma once
#include <QPainter>

namespace pelorin {

// Saves the painter's state and restores it when it goes out of scope, also when
// painting fails on the way.
class PainterSaved {
public:
    explicit PainterSaved(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~PainterSaved() { painter_.restore(); }
    PainterSaved(const PainterSaved&) = delete;
    PainterSaved& operator=(const PainterSaved&) = delete;

private:
    QPainter& painter_;
};

}  // namespace pelorin
