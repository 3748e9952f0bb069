#pragma once
#include <QLabel>
#include <QStatusBar>
#include <cstdint>

// A label of a caption and a tail: when the text does not fit, the tail loses its beginning
// rather than its end (the trail's newest letters stay in sight); text() keeps it whole.
class TTailLabel : public QLabel {
    Q_OBJECT
public:
    explicit TTailLabel(QWidget* parent = nullptr);
    void SetText(const QString& caption, const QString& tail);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

// The strip under the maze while the maze is being solved: the moves so far with the
// letters of the trail beside them when the letters are shown, the message once the maze
// is solved with the message shown, the time since the first move and, on shapes other
// than the rectangle, the keys that move the marker.
class TSolveStrip : public QStatusBar {
    Q_OBJECT
public:
    explicit TSolveStrip(QWidget* parent = nullptr);

    // Empty texts hide their parts.
    void ShowWalk(std::int64_t moves, const QString& trailLetters, const QString& message);
    void ShowTime(std::int64_t ms);
    // The keys of a shape other than the rectangle; empty hides them.
    void ShowKeys(const QString& keys);

    QLabel* Moves;
    TTailLabel* Letters;
    QLabel* Message;
    QLabel* Time;
    QLabel* Keys;
};
