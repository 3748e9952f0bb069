#include "WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FilePrompts.h"
#include "MessageLines.h"
#include "SheetPreview.h"
#include "SheetSettings.h"
#include "WorksheetOutput.h"

namespace {

constexpr int kPreviewDelayMs = 100;
const QSize kPreviewBounds(250, 354);  // an A4 page's aspect, either way round within it

QSpinBox* NumberBox(const pelorin::SheetNumber& number, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(number.initial == 0 ? 0 : number.minimum, number.maximum);
    box->setValue(number.initial);
    if (number.initial == 0) box->setSpecialValueText(QStringLiteral("none"));
    return box;
}

QLabel* PreviewLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(kPreviewBounds);
    label->setAlignment(Qt::AlignCenter);
    label->setFrameShape(QFrame::StyledPanel);
    return label;
}

// A row label whose access key moves to `buddy` (a row of several fields has none of its own).
QLabel* BuddyLabel(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setBuddy(buddy);
    return label;
}

QString SizeText(std::int32_t columns, std::int32_t rows) { return QStringLiteral("%1 x %2").arg(columns).arg(rows); }

}  // namespace

TWorksheetDialog::TWorksheetDialog(const pelorin::PelorinState& state, QPrinter& printer, TFilePrompts& filePrompts,
                                   TPrintPrompts& printPrompts, QWidget* parent)
    : QDialog(parent), state_(state), printer_(printer), filePrompts_(filePrompts), printPrompts_(printPrompts) {
    setWindowTitle(QStringLiteral("Worksheets"));

    Count = NumberBox(pelorin::SheetCount, this);
    PerPage = new QComboBox(this);
    for (const pelorin::PerPageChoice& p : pelorin::PerPageTable()) PerPage->addItem(QString::number(p.count), p.count);
    Paper = new QComboBox(this);
    for (const pelorin::PaperChoice& p : pelorin::PaperTable())
        Paper->addItem(QString::fromLatin1(p.label), QString::fromLatin1(p.name));
    Landscape = new QCheckBox(QStringLiteral("&Landscape"), this);
    Margin = NumberBox(pelorin::SheetMarginMm, this);
    Margin->setSuffix(QStringLiteral(" mm"));
    Title = new QLineEdit(this);
    Title->setMaxLength(pelorin::MaxSheetTextLength);
    Instructions = new QLineEdit(this);
    Instructions->setMaxLength(pelorin::MaxSheetTextLength);
    NameLine = new QCheckBox(QStringLiteral("N&ame and date line"), this);
    Answers = new QCheckBox(QStringLiteral("Ans&wer pages"), this);
    Difficulty = new QComboBox(this);
    Difficulty->addItem(QStringLiteral("The window's maze (%1)").arg(SizeText(state.Settings.W, state.Settings.H)));
    for (const pelorin::DifficultyChoice& d : pelorin::DifficultyTable())
        Difficulty->addItem(QStringLiteral("%1 (%2)").arg(QString::fromLatin1(d.label), SizeText(d.columns, d.rows)));
    MinLength = NumberBox(pelorin::MinSolutionLength, this);
    MaxLength = NumberBox(pelorin::MaxSolutionLength, this);
    Messages = new QPlainTextEdit(this);
    Messages->setPlaceholderText(QStringLiteral("One message per line, laid along each maze's path"));
    LoadMessages = new QPushButton(QStringLiteral("L&oad..."), this);
    Grow = new QCheckBox(QStringLiteral("&Grow mazes to fit their messages"), this);

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Mazes:"), Count);
    choices->addRow(QStringLiteral("Per &page:"), PerPage);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(Paper);
    paperRow->addWidget(Landscape);
    choices->addRow(BuddyLabel(QStringLiteral("Pap&er:"), Paper), paperRow);
    choices->addRow(QStringLiteral("Ma&rgins:"), Margin);
    choices->addRow(QStringLiteral("&Title:"), Title);
    choices->addRow(QStringLiteral("&Instructions:"), Instructions);
    choices->addRow(QString(), NameLine);
    choices->addRow(QString(), Answers);
    choices->addRow(QStringLiteral("&Difficulty:"), Difficulty);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(MinLength);
    lengthRow->addWidget(BuddyLabel(QStringLiteral("&up to"), MaxLength));
    lengthRow->addWidget(MaxLength);
    choices->addRow(BuddyLabel(QStringLiteral("Solution lengt&h:"), MinLength), lengthRow);
    auto* messageButtons = new QHBoxLayout;
    messageButtons->addWidget(LoadMessages);
    messageButtons->addWidget(Grow);
    choices->addRow(QStringLiteral("Me&ssages:"), Messages);
    choices->addRow(QString(), messageButtons);

    PuzzlePreview = PreviewLabel(this);
    AnswerPreview = PreviewLabel(this);
    auto* previews = new QHBoxLayout;
    for (const auto& [caption, label] : {std::pair{QStringLiteral("First page"), PuzzlePreview},
                                         std::pair{QStringLiteral("First answer page"), AnswerPreview}}) {
        auto* box = new QGroupBox(caption, this);
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(label);
        previews->addWidget(box);
    }
    Problem = new QLabel(this);
    Problem->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    SaveButton = buttons->addButton(QStringLiteral("Sa&ve PDF..."), QDialogButtonBox::ActionRole);
    PrintButton = buttons->addButton(QStringLiteral("Pri&nt..."), QDialogButtonBox::ActionRole);
    CloseButton = buttons->addButton(QDialogButtonBox::Close);
    CloseButton->setText(QStringLiteral("&Close"));

    auto* top = new QHBoxLayout;
    top->addLayout(choices);
    top->addLayout(previews);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Problem);
    layout->addWidget(buttons);

    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(kPreviewDelayMs);
    connect(&previewTimer_, &QTimer::timeout, this, &TWorksheetDialog::UpdatePreview);
    for (QSpinBox* box : {Count, Margin, MinLength, MaxLength})
        connect(box, &QSpinBox::valueChanged, this, &TWorksheetDialog::SchedulePreview);
    for (QComboBox* box : {PerPage, Paper})
        connect(box, &QComboBox::currentIndexChanged, this, &TWorksheetDialog::SchedulePreview);
    for (QCheckBox* box : {Landscape, NameLine, Answers, Grow})
        connect(box, &QCheckBox::toggled, this, &TWorksheetDialog::SchedulePreview);
    for (QLineEdit* edit : {Title, Instructions})
        connect(edit, &QLineEdit::textChanged, this, &TWorksheetDialog::SchedulePreview);
    connect(Difficulty, &QComboBox::currentIndexChanged, this, &TWorksheetDialog::DifficultyChosen);
    connect(Messages, &QPlainTextEdit::textChanged, this, &TWorksheetDialog::MessagesChanged);
    connect(LoadMessages, &QPushButton::clicked, this, &TWorksheetDialog::LoadMessagesFile);
    connect(SaveButton, &QPushButton::clicked, this, &TWorksheetDialog::SavePdf);
    connect(PrintButton, &QPushButton::clicked, this, &TWorksheetDialog::PrintBook);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
    Grow->setEnabled(false);
    UpdatePreview();
}

void TWorksheetDialog::SchedulePreview() { previewTimer_.start(); }

void TWorksheetDialog::DifficultyChosen() {
    const int chosen = Difficulty->currentIndex() - 1;
    MinLength->setValue(
        chosen < 0 ? 0 : pelorin::DifficultyTable()[std::size_t(chosen)].MinimumFor(state_.Settings.Algorithm));
    SchedulePreview();
}

// A book of messages has a maze for each message, unless fewer are asked for.
void TWorksheetDialog::MessagesChanged() {
    std::vector<pelorin::SheetMessage> messages;
    try {
        messages = pelorin::ParseMessageLines(Messages->toPlainText().toUtf8());
    } catch (const pelorin::MessageLineError&) {
        // MakeSheet names the line.
    }
    if (!messages.empty()) Count->setValue(int(std::min<std::size_t>(messages.size(), std::size_t(Count->maximum()))));
    Grow->setEnabled(!Messages->toPlainText().trimmed().isEmpty());
    SchedulePreview();
}

bool TWorksheetDialog::MakeSheet(pelorin::Worksheet& made, QString& problem) const {
    pelorin::Worksheet sheet;
    sheet.Settings = state_.Settings;
    sheet.Display = state_.Display;
    sheet.Display.ShowSolution = false;
    sheet.FirstMaze = state_.MazeNumber;
    if (const int chosen = Difficulty->currentIndex() - 1; chosen >= 0) {
        const pelorin::DifficultyChoice& d = pelorin::DifficultyTable()[std::size_t(chosen)];
        sheet.Settings.W = d.columns;
        sheet.Settings.H = d.rows;
    }
    sheet.Count = Count->value();
    sheet.PerPage = PerPage->currentData().toInt();
    sheet.Paper = Paper->currentData().toString().toStdString();
    sheet.Landscape = Landscape->isChecked();
    sheet.MarginMm = Margin->value();
    sheet.Title = Title->text().toStdString();
    sheet.Instructions = Instructions->text().toStdString();
    sheet.NameLine = NameLine->isChecked();
    sheet.Answers = Answers->isChecked();
    sheet.MinSolutionLength = MinLength->value();
    sheet.MaxSolutionLength = MaxLength->value();
    if (sheet.MaxSolutionLength != 0 && sheet.MinSolutionLength > sheet.MaxSolutionLength) {
        problem = QStringLiteral("The shortest solution length is more than the longest.");
        return false;
    }
    try {
        sheet.Messages = pelorin::ParseMessageLines(Messages->toPlainText().toUtf8());
    } catch (const pelorin::MessageLineError& e) {
        problem = QStringLiteral("Messages, %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    if (!sheet.Messages.empty() && std::size_t(sheet.Count) > sheet.Messages.size()) {
        problem =
            QStringLiteral("%1 mazes need %1 messages; there are %2.").arg(sheet.Count).arg(sheet.Messages.size());
        return false;
    }
    sheet.Grow = Grow->isChecked() && !sheet.Messages.empty();
    made = std::move(sheet);
    return true;
}

void TWorksheetDialog::UpdatePreview() {
    previewTimer_.stop();
    PuzzlePreview->clear();
    AnswerPreview->clear();
    pelorin::Worksheet sheet;
    QString problem;
    if (MakeSheet(sheet, problem)) {
        try {
            pelorin::SheetBook book(sheet);
            PuzzlePreview->setPixmap(QPixmap::fromImage(pelorin::PaintSheetPreview(book, 0, kPreviewBounds)));
            if (sheet.Answers)
                AnswerPreview->setPixmap(
                    QPixmap::fromImage(pelorin::PaintSheetPreview(book, sheet.PuzzlePages(), kPreviewBounds)));
            else
                AnswerPreview->setText(QStringLiteral("No answer pages"));
        } catch (const pelorin::ChainError& e) {
            problem = QString::fromUtf8(e.what());
        }
    }
    Problem->setText(problem);
    SaveButton->setEnabled(problem.isEmpty());
    PrintButton->setEnabled(problem.isEmpty());
}

void TWorksheetDialog::LoadMessagesFile() {
    const QString name = filePrompts_.AskOpenFileName(this, QStringLiteral("Load Messages"),
                                                      QStringLiteral("Text files (*.txt);;All files (*)"));
    if (name.isEmpty()) return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        filePrompts_.ShowMessage(this, QStringLiteral("\"%1\" could not be read: %2").arg(name, file.errorString()));
        return;
    }
    Messages->setPlainText(QString::fromUtf8(file.readAll()));
}

std::optional<pelorin::Worksheet> TWorksheetDialog::SheetOrSayWhy() {
    pelorin::Worksheet sheet;
    QString problem;
    if (MakeSheet(sheet, problem)) return sheet;
    filePrompts_.ShowMessage(this, problem);
    return std::nullopt;
}

bool TWorksheetDialog::SavePdf() {
    const std::optional<pelorin::Worksheet> sheet = SheetOrSayWhy();
    if (!sheet) return false;
    QString name = filePrompts_.AskSaveFileName(this, QStringLiteral("Save Worksheets"),
                                                QStringLiteral("worksheets.pdf"), QStringLiteral("PDF files (*.pdf)"));
    if (name.isEmpty()) return false;
    if (!name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) name += QLatin1String(".pdf");
    return SaveWorksheets(this, *sheet, name, filePrompts_);
}

bool TWorksheetDialog::PrintBook() {
    const std::optional<pelorin::Worksheet> sheet = SheetOrSayWhy();
    return sheet && PrintWorksheets(this, *sheet, printer_, printPrompts_);
}
