#include "PelorinOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <array>

#include "AccessibleText.h"
#include "DialogFit.h"
#include "MazeSettings.h"

namespace {

// The dialog's client area and control sizes, in pixels at 96 dpi. The layout keeps
// that arrangement and lets it grow with the platform's font.
constexpr int ClientWidth = 565;
constexpr int ClientHeight = 520;
constexpr int LabelWidth = 89;
constexpr int SliderWidth = 441;
constexpr int SliderHeight = 45;
constexpr int AlgorithmLabelWidth = 127;
constexpr int AlgorithmListWidth = 321;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 25;

QLabel* RightAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(LabelWidth);
    return label;
}

QSlider* SettingSlider(const pelorin::SettingEntry& entry, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(entry.minimum, entry.maximum);
    slider->setValue(entry.minimum);
    slider->setSingleStep(1);
    slider->setPageStep(10);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(10);
    slider->setMinimumSize(SliderWidth, SliderHeight);
    return slider;
}

}  // namespace

TPelorinOpts::TPelorinOpts(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("PelorinOpts"));
    setSizeGripEnabled(true);

    // The controls of each setting, in the order of the settings table.
    struct Row {
        QLabel*& label;
        QLabel*& value;
        QSlider*& slider;
        void (TPelorinOpts::*change)();
    };
    const std::array<Row, 8> rows{{
        {WLabel, WVal, WSet, &TPelorinOpts::WSetChange},
        {HLabel, HVal, HSet, &TPelorinOpts::HSetChange},
        {WILabel, WIVal, WISet, &TPelorinOpts::WISetChange},
        {HILabel, HIVal, HISet, &TPelorinOpts::HISetChange},
        {PicLeftLabel, PicLeftVal, PicLeftSet, &TPelorinOpts::PicLeftSetChange},
        {PicTopLabel, PicTopVal, PicTopSet, &TPelorinOpts::PicTopSetChange},
        {PicTailLabel, PicTailVal, PicTailSet, &TPelorinOpts::PicTailSetChange},
        {PicPenWidthLabel, PicPenWidthVal, PicPenWidthSet, &TPelorinOpts::PicPenWidthSetChange},
    }};
    const auto table = pelorin::SettingTable();
    static_assert(rows.size() == 8);
    Q_ASSERT(table.size() == rows.size());

    // The controls scroll only on a screen too small for the dialog.
    auto* contents = new QWidget;
    auto* grid = new QGridLayout(contents);
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(3);
    int gridRow = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        row.label = RightAlignedLabel(QCoreApplication::translate("MazeSettings", table[i].label), this);
        row.value = RightAlignedLabel(QString(), this);
        row.slider = SettingSlider(table[i], this);
        row.label->setBuddy(row.slider);
        connect(row.slider, &QSlider::valueChanged, this, row.change);
        (this->*row.change)();
        grid->addWidget(row.label, gridRow, 0, Qt::AlignBottom);
        grid->addWidget(row.value, gridRow + 1, 0, Qt::AlignTop);
        grid->addWidget(row.slider, gridRow, 1, 2, 1);
        gridRow += 2;
    }
    grid->setColumnStretch(1, 1);

    MazeGenLabel = new QLabel(tr("Ma&ze Generation Algorithm"), this);
    MazeGenLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MazeGenLabel->setMinimumWidth(AlgorithmLabelWidth);
    MazeAlgorithm = new QComboBox(this);
    MazeAlgorithm->setEditable(false);
    MazeAlgorithm->setMinimumWidth(AlgorithmListWidth);
    // The label's access key is bound to the list it names.
    MazeGenLabel->setBuddy(MazeAlgorithm);
    auto* algorithmRow = new QHBoxLayout;
    algorithmRow->setSpacing(7);
    algorithmRow->addWidget(MazeGenLabel);
    algorithmRow->addWidget(MazeAlgorithm);
    algorithmRow->addStretch(1);
    grid->addItem(new QSpacerItem(0, 8), gridRow++, 0, 1, 2);
    grid->addLayout(algorithmRow, gridRow++, 0, 1, 2);

    AutoCorrectSet = new QCheckBox(tr("&Auto-Correct Settings"), this);
    auto* checkRow = new QHBoxLayout;
    checkRow->addStretch(1);
    checkRow->addWidget(AutoCorrectSet);
    checkRow->addStretch(1);
    grid->addItem(new QSpacerItem(0, 16), gridRow++, 0, 1, 2);
    grid->addLayout(checkRow, gridRow++, 0, 1, 2);

    OKBtn = new QPushButton(tr("&OK"), this);
    CancelBtn = new QPushButton(tr("Ca&ncel"), this);
    for (QPushButton* button : {OKBtn, CancelBtn}) button->setMinimumSize(ButtonWidth, ButtonHeight);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    // Escape and the close box reject the dialog as Cancel does.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(13);
    buttonRow->addStretch(1);
    buttonRow->addWidget(OKBtn);
    buttonRow->addWidget(CancelBtn);
    buttonRow->addStretch(1);

    // The buttons stay below the controls, in view however small the screen.
    grid->setContentsMargins(16, 8, 12, 0);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 23);
    outer->setSpacing(12 + grid->verticalSpacing());
    outer->addWidget(new TFittingScrollArea(contents, this), 1);
    outer->addLayout(buttonRow);

    // Set once every control has its final parent: moving one would change the order.
    setTabOrder(WSet, HSet);
    setTabOrder(HSet, WISet);
    setTabOrder(WISet, HISet);
    setTabOrder(HISet, PicLeftSet);
    setTabOrder(PicLeftSet, PicTopSet);
    setTabOrder(PicTopSet, PicTailSet);
    setTabOrder(PicTailSet, PicPenWidthSet);
    setTabOrder(PicPenWidthSet, OKBtn);
    setTabOrder(OKBtn, CancelBtn);
    setTabOrder(CancelBtn, MazeAlgorithm);
    setTabOrder(MazeAlgorithm, AutoCorrectSet);
    WSet->setFocus();

    SetAccessibleTexts({
        {WSet, tr("Columns across"), tr("How many cells the maze has from left to right")},
        {HSet, tr("Rows down"), tr("How many cells the maze has from top to bottom")},
        {WISet, tr("Width of cells"), tr("The width of one cell, in drawing units")},
        {HISet, tr("Height of cells"), tr("The height of one cell, in drawing units")},
        {PicLeftSet, tr("Left border"), tr("The space left of the maze, in drawing units")},
        {PicTopSet, tr("Top border"), tr("The space above the maze, in drawing units")},
        {PicTailSet, tr("Tail of openings"),
         tr("In the box style, how far the short lines at each opening reach across the border, in drawing units")},
        {PicPenWidthSet, tr("Pen width"), tr("How thick the walls are drawn, in drawing units")},
        {OKBtn, tr("OK"), tr("Takes these settings and draws the maze with them")},
        {CancelBtn, tr("Cancel"), tr("Closes the dialog and changes nothing")},
        {MazeAlgorithm, tr("Maze generation algorithm"), tr("How the maze is grown; each algorithm gives other mazes")},
        {AutoCorrectSet, tr("Auto-correct settings"),
         tr("On OK, lowers the pen width and the tail where they are too wide for the cells")},
    });

    move(192, 107);
    FitDialogToScreen(*this, QSize(ClientWidth, ClientHeight).expandedTo(sizeHint()));
}

void TPelorinOpts::WSetChange() { WVal->setNum(WSet->value()); }
void TPelorinOpts::HSetChange() { HVal->setNum(HSet->value()); }
void TPelorinOpts::WISetChange() { WIVal->setNum(WISet->value()); }
void TPelorinOpts::HISetChange() { HIVal->setNum(HISet->value()); }
void TPelorinOpts::PicLeftSetChange() { PicLeftVal->setNum(PicLeftSet->value()); }
void TPelorinOpts::PicTopSetChange() { PicTopVal->setNum(PicTopSet->value()); }
void TPelorinOpts::PicTailSetChange() { PicTailVal->setNum(PicTailSet->value()); }
void TPelorinOpts::PicPenWidthSetChange() { PicPenWidthVal->setNum(PicPenWidthSet->value()); }

QList<QSlider*> TPelorinOpts::Sliders() const {
    return {WSet, HSet, WISet, HISet, PicLeftSet, PicTopSet, PicTailSet, PicPenWidthSet};
}

pelorin::AlgorithmCode AlgorithmOfItem(int item) {
    const auto algorithms = pelorin::AlgorithmTable();
    if (item < 0 || item >= int(algorithms.size())) item = 0;
    return algorithms[std::size_t(item)].code;
}

int ItemOfAlgorithm(pelorin::AlgorithmCode algorithm) {
    const auto algorithms = pelorin::AlgorithmTable();
    for (std::size_t i = 0; i < algorithms.size(); ++i)
        if (algorithms[i].code == algorithm) return int(i);
    return 0;
}

bool RunOptionsCommand(pelorin::PelorinState& state, TPelorinOpts& dialog) {
    if (!state.AlgorithmsListed) {
        state.AlgorithmsListed = true;
        for (const pelorin::AlgorithmEntry& a : pelorin::AlgorithmTable())
            dialog.MazeAlgorithm->addItem(QCoreApplication::translate("MazeSettings", a.label));
    }

    // A generator that cannot grow the chosen shape is shown but cannot be chosen.
    if (auto* items = qobject_cast<QStandardItemModel*>(dialog.MazeAlgorithm->model())) {
        const auto algorithms = pelorin::AlgorithmTable();
        for (int i = 0; i < items->rowCount() && i < int(algorithms.size()); ++i)
            items->item(i)->setEnabled(pelorin::Contains(algorithms[std::size_t(i)].shapes, state.Settings.Shape.Kind));
    }

    // QSlider clamps into its range and reports only real changes, which keeps every
    // value label in step with its slider.
    const auto table = pelorin::SettingTable();
    const QList<QSlider*> sliders = dialog.Sliders();
    for (std::size_t i = 0; i < table.size(); ++i) sliders[qsizetype(i)]->setValue(state.Settings.*table[i].field);
    dialog.AutoCorrectSet->setChecked(state.Settings.AutoCorrect);
    dialog.MazeAlgorithm->setCurrentIndex(ItemOfAlgorithm(state.Settings.Algorithm));

    if (dialog.exec() != QDialog::Accepted) return false;

    pelorin::MazeSettings chosen = state.Settings;
    chosen.Algorithm = AlgorithmOfItem(dialog.MazeAlgorithm->currentIndex());
    for (std::size_t i = 0; i < table.size(); ++i) chosen.*table[i].field = sliders[qsizetype(i)]->value();
    chosen.AutoCorrect = dialog.AutoCorrectSet->isChecked();
    state.ApplySettings(chosen);
    return true;
}
