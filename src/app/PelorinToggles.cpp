#include "PelorinForm.h"
#include "letters.h"

void TPelorinForm::OptIsTraditionalExecute() {
    state_.Display.IsTraditional = !state_.Display.IsTraditional;
    if (state_.Settings.AutoCorrect) state_.CorrectSettings();
    RestartSolve();
    UpdateMessageCommands();
    RepaintMaze();
}

// The message settings survive the letters being switched off, so switching them on
// again restores the earlier message display.
void TPelorinForm::OptShowLettersExecute() {
    state_.Display.ShowLetters = !state_.Display.ShowLetters;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptShowMessageExecute() {
    if (!state_.Display.ShowMsg) {
        if (pelorin::IsBlankText(state_.Display.Message)) OptSetMessageExecute();
        if (pelorin::IsBlankText(state_.Display.Message)) {
            UpdateMessageCommands();  // undo the mark the menu set on its own
            return;
        }
    }
    state_.Display.ShowMsg = !state_.Display.ShowMsg;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptShowSolutionExecute() {
    state_.Display.ShowSolution = !state_.Display.ShowSolution;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptSetHilightExecute() {
    state_.Display.Hilight = !state_.Display.Hilight;
    UpdateMessageCommands();
    RepaintMaze();
}

// The message is kept as single-byte text: characters beyond Latin-1 become "?".
void TPelorinForm::OptSetMessageExecute() {
    QString text;
    if (!prompts_->AskText(this, QStringLiteral("Message"), QStringLiteral("Enter Solution Message"),
                           QString::fromLatin1(state_.Display.Message), text))
        return;
    state_.Display.Message = text.left(qsizetype(pelorin::MaxMessageLength)).toLatin1().toStdString();
    RepaintMaze();
}
