#include "WorksheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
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
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include "AccessibleText.h"
#include "DialogFit.h"
#include "FilePrompts.h"
#include "MessageGrowth.h"
#include "MessageLines.h"
#include "PathBounds.h"
#include "SaveFileDialog.h"
#include "SheetPlan.h"
#include "SheetSettings.h"
#include "TranslatedText.h"
#include "Translations.h"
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
    if (number.initial == 0) box->setSpecialValueText(TWorksheetDialog::tr("none"));
    return box;
}

QDoubleSpinBox* DifficultyBox(double initial, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(1);  // the book compares difficulties in tenths
    box->setSingleStep(0.1);
    box->setRange(pelorin::LowestDifficulty, pelorin::HighestDifficulty);
    box->setValue(initial);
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
// messages may have mazes larger than its size, with longer paths and higher difficulties.
QString BoundsNoMazeMeets(const pelorin::Worksheet& sheet) {
    const std::int32_t w = sheet.Settings.W, h = sheet.Settings.H;
    const auto [shortest, longest] = pelorin::PossiblePathLengths(sheet.Settings);
    if (!sheet.Grow && sheet.MinSolutionLength > longest)
        return TWorksheetDialog::tr("No %1 maze has a solution path of %2 cells or more: the longest possible is %3.")
            .arg(SizeText(w, h))
            .arg(sheet.MinSolutionLength)
            .arg(longest);
    if (sheet.MaxSolutionLength != 0 && sheet.MaxSolutionLength < shortest)
        return TWorksheetDialog::tr("No %1 maze has a solution path of %2 cells or fewer: the shortest possible is %3.")
            .arg(SizeText(w, h))
            .arg(sheet.MaxSolutionLength)
            .arg(shortest);
    if (!sheet.HasMinDifficulty()) return {};
    const double highest = pelorin::HighestBookDifficulty(sheet.Settings, sheet.MinSolutionLength, sheet.Grow);
    if (pelorin::DifficultyTenths(sheet.MinDifficulty) <= pelorin::DifficultyTenths(highest)) return {};
    // Whole sentences, one for each case, so that each translation words its own.
    const QString size = SizeText(w, h), length = QString::number(sheet.MinSolutionLength);
    const QString least = QString::fromStdString(pelorin::DifficultyText(sheet.MinDifficulty));
    const QString most = QString::fromStdString(pelorin::DifficultyText(highest));
    if (sheet.MinSolutionLength == 0)
        return (sheet.Grow
                    ? TWorksheetDialog::tr("No %1 maze, grown as far as it goes, has a difficulty of %2 or more: "
                                           "the highest possible is %3.")
                    : TWorksheetDialog::tr("No %1 maze has a difficulty of %2 or more: the highest possible is %3."))
            .arg(size, least, most);
    return (sheet.Grow
                ? TWorksheetDialog::tr("No %1 maze, grown as far as it goes, with a solution path of at least %4 "
                                       "cells has a difficulty of %2 or more: the highest possible is %3.")
                : TWorksheetDialog::tr("No %1 maze with a solution path of at least %4 cells has a difficulty "
                                       "of %2 or more: the highest possible is %3."))
        .arg(size, least, most, length);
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
    setWindowTitle(tr("Worksheets"));

    Count = NumberBox(pelorin::SheetCount, this);
    PerPage = new QComboBox(this);
    for (const pelorin::PerPageChoice& p : pelorin::PerPageTable()) PerPage->addItem(QString::number(p.count), p.count);
    Paper = new QComboBox(this);
    for (const pelorin::PaperChoice& p : pelorin::PaperTable())
        Paper->addItem(QString::fromLatin1(p.label), QString::fromLatin1(p.name));
    Paper->setEditable(true);
    Paper->setInsertPolicy(QComboBox::NoInsert);
    Paper->lineEdit()->setPlaceholderText(tr("or a size: 6x9in"));
    Paper->setToolTip(tr("A paper of the list, or any size with a unit: 150x200mm, 6x9in or 432x648pt"));
    Landscape = new QCheckBox(tr("Lan&dscape"), this);
    Margin = NumberBox(pelorin::SheetMarginMm, this);
    Margin->setSuffix(QStringLiteral(" mm"));
    Title = new QLineEdit(this);
    Title->setMaxLength(pelorin::MaxSheetTextLength);
    Instructions = new QLineEdit(this);
    Instructions->setMaxLength(pelorin::MaxSheetTextLength);
    NameLine = new QCheckBox(tr("N&ame and date line"), this);
    Language = new QComboBox(this);
    for (const pelorin::BookLanguage& language : pelorin::BookLanguageTable())
        Language->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    Language->setCurrentIndex(std::max(0, Language->findData(WindowLanguage())));
    PageNumbers = new QSpinBox(this);
    PageNumbers->setRange(0, pelorin::SheetFirstPage.maximum);
    PageNumbers->setSpecialValueText(tr("none"));
    PageNumbers->setToolTip(tr("The first page's number; odd numbers are right-hand pages"));
    EvenPages = new QCheckBox(tr("E&xtra blank page for an even count"), this);
    Answers = new QComboBox(this);
    Answers->addItem(tr("None", "no answer pages"), -1);
    Answers->addItem(tr("As many a page as stay clear (cells of %1 mm)").arg(pelorin::MinAnswerCellMm), 0);
    for (const pelorin::PerPageChoice& p : pelorin::AnswersPerPageTable())
        Answers->addItem(tr("%1 a page").arg(p.count), p.count);
    AnswersTitle = new QLineEdit(QString::fromUtf8(BookWords().answersTitle), this);
    AnswersTitle->setMaxLength(pelorin::MaxSheetTextLength);
    Bleed = new QCheckBox(tr("Bleed of 1/&8 in at the top, the bottom and the outer edge"), this);
    Gutter = new QComboBox(this);
    Gutter->addItem(tr("None", "no gutter"), 0);
    Gutter->addItem(tr("From the page count"), -1);
    for (std::int32_t mm = pelorin::SheetGutterMm.minimum; mm <= pelorin::SheetGutterMm.maximum; ++mm)
        Gutter->addItem(tr("%1 mm").arg(mm), mm);
    PrintSize = new QComboBox(this);
    PrintSize->addItem(tr("Ordinary"));
    PrintSize->addItem(tr("Ordinary, with start and finish marks"));
    PrintSize->addItem(tr("Large print, with start and finish marks"));
    Difficulty = new QComboBox(this);
    Difficulty->addItem(tr("The window's maze (%1)").arg(SizeText(state.Settings.W, state.Settings.H)));
    for (const pelorin::DifficultyChoice& d : pelorin::DifficultyTable())
        Difficulty->addItem(
            tr("%1 (%2)").arg(QCoreApplication::translate("SheetSettings", d.label), SizeText(d.columns, d.rows)));
    MinLength = NumberBox(pelorin::MinSolutionLength, this);
    MaxLength = NumberBox(pelorin::MaxSolutionLength, this);
    const pelorin::DifficultyBand wholeRange;
    MinDifficulty = DifficultyBox(wholeRange.minimum, this);
    MaxDifficulty = DifficultyBox(wholeRange.maximum, this);
    EasierFirst = new QCheckBox(tr("Easier mazes first, &judged by difficulty"), this);
    ShowDifficulty = new QCheckBox(tr("Show difficulty and 1 to &5 stars in labels"), this);
    Messages = new QPlainTextEdit(this);
    Messages->setPlaceholderText(tr("One message per line, laid along each maze's path"));
    Messages->setTabChangesFocus(true);  // Tab goes on to the controls after it
    LoadMessages = new QPushButton(tr("L&oad..."), this);
    Grow = new QCheckBox(tr("Grow mazes as their me&ssages require"), this);

    auto* mazes = new QFormLayout;
    mazes->addRow(tr("&Mazes:"), Count);
    mazes->addRow(tr("Di&fficulty:"), Difficulty);
    auto* lengthRow = new QHBoxLayout;
    lengthRow->addWidget(MinLength);
    lengthRow->addWidget(BuddyLabel(tr("&up to"), MaxLength));
    lengthRow->addWidget(MaxLength);
    mazes->addRow(BuddyLabel(tr("Solution lengt&h:"), MinLength), lengthRow);
    auto* difficultyRow = new QHBoxLayout;
    difficultyRow->addWidget(MinDifficulty);
    difficultyRow->addWidget(new QLabel(tr("to"), this));
    difficultyRow->addWidget(MaxDifficulty);
    difficultyRow->addWidget(BuddyLabel(tr("of 1&0"), MaxDifficulty));
    difficultyRow->addStretch();
    mazes->addRow(BuddyLabel(tr("Re&quired difficulty:"), MinDifficulty), difficultyRow);
    mazes->addRow(QString(), EasierFirst);
    mazes->addRow(QString(), ShowDifficulty);
    auto* messageButtons = new QHBoxLayout;
    messageButtons->addWidget(LoadMessages);
    messageButtons->addWidget(Grow);
    mazes->addRow(tr("Messages, &1 a line:"), Messages);
    mazes->addRow(QString(), messageButtons);

    auto* pages = new QFormLayout;
    pages->addRow(tr("Per &page:"), PerPage);
    auto* paperRow = new QHBoxLayout;
    paperRow->addWidget(Paper, 1);
    paperRow->addWidget(Landscape);
    pages->addRow(BuddyLabel(tr("Pap&er:"), Paper), paperRow);
    pages->addRow(tr("Ma&rgins:"), Margin);
    pages->addRow(tr("&Title:"), Title);
    pages->addRow(tr("&Instructions:"), Instructions);
    pages->addRow(QString(), NameLine);
    pages->addRow(tr("&Language:"), Language);
    pages->addRow(tr("Page num&bers from:"), PageNumbers);
    pages->addRow(QString(), EvenPages);
    auto* answers = new QFormLayout;
    answers->addRow(tr("Ans&wer pages:"), Answers);
    answers->addRow(tr("Answer ke&y title:"), AnswersTitle);
    auto* print = new QFormLayout;
    print->addRow(QString(), Bleed);
    print->addRow(tr("&Gutter:"), Gutter);
    print->addRow(tr("Print si&ze:"), PrintSize);

    auto* choices = new QVBoxLayout;
    choices->addLayout(mazes);
    for (const auto& [caption, form] : {std::pair{tr("Pages"), pages},
                                        std::pair{tr("Answers"), answers},
                                        std::pair{tr("Print"), print}}) {
        auto* box = new QGroupBox(caption, this);
        box->setLayout(form);
        choices->addWidget(box);
    }
    choices->addStretch();

    PuzzlePreview = PreviewLabel(this);
    AnswerPreview = PreviewLabel(this);
    auto* previews = new QHBoxLayout;
    for (const auto& [caption, label] : {std::pair{tr("First page"), PuzzlePreview},
                                         std::pair{tr("First answer page"), AnswerPreview}}) {
        auto* box = new QGroupBox(caption, this);
        auto* inner = new QVBoxLayout(box);
        inner->addWidget(label);
        previews->addWidget(box);
    }
    Problem = new QLabel(this);
    Problem->setWordWrap(true);
    StopSearch = new QPushButton(tr("Stop loo&king"), this);
    StopSearch->hide();
    Saved = new QLabel(this);
    Saved->setWordWrap(true);
    Saved->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(this);
    SaveButton = buttons->addButton(tr("Sa&ve PDF..."), QDialogButtonBox::ActionRole);
    PrintButton = buttons->addButton(tr("Pri&nt..."), QDialogButtonBox::ActionRole);
    CloseButton = buttons->addButton(QDialogButtonBox::Close);
    CloseButton->setText(tr("&Close"));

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
    for (QSpinBox* box : {Count, Margin, MinLength, MaxLength, PageNumbers})
        connect(box, &QSpinBox::valueChanged, this, &TWorksheetDialog::SchedulePreview);
    connect(Language, &QComboBox::currentIndexChanged, this, &TWorksheetDialog::LanguageChosen);
    for (QComboBox* box : {PerPage, Paper, Answers, Gutter, PrintSize})
        connect(box, &QComboBox::currentIndexChanged, this, &TWorksheetDialog::SchedulePreview);
    connect(Paper, &QComboBox::editTextChanged, this, &TWorksheetDialog::SchedulePreview);
    for (QDoubleSpinBox* box : {MinDifficulty, MaxDifficulty})
        connect(box, &QDoubleSpinBox::valueChanged, this, &TWorksheetDialog::SchedulePreview);
    for (QCheckBox* box : {Landscape, NameLine, EvenPages, Bleed, Grow, EasierFirst, ShowDifficulty})
        connect(box, &QCheckBox::toggled, this, &TWorksheetDialog::SchedulePreview);
    for (QLineEdit* edit : {Title, Instructions, AnswersTitle})
        connect(edit, &QLineEdit::textChanged, this, &TWorksheetDialog::SchedulePreview);
    // A number set by hand is the user's: the dialog leaves it alone from then on (it sets
    // its own without a signal).
    connect(PageNumbers, &QSpinBox::valueChanged, this, [this] { pageNumbersChosen_ = true; });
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
        {Language, tr("Language of the book"),
         tr("The language of the words printed on the pages: the answer pages' title, the name and date line, the "
            "labels and the start and finish marks")},
        {PageNumbers, tr("Page numbers from"),
         tr("The number of the book's first page, at the outer bottom corner; none for no page numbers")},
        {EvenPages, tr("Extra blank page for an even count"),
         tr("Adds a blank page at the end when the book would have an odd number of pages")},
        {Answers, tr("Answer pages"),
         tr("Whether the book ends with pages of every maze solved, and how many answers each page holds")},
        {AnswersTitle, tr("Answer key title"), tr("Printed at the top of each answer page")},
        {Bleed, tr("Bleed"), tr("Adds an eighth of an inch at the top, the bottom and the outer edge of each page")},
        {Gutter, tr("Gutter"), tr("The inner margin for binding: none, from the page count, or in millimetres")},
        {PrintSize, tr("Print size"),
         tr("Ordinary mazes, mazes with start and finish marks, or large print for young and older solvers")},
        {Difficulty, tr("Difficulty"),
         tr("The size of the mazes: the window's own, or the size, shortest solution length and band of "
            "difficulties of a difficulty")},
        {MinLength, tr("Shortest solution length"),
         tr("Only mazes whose solution path has at least this many cells; none for no bound")},
        {MaxLength, tr("Longest solution length"),
         tr("Only mazes whose solution path has at most this many cells; none for no bound")},
        {MinDifficulty, tr("Lowest difficulty"),
         tr("Only mazes whose measured difficulty, from 0 for a corridor to 10, is at least this; 0 for no bound")},
        {MaxDifficulty, tr("Highest difficulty"),
         tr("Only mazes whose measured difficulty, from 0 for a corridor to 10, is at most this; 10 for no bound")},
        {EasierFirst, tr("Easier mazes first"),
         tr("Puts the book's mazes in order of difficulty, the easier first; mazes of one difficulty stay in the "
            "order found, each with its message")},
        {ShowDifficulty, tr("Show each maze's difficulty"),
         tr("Adds each maze's difficulty and a line of one to five stars to its label")},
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

const pelorin::BookLanguage& TWorksheetDialog::BookWords() const {
    return pelorin::BookLanguageOf(Language->currentData().toString().toStdString());
}

// A title that is a language's own follows the language chosen; one typed stays.
void TWorksheetDialog::LanguageChosen() {
    const QString title = AnswersTitle->text();
    for (const pelorin::BookLanguage& language : pelorin::BookLanguageTable())
        if (title == QString::fromUtf8(language.answersTitle))
            AnswersTitle->setText(QString::fromUtf8(BookWords().answersTitle));
    SchedulePreview();
}

// A difficulty sets the shortest solution length and the band of difficulties for the
// window's algorithm; the window's own size has no bounds.
void TWorksheetDialog::DifficultyChosen() {
    const int chosen = Difficulty->currentIndex() - 1;
    const pelorin::DifficultyChoice* d = chosen < 0 ? nullptr : &pelorin::DifficultyTable()[std::size_t(chosen)];
    const pelorin::DifficultyBand band = d ? d->BandFor(state_.Settings.Algorithm) : pelorin::DifficultyBand();
    MinLength->setValue(d ? d->MinimumFor(state_.Settings.Algorithm) : 0);
    MinDifficulty->setValue(band.minimum);
    MaxDifficulty->setValue(band.maximum);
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
    if (Paper->currentText() == Paper->itemText(Paper->currentIndex())) {
        sheet.Paper = Paper->currentData().toString().toStdString();
    } else {
        sheet.PageSize = Paper->currentText().trimmed().toStdString();
        if (const pelorin::PageSizeValue size = pelorin::ReadPageSize(sheet.PageSize); !size.problem.empty()) {
            problem = tr("Paper: %1.").arg(Translated(size.problem));
            return false;
        }
    }
    sheet.Landscape = Landscape->isChecked();
    sheet.MarginMm = Margin->value();
    sheet.Title = Title->text().toStdString();
    sheet.Instructions = Instructions->text().toStdString();
    sheet.NameLine = NameLine->isChecked();
    sheet.Language = BookWords().code;
    sheet.PageNumbers = PageNumbers->value() != 0;
    if (sheet.PageNumbers) sheet.FirstPage = PageNumbers->value();
    sheet.EvenPages = EvenPages->isChecked();
    sheet.Answers = Answers->currentData().toInt() >= 0;
    if (sheet.Answers) sheet.AnswersPerPage = Answers->currentData().toInt();
    sheet.AnswersTitle = AnswersTitle->text().toStdString();
    sheet.Bleed = Bleed->isChecked();
    sheet.GutterAuto = Gutter->currentData().toInt() < 0;
    sheet.GutterMm = std::max(0, Gutter->currentData().toInt());
    sheet.Marks = PrintSize->currentIndex() == 1;
    sheet.LargePrint = PrintSize->currentIndex() == 2;
    sheet.MinSolutionLength = MinLength->value();
    sheet.MaxSolutionLength = MaxLength->value();
    if (sheet.MaxSolutionLength != 0 && sheet.MinSolutionLength > sheet.MaxSolutionLength) {
        problem = tr("The shortest solution length is more than the longest.");
        return false;
    }
    sheet.MinDifficulty = MinDifficulty->value();
    sheet.MaxDifficulty = MaxDifficulty->value();
    if (pelorin::DifficultyTenths(sheet.MinDifficulty) > pelorin::DifficultyTenths(sheet.MaxDifficulty)) {
        problem = tr("The lowest required difficulty is more than the highest.");
        return false;
    }
    sheet.Order = EasierFirst->isChecked() ? pelorin::SheetOrder::EasierFirst : pelorin::SheetOrder::Chain;
    sheet.ShowDifficulty = ShowDifficulty->isChecked();
    try {
        sheet.Messages = pelorin::ParseMessageLines(Messages->toPlainText().toUtf8());
    } catch (const pelorin::MessageLineError& e) {
        problem = tr("Messages, %1").arg(Translated(e.Text()));
        return false;
    }
    if (!sheet.Messages.empty() && std::size_t(sheet.Count) > sheet.Messages.size()) {
        problem =
            tr("%1 mazes need %1 messages; there are %2.").arg(sheet.Count).arg(sheet.Messages.size());
        return false;
    }
    sheet.Grow = Grow->isChecked() && !sheet.Messages.empty();
    if (const QString never = BoundsNoMazeMeets(sheet); !never.isEmpty()) {
        problem = never;
        return false;
    }
    if (const std::optional<pelorin::SheetProblem> refused = pelorin::PrintProblem(sheet)) {
        QString text = Translated(refused->text);
        text[0] = text[0].toUpper();
        problem = text + QLatin1Char('.');
        return false;
    }
    made = std::move(sheet);
    return true;
}

void TWorksheetDialog::NumberPagesOf(const pelorin::Worksheet& sheet) {
    if (pageNumbersChosen_) return;
    const int wanted = pelorin::PlanSheet(sheet).pageCount > 2 ? pelorin::SheetFirstPage.initial : 0;
    if ((PageNumbers->value() != 0) == (wanted != 0)) return;
    const QSignalBlocker quiet(PageNumbers);  // the book is made again below
    PageNumbers->setValue(wanted);
}

void TWorksheetDialog::UpdatePreview() {
    previewTimer_.stop();
    pelorin::Worksheet sheet;
    QString problem;
    if (MakeSheet(sheet, problem)) {
        NumberPagesOf(sheet);
        MakeSheet(sheet, problem);
    }
    if (!problem.isEmpty()) {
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
    PuzzlePreview->setText(tr("searching..."));
    AnswerPreview->setText(tr("searching..."));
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
            AnswerPreview->setText(tr("No answer pages"));
        else
            AnswerPreview->setPixmap(QPixmap::fromImage(previews.answer));
    } else if (previews.stopped) {
        PuzzlePreview->setText(tr("stopped"));
        AnswerPreview->setText(tr("stopped"));
    }
    Problem->setText(previews.stopped ? tr("The search was stopped; change a choice to search again.")
                                      : previews.problem);
    EnableOutput(made);
}

void TWorksheetDialog::LoadMessagesFile() {
    const QString name = filePrompts_.AskOpenFileName(this, tr("Load Messages"),
                                                      StartFolder(folder_, QStandardPaths::DocumentsLocation),
                                                      tr("Text files (*.txt);;All files (*)"));
    if (name.isEmpty()) return;
    folder_ = QFileInfo(name).absolutePath();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        filePrompts_.ShowMessage(this, tr("\"%1\" could not be read: %2").arg(name, file.errorString()));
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
    const QString asked = filePrompts_.AskSaveFileName(this, tr("Save Worksheets"), suggested,
                                                       tr("PDF files (*.pdf)"), suffix);
    if (asked.isEmpty()) return false;
    const QString name = WithSuffix(asked, suffix);
    folder_ = QFileInfo(name).absolutePath();
    if (!SaveWorksheets(this, *sheet, name, filePrompts_)) return false;
    const std::int32_t pages = pelorin::PlanSheet(*sheet).pageCount;
    Saved->setText(
        tr("Saved %1 %2 as \"%3\".")
            .arg(pages)
            .arg(pages == 1 ? tr("page") : tr("pages"), QDir::toNativeSeparators(name)));
    return true;
}

bool TWorksheetDialog::PrintBook() {
    const std::optional<pelorin::Worksheet> sheet = SheetOrSayWhy();
    return sheet && PrintWorksheets(this, *sheet, printer_, printPrompts_);
}
