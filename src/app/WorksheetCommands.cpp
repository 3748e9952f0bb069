// "Worksheets...": the worksheet dialog bound to the window's state, printer and prompts.
#include "FilePrompts.h"
#include "PelorinForm.h"
#include "WorksheetDialog.h"

void TPelorinForm::SetFilePrompts(TFilePrompts* prompts) { filePrompts_ = prompts; }

TFilePrompts& TPelorinForm::FilePrompts() {
    if (filePrompts_) return *filePrompts_;
    if (!ownFilePrompts_) ownFilePrompts_ = std::make_unique<TQtFilePrompts>();
    return *ownFilePrompts_;
}

void TPelorinForm::FileWorksheetsExecute() {
    TWorksheetDialog dialog(state_, Printer(), FilePrompts(), PrintPrompts(), worksheetFolder_, this);
    dialog.exec();
}
