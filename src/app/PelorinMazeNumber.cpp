#include "MazeNumberText.h"
#include "PelorinForm.h"

// The next maze is the state the last paint pass left the random source in.
void TPelorinForm::FileNewExecute() {
    state_.MazeNumber = state_.Random->SignedState();
    RestartSolve();
    RepaintMaze();
    UpdateCaption();
}

void TPelorinForm::FileSeedExecute() {
    QString text;
    const TUserPrompts::FieldText field{
        tr("Maze number"), tr("A whole number, in decimal or with a hexadecimal prefix, or rand for a new maze")};
    if (!prompts_->AskText(this, tr("Select Maze"), tr("Enter New Maze Number"), field,
                           QString::number(state_.MazeNumber), text))
        return;
    const QByteArray bytes = text.toLatin1();
    const pelorin::MazeNumberEntry entry = pelorin::ParseMazeNumberText(std::string_view(bytes.data(), bytes.size()));
    switch (entry.kind) {
    case pelorin::MazeNumberEntry::Kind::Invalid:
        prompts_->ShowMessage(this, tr("Error! Invalid integer entered!  Please try again."));
        return;
    case pelorin::MazeNumberEntry::Kind::Rand:
        state_.MazeNumber = state_.Random->SignedState();
        break;
    case pelorin::MazeNumberEntry::Kind::Number:
        state_.MazeNumber = entry.value;
        break;
    }
    state_.Random->SetState(std::uint32_t(state_.MazeNumber));
    RestartSolve();
    RepaintMaze();
    UpdateCaption();
}
