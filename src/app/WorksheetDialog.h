#pragma once
#include <optional>

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "PelorinState.h"
#include "SheetPreviewSearch.h"
#include "Worksheet.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class TFilePrompts;
class TPrintPrompts;

// "Worksheets...": a book of mazes from the window's maze on, with its settings and
// display flags. The choices are those of `pelorin-cli sheet`, grouped (the mazes, then
// Pages, Answers and Print), with the same ranges, tables and rules; the first puzzle page
// and the first answer page are previewed as they are chosen (painted off the interface
// thread, since finding mazes within the bounds may take long), with the trim, the bleed
// and the gutter drawn on them, and the book is saved as a PDF or printed, both with a
// progress dialog that can be cancelled.
class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // The state, printer, prompts and folder must outlive the dialog. `folder` is the last
    // folder a book was saved in or messages loaded from (empty: none yet); the file
    // dialogs open there and update it.
    TWorksheetDialog(const pelorin::PelorinState& state, QPrinter& printer, TFilePrompts& filePrompts,
                     TPrintPrompts& printPrompts, QString& folder, QWidget* parent = nullptr);

    QSpinBox* Count;
    QComboBox* PerPage;
    QComboBox* Paper;  // a paper of the table, or any size typed in ("6x9in")
    QCheckBox* Landscape;
    QSpinBox* Margin;
    QLineEdit* Title;
    QLineEdit* Instructions;
    QCheckBox* NameLine;
    QComboBox* Language;  // the book's language; at first the window's, if books have it
    // The first page's number, 0 for none; ticked (1) by itself for books of more than two
    // pages until it is changed by hand.
    QSpinBox* PageNumbers;
    QCheckBox* EvenPages;
    QComboBox* Answers;  // none, as many a page as stay legible, or a number a page
    QLineEdit* AnswersTitle;
    QCheckBox* Bleed;
    QComboBox* Gutter;     // none, from the page count, or millimetres
    QComboBox* PrintSize;  // ordinary, with start and finish marks, or large print
    QComboBox* Difficulty;  // the window's size first, then the difficulties
    QSpinBox* MinLength;    // 0: no bound
    QSpinBox* MaxLength;
    // Bounds on each maze's measured difficulty; the whole range is no bound.
    QDoubleSpinBox* MinDifficulty;
    QDoubleSpinBox* MaxDifficulty;
    QCheckBox* EasierFirst;     // the mazes by difficulty rather than in the order found
    QCheckBox* ShowDifficulty;  // each label gives the maze's difficulty and star line
    QPlainTextEdit* Messages;  // one per line
    QPushButton* LoadMessages;
    QCheckBox* Grow;
    QLabel* PuzzlePreview;
    QLabel* AnswerPreview;
    QLabel* Problem;          // why there is no preview, when there is none
    QPushButton* StopSearch;  // shown while the previews are searched for
    QLabel* Saved;            // what the last save wrote
    QPushButton* SaveButton;
    QPushButton* PrintButton;
    QPushButton* CloseButton;

    // The book the choices make; false, with the reason, when they make none.
    bool MakeSheet(pelorin::Worksheet& sheet, QString& problem) const;
    // Starts painting both previews now (they follow the choices a moment after each
    // change); a book no maze can make is refused at once.
    void UpdatePreview();
    // Whether the previews are being searched for, and how many searches have begun.
    bool Searching() const { return search_.Running(); }
    int SearchesStarted() const { return search_.Started(); }
    // The buttons' commands.
    void LoadMessagesFile();
    bool SavePdf();
    bool PrintBook();

private:
    // The book the choices make; none, after a message saying why, when they make none.
    std::optional<pelorin::Worksheet> SheetOrSayWhy();
    void SchedulePreview();
    void DifficultyChosen();
    void LanguageChosen();
    // The words of the language chosen.
    const pelorin::BookLanguage& BookWords() const;
    void MessagesChanged();
    // Page numbers for a book of more than two pages, unless chosen by hand.
    void NumberPagesOf(const pelorin::Worksheet& sheet);
    void ShowSearching();
    void ShowPreviews(const SheetPreviews& previews);
    void EnableOutput(bool enabled);

    const pelorin::PelorinState& state_;
    QPrinter& printer_;
    TFilePrompts& filePrompts_;
    TPrintPrompts& printPrompts_;
    QString& folder_;
    QTimer previewTimer_;
    QTimer searchingTimer_;
    TSheetPreviewSearch search_;
    bool pageNumbersChosen_ = false;
};
