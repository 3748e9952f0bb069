#include "PelorinForm.h"
#include "letters.h"

void TPelorinForm::OptIsTraditionalExecute() {
    state_.IsTraditional = !state_.IsTraditional;
    if (state_.AutoCorrect) state_.CorrectSettings();
    UpdateMessageCommands();
    RepaintMaze();
}

// The message settings survive the letters being switched off, so switching them on
// again restores the earlier message display.
void TPelorinForm::OptShowLettersExecute() {
    state_.ShowLetters = !state_.ShowLetters;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptShowMessageExecute() {
    if (!state_.ShowMsg) {
        if (pelorin::IsBlankText(state_.Message)) OptSetMessageExecute();
        if (pelorin::IsBlankText(state_.Message)) {
            UpdateMessageCommands();  // undo the mark the menu set on its own
            return;
        }
    }
    state_.ShowMsg = !state_.ShowMsg;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptShowSolutionExecute() {
    state_.ShowSolution = !state_.ShowSolution;
    UpdateMessageCommands();
    RepaintMaze();
}

void TPelorinForm::OptSetHilightExecute() {
    state_.Hilight = !state_.Hilight;
    UpdateMessageCommands();
    RepaintMaze();
}

// The message is kept as single-byte text: characters beyond Latin-1 become "?".
void TPelorinForm::OptSetMessageExecute() {
    QString text;
    if (!prompts_->AskText(this, QStringLiteral("Message"), QStringLiteral("Enter Solution Message"),
                           QString::fromLatin1(state_.Message), text))
        return;
    state_.Message = text.left(TUserPrompts::MaxInputLength).toLatin1().toStdString();
    RepaintMaze();
}
