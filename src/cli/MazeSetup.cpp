#include "MazeSetup.h"

namespace pelorin::cli {

void SetUpState(PelorinState& state, const CliRequest& request) {
    const bool givenNumber = request.maze && request.maze->kind == MazeNumberEntry::Kind::Number;
    if (givenNumber)
        state.FormCreateWithMaze(request.maze->value);
    else
        state.FormCreate();
    state.Display = request.display;  // first: auto-correction depends on the style
    state.ApplySettings(request.settings);
    state.View = request.view;
    if (request.maze && request.maze->kind == MazeNumberEntry::Kind::Rand) {
        // "rand" takes the successor of the maze shown first, the clock's, as the window would.
        state.MazeNumber = Generate(state.Settings, state.Display, state.MazeNumber).NextMazeNumber();
        state.Random->SetState(std::uint32_t(state.MazeNumber));
    }
    state.UpdateCaption();
}

}  // namespace pelorin::cli
