#pragma once
#include <QStatusBar>
#include <cstdint>

class QLabel;

// The strip under the maze while the maze is being solved: the moves so far, the letters
// of the trail when the letters are shown and, once the maze is solved with the message
// shown, the message.
class TSolveStrip : public QStatusBar {
    Q_OBJECT
public:
    explicit TSolveStrip(QWidget* parent = nullptr);

    // Empty texts hide their parts.
    void ShowWalk(std::int64_t moves, const QString& trailLetters, const QString& message);

    QLabel* Moves;
    QLabel* Letters;
    QLabel* Message;
};
