#pragma once
#include <optional>

#include <QDialog>
#include <QImage>
#include <QTimer>

#include "PelorinState.h"
#include "Worksheet.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class TFilePrompts;
class TPrintPrompts;

// "Worksheets...": a book of mazes from the window's maze on, with its settings and
// display flags. The choices are those of `pelorin-cli sheet`; the first puzzle page and
// the first answer page are previewed as they are chosen, and the book is saved as a PDF
// or printed, both with a progress dialog that can be cancelled.
class TWorksheetDialog : public QDialog {
    Q_OBJECT
public:
    // The state, printer and prompts must outlive the dialog.
    TWorksheetDialog(const pelorin::PelorinState& state, QPrinter& printer, TFilePrompts& filePrompts,
                     TPrintPrompts& printPrompts, QWidget* parent = nullptr);

    QSpinBox* Count;
    QComboBox* PerPage;
    QComboBox* Paper;
    QCheckBox* Landscape;
    QSpinBox* Margin;
    QLineEdit* Title;
    QLineEdit* Instructions;
    QCheckBox* NameLine;
    QCheckBox* Answers;
    QComboBox* Difficulty;  // the window's size first, then the difficulties
    QSpinBox* MinLength;    // 0: no bound
    QSpinBox* MaxLength;
    QPlainTextEdit* Messages;  // one per line
    QPushButton* LoadMessages;
    QCheckBox* Grow;
    QLabel* PuzzlePreview;
    QLabel* AnswerPreview;
    QLabel* Problem;  // why there is no preview, when there is none
    QPushButton* SaveButton;
    QPushButton* PrintButton;
    QPushButton* CloseButton;

    // The book the choices make; false, with the reason, when they make none.
    bool MakeSheet(pelorin::Worksheet& sheet, QString& problem) const;
    // Paints both previews now (they follow the choices a moment after each change).
    void UpdatePreview();
    // The buttons' commands.
    void LoadMessagesFile();
    bool SavePdf();
    bool PrintBook();

private:
    // The book the choices make; none, after a message saying why, when they make none.
    std::optional<pelorin::Worksheet> SheetOrSayWhy();
    void SchedulePreview();
    void DifficultyChosen();
    void MessagesChanged();

    const pelorin::PelorinState& state_;
    QPrinter& printer_;
    TFilePrompts& filePrompts_;
    TPrintPrompts& printPrompts_;
    QTimer previewTimer_;
};
