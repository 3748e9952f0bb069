// The window's options, statistics, print and export commands: thin bindings of the dialogs and the
// commands to the window's state, its printer, its prompts and its repaint.
#include <QPrinter>

#include "ExportCommands.h"
#include "PelorinForm.h"
#include "PelorinOptions.h"
#include "PrintCommands.h"
#include "PrintPrompts.h"
#include "ShapeDialog.h"
#include "StatisticsWindow.h"

QPointer<TPelorinOpts> PelorinOpts;

TPelorinOpts& TPelorinForm::OptionsDialog() {
    if (PelorinOpts) return *PelorinOpts;
    if (!ownOptions_) ownOptions_ = new TPelorinOpts(this);  // a window made without the program's dialog
    return *ownOptions_;
}

QPrinter& TPelorinForm::Printer() {
    // Made at first use and kept, so it holds the settings last confirmed in the dialog.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TPelorinForm::SetPrintPrompts(TPrintPrompts* prompts) { printPrompts_ = prompts; }

TPrintPrompts& TPelorinForm::PrintPrompts() {
    if (printPrompts_) return *printPrompts_;
    if (!ownPrintPrompts_) ownPrintPrompts_ = std::make_unique<TQtPrintPrompts>();
    return *ownPrintPrompts_;
}

void TPelorinForm::OptionsExecute() {
    const pelorin::MazeSettings before = state_.Settings;
    if (!RunOptionsCommand(state_, OptionsDialog())) return;
    if (state_.Settings != before) RestartSolve();  // OK on the same settings keeps the walk
    RepaintMaze();
}

void TPelorinForm::OptShapeExecute() {
    const pelorin::MazeSettings before = state_.Settings;
    TShapeDialog dialog(state_, FilePrompts(), this);
    if (!RunShapeCommand(state_, dialog, [this](const QString& line) { prompts_->ShowMessage(this, line); })) return;
    if (state_.Settings != before) RestartSolve();
    RepaintMaze();
}

// The window stays open beside this one; a second time brings it to the front.
void TPelorinForm::OptStatisticsExecute() {
    if (!statistics_) statistics_ = new TStatisticsWindow(this);
    statistics_->show();
    statistics_->raise();
    statistics_->activateWindow();
    statistics_->Follow(state_.Pass);
}

void TPelorinForm::FilePrintExecute() {
    if (RunPrintCommand(this, state_, Printer(), PrintPrompts())) ShowCaption();
}

void TPelorinForm::FilePrintSetupExecute() { RunPrinterSetupCommand(this, state_, Printer(), PrintPrompts()); }

void TPelorinForm::FileExportExecute() {
    if (RunExportCommand(this, state_, *prompts_, exportMemory_)) ShowCaption();
}

void TPelorinForm::CopyPictureExecute() { RunCopyCommand(this, state_, *prompts_); }
