#include "PelorinForm.h"
#include "letters.h"

// Flips a display flag, sets the marks and the enabled commands from the flags again and
// repaints.
void TPelorinForm::ToggleDisplay(bool& flag) {
    flag = !flag;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptIsTraditionalExecute() {
    state_.Display.IsTraditional = !state_.Display.IsTraditional;
    if (state_.Settings.AutoCorrect) state_.CorrectSettings();  // the pen limit depends on the style
    RestartSolve();
    UpdateMessageCommands();
    RepaintMaze();
}

// The message settings survive the letters being switched off, so switching them on
// again restores the earlier message display.
void TPelorinForm::OptShowLettersExecute() {
    ToggleDisplay(state_.Display.ShowLetters);
}

void TPelorinForm::OptShowMessageExecute() {
    if (!state_.Display.ShowMsg) {
        if (pelorin::IsBlankText(state_.Display.Message)) OptSetMessageExecute();
        if (pelorin::IsBlankText(state_.Display.Message)) {
            UpdateMessageCommands();  // undo the mark the menu set on its own
            return;
        }
    }
    ToggleDisplay(state_.Display.ShowMsg);
}

void TPelorinForm::OptShowSolutionExecute() {
    ToggleDisplay(state_.Display.ShowSolution);
}

void TPelorinForm::OptSetHilightExecute() {
    ToggleDisplay(state_.Display.Hilight);
}

// A look of the window only: no display option changes, so the paint pass takes the
// same draws and the next maze number stays.
void TPelorinForm::OptHighContrastExecute() {
    ToggleDisplay(highContrast_);
}

void TPelorinForm::LetterLanguageExecute(pelorin::LetterLanguage language) {
    state_.Display.LettersLanguage = language;
    UpdateMessageCommands();
    RepaintMaze();
}

// The message is kept as single-byte text: characters beyond Latin-1 become "?".
void TPelorinForm::OptSetMessageExecute() {
    QString text;
    const TUserPrompts::FieldText field{tr("Message"), tr("The text laid along the solution path among the letters")};
    if (!prompts_->AskText(this, tr("Message"), tr("Enter Solution Message"), field,
                           QString::fromLatin1(state_.Display.Message), text))
        return;
    state_.Display.Message = text.left(qsizetype(pelorin::MaxMessageLength)).toLatin1().toStdString();
    RepaintMaze();
}
