#pragma once
#include <QWidget>
#include <cstdint>

class QLabel;
class TPelorinForm;

// The main window's white client area: paints the maze and passes the mouse, the wheel
// and the keys on to the form. The right button opens the form's popup menu. To assistive
// technology it is a canvas named "Maze" whose description the form keeps (SetDescription).
class TMazeView : public QWidget {
    Q_OBJECT
public:
    explicit TMazeView(TPelorinForm& form);

    // A drag with the left button: while it lasts, the last pointer position it reached
    // and whether it has moved the picture yet (if not, its release is a click).
    struct DragState {
        bool Dragging = false;
        std::int32_t DragX = 0;
        std::int32_t DragY = 0;
        bool Panned = false;
    };
    DragState Drag;
    // The part of a notch that Ctrl with the wheel has turned and not yet zoomed by
    // (wheels of finer steps send parts).
    int ZoomWheelRest = 0;

    // A short note in the middle of the area, shown while the picture is out of view.
    QLabel* OffscreenHint = nullptr;

    // Sets what a screen reader reads of the maze; a new text is announced at once (a
    // description-changed event), the same text again is not.
    void SetDescription(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TPelorinForm& form_;
};
