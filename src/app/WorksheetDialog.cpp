#include "WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

#include "AccessibleText.h"
#include "DialogFit.h"
#include "FilePrompts.h"
#include "MessageLines.h"
#include "PathBounds.h"
#include "SaveFileDialog.h"
#include "SheetSettings.h"
#include "WorksheetOutput.h"

namespace {

constexpr int kPreviewDelayMs = 100;
// A search that has not ended after this long says so, with a way to stop it.
constexpr int kSearchingNoteDelayMs = 250;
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

// Why no maze of the book's size can meet its bounds, or nothing when one may: the bounds
// are refused at once rather than searched for. A book that grows its mazes for their
// messages may have mazes larger than its size, with longer paths.
QString BoundsNoMazeMeets(const pelorin::Worksheet& sheet) {
    const std::int32_t w = sheet.Settings.W, h = sheet.Settings.H;
    const auto [shortest, longest] = pelorin::PossiblePathLengths(sheet.Settings);
    if (!sheet.Grow && sheet.MinSolutionLength > longest)
        return QStringLiteral("No %1 maze has a solution path of %2 cells or more: the longest possible is %3.")
            .arg(SizeText(w, h))
            .arg(sheet.MinSolutionLength)
            .arg(longest);
    if (sheet.MaxSolutionLength != 0 && sheet.MaxSolutionLength < shortest)
        return QStringLiteral("No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.")
            .arg(SizeText(w, h))
            .arg(sheet.MaxSolutionLength)
            .arg(shortest);
    return {};
}

}  // namespace

TWorksheetDialog::TWorksheetDialog(const pelorin::PelorinState& state, QPrinter& printer, TFilePrompts& filePrompts,
                                   TPrintPrompts& printPrompts, QString& folder, QWidget* parent)
    : QDialog(parent),
      state_(state),
      printer_(printer),
      filePrompts_(filePrompts),
      printPrompts_(printPrompts),
      folder_(folder),
      search_(kPreviewBounds) {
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
    Messages->setTabChangesFocus(true);  // Tab goes on to the controls after it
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
    StopSearch = new QPushButton(QStringLiteral("Stop loo&king"), this);
    StopSearch->hide();
    Saved = new QLabel(this);
    Saved->setWordWrap(true);
    Saved->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    SaveButton = buttons->addButton(QStringLiteral("Sa&ve PDF..."), QDialogButtonBox::ActionRole);
    PrintButton = buttons->addButton(QStringLiteral("Pri&nt..."), QDialogButtonBox::ActionRole);
    CloseButton = buttons->addButton(QDialogButtonBox::Close);
    CloseButton->setText(QStringLiteral("&Close"));

    // The choices and previews scroll when the screen is too small for them; the state
    // of the search and the buttons stay in view below.
    auto* contents = new QWidget;
    auto* top = new QHBoxLayout(contents);
    top->setContentsMargins(0, 0, 0, 0);
    top->addLayout(choices);
    top->addLayout(previews);
    auto* problemRow = new QHBoxLayout;
    problemRow->addWidget(Problem, 1);
    problemRow->addWidget(StopSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new TFittingScrollArea(contents, this), 1);
    layout->addLayout(problemRow);
    layout->addWidget(Saved);
    layout->addWidget(buttons);

    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(kPreviewDelayMs);
    connect(&previewTimer_, &QTimer::timeout, this, &TWorksheetDialog::UpdatePreview);
    searchingTimer_.setSingleShot(true);
    searchingTimer_.setInterval(kSearchingNoteDelayMs);
    connect(&searchingTimer_, &QTimer::timeout, this, &TWorksheetDialog::ShowSearching);
    connect(&search_, &TSheetPreviewSearch::Finished, this, &TWorksheetDialog::ShowPreviews);
    connect(StopSearch, &QPushButton::clicked, &search_, &TSheetPreviewSearch::Stop);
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
    SetAccessibleTexts({
        {Count, tr("Number of mazes"), tr("How many mazes the book holds")},
        {PerPage, tr("Mazes per page"), tr("How many mazes each puzzle page holds")},
        {Paper, tr("Paper size"), tr("The size of the book's pages")},
        {Landscape, tr("Landscape"), tr("Turns the pages on their side")},
        {Margin, tr("Margins"), tr("The blank border around each page, in millimetres")},
        {Title, tr("Title"), tr("Printed at the top of each puzzle page")},
        {Instructions, tr("Instructions"), tr("Printed under the title")},
        {NameLine, tr("Name and date line"), tr("Adds a line for a name and the date to each puzzle page")},
        {Answers, tr("Answer pages"), tr("Adds pages with every maze solved after the puzzle pages")},
        {Difficulty, tr("Difficulty"), tr("The size of the mazes: the window's own, or the size of a difficulty")},
        {MinLength, tr("Shortest solution length"),
         tr("Only mazes whose solution path has at least this many cells; none for no bound")},
        {MaxLength, tr("Longest solution length"),
         tr("Only mazes whose solution path has at most this many cells; none for no bound")},
        {Messages, tr("Messages"), tr("One message per line, each laid along the solution path of its own maze")},
        {LoadMessages, tr("Load messages"), tr("Reads the messages from a text file, one per line")},
        {Grow, tr("Grow mazes to fit their messages"),
         tr("Makes a maze larger when its message is longer than its solution path")},
        {StopSearch, tr("Stop looking"), tr("Stops the search for mazes within the bounds")},
        {SaveButton, tr("Save PDF"), tr("Saves the book as a PDF file")},
        {PrintButton, tr("Print"), tr("Prints the book")},
        {CloseButton, tr("Close"), tr("Closes the dialog")},
    });
    Grow->setEnabled(false);
    FitDialogToScreen(*this);
    UpdatePreview();
}

void TWorksheetDialog::SchedulePreview() {
    // What was saved or previewed belongs to the choices before.
    Saved->clear();
    EnableOutput(false);
    previewTimer_.start();
}

void TWorksheetDialog::EnableOutput(bool enabled) {
    SaveButton->setEnabled(enabled);
    PrintButton->setEnabled(enabled);
}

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
    if (const QString never = BoundsNoMazeMeets(sheet); !never.isEmpty()) {
        problem = never;
        return false;
    }
    made = std::move(sheet);
    return true;
}

void TWorksheetDialog::UpdatePreview() {
    previewTimer_.stop();
    pelorin::Worksheet sheet;
    QString problem;
    if (!MakeSheet(sheet, problem)) {
        search_.Drop();
        SheetPreviews refused;
        refused.problem = problem;
        ShowPreviews(refused);
        return;
    }
    EnableOutput(false);
    search_.Start(std::move(sheet));
    searchingTimer_.start();
}

void TWorksheetDialog::ShowSearching() {
    if (!search_.Running()) return;
    PuzzlePreview->setText(QStringLiteral("searching..."));
    AnswerPreview->setText(QStringLiteral("searching..."));
    Problem->clear();
    StopSearch->show();
}

void TWorksheetDialog::ShowPreviews(const SheetPreviews& previews) {
    searchingTimer_.stop();
    StopSearch->hide();
    PuzzlePreview->clear();
    AnswerPreview->clear();
    const bool made = previews.problem.isEmpty() && !previews.stopped;
    if (made) {
        PuzzlePreview->setPixmap(QPixmap::fromImage(previews.puzzle));
        if (previews.answer.isNull())
            AnswerPreview->setText(QStringLiteral("No answer pages"));
        else
            AnswerPreview->setPixmap(QPixmap::fromImage(previews.answer));
    } else if (previews.stopped) {
        PuzzlePreview->setText(QStringLiteral("stopped"));
        AnswerPreview->setText(QStringLiteral("stopped"));
    }
    Problem->setText(previews.stopped ? QStringLiteral("The search was stopped; change a choice to search again.")
                                      : previews.problem);
    EnableOutput(made);
}

void TWorksheetDialog::LoadMessagesFile() {
    const QString name = filePrompts_.AskOpenFileName(this, QStringLiteral("Load Messages"),
                                                      StartFolder(folder_, QStandardPaths::DocumentsLocation),
                                                      QStringLiteral("Text files (*.txt);;All files (*)"));
    if (name.isEmpty()) return;
    folder_ = QFileInfo(name).absolutePath();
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
    const QString suffix = QStringLiteral("pdf");
    const QString suggested =
        QDir(StartFolder(folder_, QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("worksheets.pdf"));
    const QString asked = filePrompts_.AskSaveFileName(this, QStringLiteral("Save Worksheets"), suggested,
                                                       QStringLiteral("PDF files (*.pdf)"), suffix);
    if (asked.isEmpty()) return false;
    const QString name = WithSuffix(asked, suffix);
    folder_ = QFileInfo(name).absolutePath();
    if (!SaveWorksheets(this, *sheet, name, filePrompts_)) return false;
    const std::int32_t pages = sheet->PageCount();
    Saved->setText(
        QStringLiteral("Saved %1 %2 as \"%3\".")
            .arg(pages)
            .arg(pages == 1 ? QStringLiteral("page") : QStringLiteral("pages"), QDir::toNativeSeparators(name)));
    return true;
}

bool TWorksheetDialog::PrintBook() {
    const std::optional<pelorin::Worksheet> sheet = SheetOrSayWhy();
    return sheet && PrintWorksheets(this, *sheet, printer_, printPrompts_);
}
