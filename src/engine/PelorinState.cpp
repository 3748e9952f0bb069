#include "PelorinState.h"

#include "letters.h"
#include "render.h"

namespace pelorin {

void PelorinState::FormCreate(const std::string& designCaption) {
    Random->SeedFromClock();
    FormCreateWithMaze(Random->SignedState(), designCaption);
}

void PelorinState::FormCreateWithMaze(std::int32_t mazeNumber, const std::string& designCaption) {
    BaseCaption = designCaption;
    Random->SetState(std::uint32_t(mazeNumber));
    MazeNumber = mazeNumber;
    Caption = BaseCaption + " - Maze #" + std::to_string(MazeNumber);
    Zoom = 1;
    W = 24;
    H = 18;
    WI = 36;
    HI = 36;
    PicPenWidth = 3;
    PicLeft = WI / 2 + 5;
    PicTop = HI / 2 + 5;
    PicTail = 3;
    Algorithm = algHunt;
    AutoCorrect = true;
    IsTraditional = true;
    ShowLetters = ShowMsg = ShowSolution = AlgorithmsListed = false;
    OffsetX = OffsetY = 0;
    Message.clear();
    ResizeGrids();
    Dragging = false;
    Painting = false;
}

void PelorinState::ResizeGrids() {
    Walls.assign(std::size_t(H), std::vector<WallCell>(std::size_t(W)));
    PathIndex.assign(std::size_t(H), std::vector<std::int32_t>(std::size_t(W), 0));
}

void PelorinState::ClearWalls() {
    Walls.resize(std::size_t(H));
    for (auto& row : Walls) row.assign(std::size_t(W), WallCell{});
}

void PelorinState::NumberSolution() {
    std::int32_t k = 1;
    for (auto it = Solution.rbegin(); it != Solution.rend(); ++it)
        PathIndex[std::size_t(it->Y)][std::size_t(it->X)] = k++;
}

void PelorinState::UpdateCaption() {
    Caption = BaseCaption + " - Maze #" + std::to_string(MazeNumber);
    if (ShowMsg)
        Caption += " (Message: " + FittedMessage + ")";
    else
        Caption += " (Solution Length: " + std::to_string(SolutionLength) + ")";
    if (Zoom != 1) Caption += " (Zoom: " + std::to_string(Zoom) + "x)";
}

void PelorinState::CorrectSettings() {
    const std::int32_t penDivisor = IsTraditional ? 2 : 6;
    if (WI / penDivisor < PicPenWidth) PicPenWidth = WI / penDivisor;
    if (HI / penDivisor < PicPenWidth) PicPenWidth = HI / penDivisor;
    if (WI / 6 < PicTail) PicTail = WI / 6;
    if (HI / 6 < PicTail) PicTail = HI / 6;
}

std::string PelorinState::FitMessage() { return pelorin::FitMessage(Message, SolutionLength, *Random); }

std::int32_t PelorinState::MessageStart() const {
    return pelorin::MessageStart(std::int64_t(Message.size()), SolutionLength);
}

void PelorinState::DrawMaze(TCanvas& canvas, std::int32_t scale) {
    if (Painting) return;
    Painting = true;
    try {
        Random->SetState(std::uint32_t(MazeNumber));
        ClearWalls();
        Solution.clear();
        try {
            GenerateMaze(*Random, Walls, Solution, Algorithm);
            SolutionLength = std::int32_t(Solution.size());
            NumberSolution();
            if (ShowMsg) FittedMessage = FitMessage();
            if (IsTraditional)
                DrawTraditional(*this, canvas, scale);
            else
                DrawBoxes(*this, canvas, scale);
            if (ShowSolution) DrawSolution(*this, canvas, scale);
            if (ShowLetters) DrawLetters(*this, *Random, canvas, scale);
        } catch (...) {
            SolutionList().swap(Solution);
            UpdateCaption();
            throw;
        }
        SolutionList().swap(Solution);
        UpdateCaption();
    } catch (...) {
        Painting = false;
        throw;
    }
    Painting = false;
}

std::int32_t PrinterScale(const PelorinState& state, std::int32_t pageWidth, std::int32_t pageHeight) {
    const std::int32_t across = pageWidth / state.PictureWidthUnits();
    const std::int32_t down = pageHeight / state.PictureHeightUnits();
    return across < down ? across : down;
}

}  // namespace pelorin
