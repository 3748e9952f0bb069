#include "MazeSetup.h"

#include "RecordingCanvas.h"

namespace pelorin::cli {

namespace {

void ApplySettings(PelorinState& state, const CliRequest& request) {
    state.W = request.columns.value_or(state.W);
    state.H = request.rows.value_or(state.H);
    state.WI = request.cellWidth.value_or(state.WI);
    state.HI = request.cellHeight.value_or(state.HI);
    state.PicLeft = request.leftBorder.value_or(state.PicLeft);
    state.PicTop = request.topBorder.value_or(state.PicTop);
    state.PicTail = request.tail.value_or(state.PicTail);
    state.PicPenWidth = request.penWidth.value_or(state.PicPenWidth);
    state.Algorithm = request.algorithm.value_or(state.Algorithm);
    state.IsTraditional = !request.box;
    state.AutoCorrect = !request.noAutoCorrect;
    if (state.AutoCorrect) state.CorrectSettings();
    state.ResizeGrids();
}

void ApplyDisplay(PelorinState& state, const CliRequest& request) {
    state.ShowLetters = request.letters;
    state.Message = request.message.value_or(std::string());
    state.ShowMsg = request.showMessage;
    state.Hilight = request.highlight;
    state.ShowSolution = request.solution;
    state.Zoom = request.zoom;
    state.OffsetX = request.offsetX;
    state.OffsetY = request.offsetY;
}

}  // namespace

void SetUpState(PelorinState& state, const CliRequest& request) {
    const bool givenNumber = request.maze && request.maze->kind == MazeNumberEntry::Kind::Number;
    if (givenNumber)
        state.FormCreateWithMaze(request.maze->value);
    else
        state.FormCreate();
    ApplySettings(state, request);
    ApplyDisplay(state, request);
    if (request.maze && request.maze->kind == MazeNumberEntry::Kind::Rand) {
        // "rand" takes the successor of the maze shown first, the clock's, as the window would.
        RecordingCanvas nowhere;
        state.DrawMaze(nowhere, state.Zoom);
        state.MazeNumber = state.Random->SignedState();
        state.Random->SetState(std::uint32_t(state.MazeNumber));
    }
    state.UpdateCaption();
}

}  // namespace pelorin::cli
