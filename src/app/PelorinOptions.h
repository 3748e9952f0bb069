#pragma once
#include <QDialog>

#include "PelorinState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// The maze settings dialog. It only shows values: RunOptionsCommand fills it from the
// state, shows it and writes the values back. Created hidden once and reused.
class TPelorinOpts : public QDialog {
    Q_OBJECT
public:
    explicit TPelorinOpts(QWidget* parent = nullptr);

    QLabel* WLabel;
    QLabel* WVal;
    QLabel* HLabel;
    QLabel* HVal;
    QLabel* WILabel;
    QLabel* WIVal;
    QLabel* HILabel;
    QLabel* HIVal;
    QLabel* PicLeftLabel;
    QLabel* PicLeftVal;
    QLabel* PicTopLabel;
    QLabel* PicTopVal;
    QLabel* PicTailLabel;
    QLabel* PicTailVal;
    QLabel* PicPenWidthLabel;
    QLabel* PicPenWidthVal;
    QLabel* MazeGenLabel;
    QSlider* WSet;
    QSlider* HSet;
    QSlider* WISet;
    QSlider* HISet;
    QSlider* PicLeftSet;
    QSlider* PicTopSet;
    QSlider* PicTailSet;
    QSlider* PicPenWidthSet;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QComboBox* MazeAlgorithm;
    QCheckBox* AutoCorrectSet;

    // The eight sliders in the order of the settings table.
    QList<QSlider*> Sliders() const;

public slots:
    void WSetChange();
    void HSetChange();
    void WISetChange();
    void HISetChange();
    void PicLeftSetChange();
    void PicTopSetChange();
    void PicTailSetChange();
    void PicPenWidthSetChange();
};

// The list shows the algorithms in an order of its own; these map between list items
// and algorithm codes. Items outside the list map to the first item's code and back.
pelorin::AlgorithmCode AlgorithmOfItem(int item);
int ItemOfAlgorithm(pelorin::AlgorithmCode algorithm);

// The "Maze Options" command: fills the dialog from the state, shows it modally and, on
// OK, writes the settings back, auto-corrects them and re-sizes the grids (resetting the
// pan) when the maze size changed. Returns whether the window must be repainted, which
// is exactly when the dialog was closed with OK.
bool RunOptionsCommand(pelorin::PelorinState& state, TPelorinOpts& dialog);
