#include "ShapeDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "AccessibleText.h"
#include "DialogFit.h"
#include "FilePrompts.h"
#include "MaskFromSource.h"
#include "ShapeTable.h"
#include "TranslatedText.h"

namespace {

// How large the preview is painted.
constexpr QSize kPreviewBounds(320, 320);

bool Holds(pelorin::ShapeSet shapes, pelorin::ShapeKind kind) { return pelorin::Contains(shapes, kind); }

}  // namespace

TShapeDialog::TShapeDialog(const pelorin::PelorinState& state, TFilePrompts& files, QWidget* parent)
    : QDialog(parent),
      base_(state.Settings),
      display_(state.Display),
      mazeNumber_(state.MazeNumber),
      files_(files),
      painter_(kPreviewBounds, this) {
    setWindowTitle(tr("Maze Shape"));
    auto* controls = new QGridLayout;
    int row = 0;

    ShapeLabel = new QLabel(tr("S&hape:"), this);
    ShapeList = new QComboBox(this);
    for (const pelorin::ShapeEntry& shape : pelorin::ShapeTable())
        if (pelorin::ShapeAvailable(shape.kind))
            ShapeList->addItem(QCoreApplication::translate("ShapeTable", shape.label), int(shape.kind));
    ShapeList->setCurrentIndex(std::max(0, ShapeList->findData(int(base_.Shape.Kind))));
    ShapeLabel->setBuddy(ShapeList);
    controls->addWidget(ShapeLabel, row, 0);
    controls->addWidget(ShapeList, row++, 1, 1, 2);

    // One slider per numeric setting of the shapes, in the table's order.
    const pelorin::ShapeSettings defaults = pelorin::DefaultShapeSettings();
    for (const pelorin::ShapeSettingEntry& entry : pelorin::ShapeSettingTable()) {
        auto* label = new QLabel(QCoreApplication::translate("ShapeSettings", entry.label), this);
        auto* slider = new QSlider(Qt::Horizontal, this);
        auto* value = new QLabel(this);
        slider->setRange(entry.minimum, entry.maximum);
        const std::int32_t now = base_.Shape.*entry.field;
        slider->setValue(now >= entry.minimum && now <= entry.maximum ? now : defaults.*entry.field);
        value->setNum(slider->value());
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        label->setBuddy(slider);
        connect(slider, &QSlider::valueChanged, value, qOverload<int>(&QLabel::setNum));
        connect(slider, &QSlider::valueChanged, this, &TShapeDialog::Changed);
        controls->addWidget(label, row, 0);
        controls->addWidget(slider, row, 1);
        controls->addWidget(value, row++, 2);
        SettingLabels << label;
        SettingSliders << slider;
        SettingValues << value;
    }

    const pelorin::OutlineChoiceEntry& outline = pelorin::OutlineChoice();
    OutlineBox = new QGroupBox(QCoreApplication::translate("ShapeSettings", outline.label), this);
    auto* outlineLayout = new QHBoxLayout(OutlineBox);
    auto* outlineGroup = new QButtonGroup(this);
    for (const pelorin::ShapeChoiceWord& word : outline.words) {
        auto* button = new QRadioButton(QCoreApplication::translate("ShapeSettings", word.label), OutlineBox);
        outlineGroup->addButton(button);
        outlineLayout->addWidget(button);
        OutlineButtons << button;
    }
    OutlineButtons.value(int(base_.Shape.Outline), OutlineButtons.first())->setChecked(true);
    connect(outlineGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) Changed();
    });
    controls->addWidget(OutlineBox, row++, 0, 1, 3);

    // The mask's source: a built-in outline, a text or a picture file.
    const pelorin::MaskSource source =
        base_.Shape.Mask ? base_.Shape.Mask->origin : pelorin::MaskSource{};
    MaskBox = new QGroupBox(tr("&Mask Source"), this);
    auto* mask = new QGridLayout(MaskBox);
    auto* sourceGroup = new QButtonGroup(this);
    for (const pelorin::ShapeChoiceWord& word : pelorin::MaskSourceTable()) {
        auto* button = new QRadioButton(QCoreApplication::translate("ShapeSettings", word.label), MaskBox);
        sourceGroup->addButton(button);
        SourceButtons << button;
    }
    SourceButtons.value(int(source.kind), SourceButtons.first())->setChecked(true);
    MaskOutlineLabel = new QLabel(tr("Outli&ne:"), MaskBox);
    MaskOutlineList = new QComboBox(MaskBox);
    for (const pelorin::ShapeChoiceWord& word : pelorin::MaskOutlineTable())
        MaskOutlineList->addItem(QCoreApplication::translate("ShapeSettings", word.label), QString::fromLatin1(word.name));
    MaskOutlineLabel->setBuddy(MaskOutlineList);
    MaskTextLabel = new QLabel(tr("Wor&d or text:"), MaskBox);
    MaskText = new QLineEdit(MaskBox);
    MaskTextLabel->setBuddy(MaskText);
    MaskFileLabel = new QLabel(tr("&File:"), MaskBox);
    MaskFile = new QLineEdit(MaskBox);
    MaskFileLabel->setBuddy(MaskFile);
    BrowseButton = new QPushButton(tr("Bro&wse..."), MaskBox);
    switch (source.kind) {
        case pelorin::MaskSourceKind::Outline:
            MaskOutlineList->setCurrentIndex(std::max(0, MaskOutlineList->findData(QString::fromStdString(source.value))));
            break;
        case pelorin::MaskSourceKind::Text: MaskText->setText(QString::fromStdString(source.value)); break;
        case pelorin::MaskSourceKind::Picture: MaskFile->setText(QString::fromStdString(source.value)); break;
    }
    mask->addWidget(SourceButtons[0], 0, 0);
    mask->addWidget(MaskOutlineLabel, 0, 1);
    mask->addWidget(MaskOutlineList, 0, 2, 1, 2);
    mask->addWidget(SourceButtons[1], 1, 0);
    mask->addWidget(MaskTextLabel, 1, 1);
    mask->addWidget(MaskText, 1, 2, 1, 2);
    mask->addWidget(SourceButtons[2], 2, 0);
    mask->addWidget(MaskFileLabel, 2, 1);
    mask->addWidget(MaskFile, 2, 2);
    mask->addWidget(BrowseButton, 2, 3);
    connect(sourceGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) Changed();
    });
    connect(MaskOutlineList, &QComboBox::currentIndexChanged, this, &TShapeDialog::Changed);
    connect(MaskText, &QLineEdit::textChanged, this, &TShapeDialog::Changed);
    connect(MaskFile, &QLineEdit::textChanged, this, &TShapeDialog::Changed);
    connect(BrowseButton, &QPushButton::clicked, this, &TShapeDialog::Browse);
    controls->addWidget(MaskBox, row++, 0, 1, 3);

    Preview = new QLabel(this);
    Preview->setAlignment(Qt::AlignCenter);
    Preview->setMinimumSize(kPreviewBounds);
    Preview->setFrameShape(QFrame::StyledPanel);
    Problem = new QLabel(this);
    Problem->setWordWrap(true);
    Problem->hide();

    OKBtn = new QPushButton(tr("O&K"), this);
    CancelBtn = new QPushButton(tr("&Cancel"), this);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto* left = new QVBoxLayout;
    left->addLayout(controls);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(Preview);
    right->addWidget(Problem);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);

    connect(ShapeList, &QComboBox::currentIndexChanged, this, &TShapeDialog::Changed);
    connect(&painter_, &TShapePreview::Finished, this, &TShapeDialog::ShowPreview);
    SetAccessibleTexts();
    FitDialogToScreen(*this, sizeHint());
    Changed();
}

pelorin::ShapeKind TShapeDialog::Kind() const { return pelorin::ShapeKind(ShapeList->currentData().toInt()); }

pelorin::MaskSource TShapeDialog::Source() const {
    pelorin::MaskSource source;
    for (int i = 0; i < SourceButtons.size(); ++i)
        if (SourceButtons[i]->isChecked()) source.kind = pelorin::MaskSourceKind(i);
    switch (source.kind) {
        case pelorin::MaskSourceKind::Outline: source.value = MaskOutlineList->currentData().toString().toStdString(); break;
        case pelorin::MaskSourceKind::Text: source.value = MaskText->text().toStdString(); break;
        case pelorin::MaskSourceKind::Picture: source.value = QFile::encodeName(MaskFile->text()).toStdString(); break;
    }
    return source;
}

pelorin::MazeSettings TShapeDialog::Chosen() const {
    pelorin::MazeSettings chosen = base_;
    pelorin::ShapeSettings& shape = chosen.Shape;
    shape.Kind = Kind();
    const auto table = pelorin::ShapeSettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) shape.*table[i].field = SettingSliders[qsizetype(i)]->value();
    for (int i = 0; i < OutlineButtons.size(); ++i)
        if (OutlineButtons[i]->isChecked()) shape.Outline = pelorin::ShapeOutline(i);
    shape.Mask.reset();
    if (shape.Kind == pelorin::ShapeKind::Mask) shape.Mask = pelorin::MaskFromSource(Source(), chosen.W, chosen.H);
    return chosen;
}

void TShapeDialog::Changed() {
    const pelorin::ShapeKind kind = Kind();
    const bool outlined = Holds(pelorin::OutlineChoice().shapes, kind);
    pelorin::ShapeOutline outline = pelorin::ShapeOutline::Own;
    for (int i = 0; i < OutlineButtons.size(); ++i)
        if (OutlineButtons[i]->isChecked()) outline = pelorin::ShapeOutline(i);
    const auto table = pelorin::ShapeSettingTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        pelorin::ShapeSettings shown;
        shown.Kind = kind;
        shown.Outline = outline;
        // A setting of another shape is hidden; one of another algorithm (the growing tree's
        // mix) is shown, greyed, so the user sees where it comes from.
        const bool visible = pelorin::SettingApplies(table[i], shown);
        const bool enabled = pelorin::HasAlgorithm(table[i].algorithms, base_.Algorithm);
        for (QWidget* w : {static_cast<QWidget*>(SettingLabels[qsizetype(i)]), static_cast<QWidget*>(SettingSliders[qsizetype(i)]),
                           static_cast<QWidget*>(SettingValues[qsizetype(i)])}) {
            w->setVisible(visible);
            w->setEnabled(enabled);
        }
    }
    OutlineBox->setVisible(outlined);
    MaskBox->setVisible(kind == pelorin::ShapeKind::Mask);
    const pelorin::MaskSourceKind source = Source().kind;
    MaskOutlineList->setEnabled(source == pelorin::MaskSourceKind::Outline);
    MaskText->setEnabled(source == pelorin::MaskSourceKind::Text);
    MaskFile->setEnabled(source == pelorin::MaskSourceKind::Picture);
    BrowseButton->setEnabled(source == pelorin::MaskSourceKind::Picture);

    try {
        painter_.Start({Chosen(), display_, mazeNumber_});
        Problem->hide();
        OKBtn->setEnabled(true);
    } catch (const std::exception& e) {
        ShowPreview({QImage(), ErrorText(e)});
    }
}

void TShapeDialog::ShowPreview(const ShapePreviewResult& result) {
    Preview->setPixmap(QPixmap::fromImage(result.picture));
    Problem->setText(result.problem);
    Problem->setVisible(!result.problem.isEmpty());
    OKBtn->setEnabled(result.problem.isEmpty());
}

void TShapeDialog::Browse() {
    const QString file = files_.AskOpenFileName(this, tr("Mask Picture"), QFileInfo(MaskFile->text()).path(),
                                                tr("Pictures (*.png *.svg);;All files (*)"));
    if (!file.isEmpty()) MaskFile->setText(file);
}

void TShapeDialog::SetAccessibleTexts() {
    QList<AccessibleText> texts = {
        {ShapeList, tr("Shape"), tr("The outline of the maze and the form of its cells")},
        {OutlineBox, tr("Outline"), tr("Whether a hexagon or triangle maze keeps its own shape or fills a rectangle")},
        {MaskBox, tr("Mask source"), tr("Where the cells a mask keeps come from")},
        {MaskOutlineList, tr("Built-in outline"), tr("The outline the mask keeps the cells of")},
        {MaskText, tr("Mask text"), tr("A word or short text whose letters the mask keeps")},
        {MaskFile, tr("Mask picture file"), tr("A PNG or SVG picture whose dark parts the mask keeps")},
        {BrowseButton, tr("Browse"), tr("Choose the mask's picture file")},
        {Preview, tr("Preview"), tr("A maze of the settings chosen")},
        {OKBtn, tr("OK"), tr("Takes the shape and draws the maze")},
        {CancelBtn, tr("Cancel"), tr("Closes the dialog and changes nothing")},
    };
    for (int i = 0; i < OutlineButtons.size(); ++i)
        texts.append({OutlineButtons[i], OutlineButtons[i]->text().remove(QLatin1Char('&')), tr("An outline of the maze")});
    for (int i = 0; i < SourceButtons.size(); ++i)
        texts.append({SourceButtons[i], SourceButtons[i]->text().remove(QLatin1Char('&')), tr("Where the mask comes from")});
    const auto table = pelorin::ShapeSettingTable();
    for (std::size_t i = 0; i < table.size(); ++i)
        texts.append({SettingSliders[qsizetype(i)], SettingLabels[qsizetype(i)]->text().remove(QLatin1Char('&')),
                      QCoreApplication::translate("ShapeSettings", table[i].about)});
    for (const AccessibleText& text : texts) ::SetAccessibleTexts({text});
}

bool RunShapeCommand(pelorin::PelorinState& state, TShapeDialog& dialog,
                     const std::function<void(const QString&)>& report) {
    if (dialog.exec() != QDialog::Accepted) return false;
    pelorin::MazeSettings chosen;
    try {
        chosen = dialog.Chosen();
    } catch (const pelorin::MaskSourceError& e) {
        report(Translated(e.Text()));
        return false;
    }
    const bool reshaped = !(chosen.Shape == state.Settings.Shape);
    state.ApplySettings(chosen);
    if (reshaped) {
        state.View.OffsetX = 0;
        state.View.OffsetY = 0;
    }
    return true;
}
