#pragma once
#include <memory>
#include <vector>

#include <QDialog>
#include <QString>

#include "GeneratedMaze.h"
#include "LatestWork.h"
#include "MazeStatistics.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// A maze to measure: its number, grid and open walls, copied from a paint pass.
struct MazeToMeasure {
    std::int32_t mazeNumber = 0;
    std::shared_ptr<const pelorin::CellGrid> grid;
    std::vector<std::uint8_t> open;
};

struct MeasuredMaze {
    std::int32_t mazeNumber = 0;
    pelorin::MazeStatistics statistics;
    QString problem;  // why it could not be measured; empty when it was
};

// "Maze Statistics...": a window beside the main one with the measures of the maze shown,
// its difficulty with the star line, and its dead ends counted by depth. It follows the
// maze of each paint pass; the measures are taken off the interface thread (the walk
// cost of a maze with loops is a solve of a linear system), from the pass's grid and open
// walls, with no random draws, so the maze number and the next one never change.
class TStatisticsWindow : public QDialog {
    Q_OBJECT
public:
    explicit TStatisticsWindow(QWidget* parent = nullptr);

    // Measures the maze a paint pass left, unless it is the maze measured last (a pan, a
    // zoom or a look of the same maze). A pass without a grid has drawn nothing to measure.
    void Follow(const pelorin::GeneratedMaze& pass);
    // Whether a measure is being taken, and how many have begun.
    bool Measuring() const { return work_.Running(); }
    int MeasuresStarted() const { return work_.Started(); }

    QLabel* Heading;     // which maze the figures are of
    QLabel* Difficulty;  // its difficulty, out of the highest, and the star line
    QTreeWidget* Figures;  // every measure: its label and its value
    QTreeWidget* Depths;   // the dead ends by depth, with a bar each
    QPushButton* CloseButton;

private:
    void Show(const MeasuredMaze& measured);
    void ShowDepths(const std::vector<std::int32_t>& deadEndDepths);

    std::shared_ptr<const MazeToMeasure> followed_;
    TLatestWork<std::shared_ptr<const MazeToMeasure>, MeasuredMaze> work_;
};
