#pragma once
#include <QDialog>
#include <QList>
#include <functional>

#include "PelorinState.h"
#include "ShapePreview.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class TFilePrompts;

// "Maze Shape...": the shape of the maze, the settings that belong to it (made from the
// shape's setting table and outline choice, each shown only for the shapes and outlines it
// belongs to), the mask's source, and a preview of a maze of those settings painted off the
// interface thread. The dialog only shows values: RunShapeCommand fills it and takes them.
class TShapeDialog : public QDialog {
    Q_OBJECT
public:
    // `files` answers the picture's file dialog.
    TShapeDialog(const pelorin::PelorinState& state, TFilePrompts& files, QWidget* parent = nullptr);

    // The settings as the controls stand; the mask resolved from its source. Throws
    // pelorin::MaskSourceError when the mask's source gives no mask.
    pelorin::MazeSettings Chosen() const;

    QLabel* ShapeLabel;
    QComboBox* ShapeList;  // the shapes that have a builder; item data: the ShapeKind
    QList<QLabel*> SettingLabels;  // one per row of the shape's setting table
    QList<QSlider*> SettingSliders;
    QList<QLabel*> SettingValues;
    QGroupBox* OutlineBox;
    QList<QRadioButton*> OutlineButtons;  // in ShapeOutline's order
    QGroupBox* MaskBox;
    QList<QRadioButton*> SourceButtons;  // in MaskSourceKind's order
    QLabel* MaskOutlineLabel;
    QComboBox* MaskOutlineList;
    QLabel* MaskTextLabel;
    QLineEdit* MaskText;
    QLabel* MaskFileLabel;
    QLineEdit* MaskFile;
    QPushButton* BrowseButton;
    QLabel* Preview;
    QLabel* Problem;  // why the settings give no maze; hidden otherwise
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    TShapePreview& PreviewPainter() { return painter_; }

private:
    pelorin::ShapeKind Kind() const;
    pelorin::MaskSource Source() const;
    // Shows the controls of the shape chosen and asks for a new preview.
    void Changed();
    void ShowPreview(const ShapePreviewResult& result);
    void Browse();
    void SetAccessibleTexts();

    pelorin::MazeSettings base_;
    pelorin::DisplayOptions display_;
    std::int32_t mazeNumber_;
    TFilePrompts& files_;
    TShapePreview painter_;
};

// The "Maze Shape" command: shows the dialog for the state and, on OK with settings that
// make a maze, takes them (the pan put back when the shape or size changed). Returns
// whether the settings were taken; a mask source that gives no mask is reported in one
// line through `report` and nothing changes.
bool RunShapeCommand(pelorin::PelorinState& state, TShapeDialog& dialog, const std::function<void(const QString&)>& report);
