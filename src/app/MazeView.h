#pragma once
#include <QWidget>
#include <cstdint>

class TPelorinForm;

// The main window's white client area: paints the maze and passes the mouse and the keys
// on to the form. The right button opens the form's popup menu.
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

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TPelorinForm& form_;
};
