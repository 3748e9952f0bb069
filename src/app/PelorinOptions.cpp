#include "PelorinOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <array>

namespace {

// The designed client area and control sizes, in pixels at 96 dpi. The layout keeps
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

struct AlgorithmItem {
    const char* text;
    pelorin::AlgorithmCode code;
};

constexpr std::array<AlgorithmItem, 3> AlgorithmItems{{
    {"Hunt Algorithm", pelorin::algHunt},
    {"Recursive Backtracking (DFS)", pelorin::algBacktracking},
    {"Prim's Algorithm (BFS)", pelorin::algPrim},
}};

QLabel* RightAlignedLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setMinimumWidth(LabelWidth);
    return label;
}

QSlider* SettingSlider(int minimum, QWidget* parent) {
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setRange(minimum, 100);
    slider->setValue(minimum);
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

    struct Row {
        QLabel*& label;
        QLabel*& value;
        QSlider*& slider;
        const char* caption;
        int minimum;
        void (TPelorinOpts::*change)();
    };
    const std::array<Row, 8> rows{{
        {WLabel, WVal, WSet, "&Columns Across", 1, &TPelorinOpts::WSetChange},
        {HLabel, HVal, HSet, "&Rows Down", 1, &TPelorinOpts::HSetChange},
        {WILabel, WIVal, WISet, "&Width of Cells", 1, &TPelorinOpts::WISetChange},
        {HILabel, HIVal, HISet, "&Height of Cells", 1, &TPelorinOpts::HISetChange},
        {PicLeftLabel, PicLeftVal, PicLeftSet, "&Left Border", 0, &TPelorinOpts::PicLeftSetChange},
        {PicTopLabel, PicTopVal, PicTopSet, "&Top Border", 0, &TPelorinOpts::PicTopSetChange},
        {PicTailLabel, PicTailVal, PicTailSet, "\"T&ail\" of Openings", 0, &TPelorinOpts::PicTailSetChange},
        {PicPenWidthLabel, PicPenWidthVal, PicPenWidthSet, "&Pen Width", 1, &TPelorinOpts::PicPenWidthSetChange},
    }};

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 8, 12, 23);
    grid->setHorizontalSpacing(7);
    grid->setVerticalSpacing(3);
    int gridRow = 0;
    for (const Row& row : rows) {
        row.label = RightAlignedLabel(QString::fromUtf8(row.caption), this);
        row.value = RightAlignedLabel(QString(), this);
        row.slider = SettingSlider(row.minimum, this);
        row.label->setBuddy(row.slider);
        connect(row.slider, &QSlider::valueChanged, this, row.change);
        (this->*row.change)();
        grid->addWidget(row.label, gridRow, 0, Qt::AlignBottom);
        grid->addWidget(row.value, gridRow + 1, 0, Qt::AlignTop);
        grid->addWidget(row.slider, gridRow, 1, 2, 1);
        gridRow += 2;
    }
    grid->setColumnStretch(1, 1);

    MazeGenLabel = new QLabel(QStringLiteral("Ma&ze Generation Algorithm"), this);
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

    AutoCorrectSet = new QCheckBox(QStringLiteral("&Auto-Correct Settings"), this);
    auto* checkRow = new QHBoxLayout;
    checkRow->addStretch(1);
    checkRow->addWidget(AutoCorrectSet);
    checkRow->addStretch(1);
    grid->addItem(new QSpacerItem(0, 16), gridRow++, 0, 1, 2);
    grid->addLayout(checkRow, gridRow++, 0, 1, 2);

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    CancelBtn = new QPushButton(QStringLiteral("Ca&ncel"), this);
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
    grid->addItem(new QSpacerItem(0, 12), gridRow++, 0, 1, 2);
    grid->addLayout(buttonRow, gridRow++, 0, 1, 2);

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

    move(192, 107);
    resize(QSize(ClientWidth, ClientHeight).expandedTo(sizeHint()));
}

void TPelorinOpts::WSetChange() { WVal->setNum(WSet->value()); }
void TPelorinOpts::HSetChange() { HVal->setNum(HSet->value()); }
void TPelorinOpts::WISetChange() { WIVal->setNum(WISet->value()); }
void TPelorinOpts::HISetChange() { HIVal->setNum(HISet->value()); }
void TPelorinOpts::PicLeftSetChange() { PicLeftVal->setNum(PicLeftSet->value()); }
void TPelorinOpts::PicTopSetChange() { PicTopVal->setNum(PicTopSet->value()); }
void TPelorinOpts::PicTailSetChange() { PicTailVal->setNum(PicTailSet->value()); }
void TPelorinOpts::PicPenWidthSetChange() { PicPenWidthVal->setNum(PicPenWidthSet->value()); }

pelorin::AlgorithmCode AlgorithmOfItem(int item) {
    if (item < 0 || item >= int(AlgorithmItems.size())) item = 0;
    return AlgorithmItems[std::size_t(item)].code;
}

int ItemOfAlgorithm(pelorin::AlgorithmCode algorithm) {
    for (std::size_t i = 0; i < AlgorithmItems.size(); ++i)
        if (AlgorithmItems[i].code == algorithm) return int(i);
    return 0;
}

bool RunOptionsCommand(pelorin::PelorinState& state, TPelorinOpts& dialog) {
    if (!state.AlgorithmsListed) {
        state.AlgorithmsListed = true;
        for (const AlgorithmItem& item : AlgorithmItems) dialog.MazeAlgorithm->addItem(QString::fromUtf8(item.text));
    }
    const std::int32_t oldW = state.W;
    const std::int32_t oldH = state.H;

    // QSlider clamps into its range and reports only real changes, which keeps every
    // value label in step with its slider.
    dialog.WSet->setValue(state.W);
    dialog.HSet->setValue(state.H);
    dialog.WISet->setValue(state.WI);
    dialog.HISet->setValue(state.HI);
    dialog.PicLeftSet->setValue(state.PicLeft);
    dialog.PicTopSet->setValue(state.PicTop);
    dialog.PicTailSet->setValue(state.PicTail);
    dialog.PicPenWidthSet->setValue(state.PicPenWidth);
    dialog.AutoCorrectSet->setChecked(state.AutoCorrect);
    dialog.MazeAlgorithm->setCurrentIndex(ItemOfAlgorithm(state.Algorithm));

    if (dialog.exec() != QDialog::Accepted) return false;

    state.Algorithm = AlgorithmOfItem(dialog.MazeAlgorithm->currentIndex());
    state.W = dialog.WSet->value();
    state.H = dialog.HSet->value();
    state.WI = dialog.WISet->value();
    state.HI = dialog.HISet->value();
    state.PicLeft = dialog.PicLeftSet->value();
    state.PicTop = dialog.PicTopSet->value();
    state.PicTail = dialog.PicTailSet->value();
    state.PicPenWidth = dialog.PicPenWidthSet->value();
    state.AutoCorrect = dialog.AutoCorrectSet->isChecked();
    if (state.AutoCorrect) state.CorrectSettings();
    if (state.W != oldW || state.H != oldH) {
        state.ResizeGrids();
        state.OffsetX = 0;
        state.OffsetY = 0;
    }
    return true;
}
