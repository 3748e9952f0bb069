#include "PelorinState.h"

#include "ShapeTable.h"

#include "letters.h"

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
    Settings = DefaultSettings();
    Display = DisplayOptions{};
    View = ViewState{};
    AlgorithmsListed = false;
    ResizeGrids();
    Painting = false;
}

void PelorinState::ResizeGrids() {
    Pass.W = Settings.W;
    Pass.H = Settings.H;
    Pass.Walls.assign(std::size_t(Settings.H), std::vector<WallCell>(std::size_t(Settings.W)));
    Pass.PathIndex.assign(std::size_t(Settings.H), std::vector<std::int32_t>(std::size_t(Settings.W), 0));
}

void PelorinState::UpdateCaption() {
    Caption = BaseCaption + " - Maze #" + std::to_string(MazeNumber);
    if (Display.ShowMsg)
        Caption += " (Message: " + Pass.FittedMessage + ")";
    else
        Caption += " (Solution Length: " + std::to_string(Pass.SolutionLength) + ")";
    if (View.Zoom != 1) Caption += " (Zoom: " + std::to_string(View.Zoom) + "x)";
    // Other shapes name themselves after the rectangle's caption.
    if (Settings.Shape.Kind != ShapeKind::Rectangle) Caption += std::string(" (") + ShapeOf(Settings.Shape.Kind).label + ")";
}

std::string PelorinState::CaptionOfPass() const {
    RandomSource own;
    PelorinState copy = *this;
    copy.Random = &own;
    copy.GrowPass();
    copy.UpdateCaption();
    return copy.Caption;
}

void PelorinState::CorrectSettings() { pelorin::CorrectSettings(Settings, Display.IsTraditional); }

void PelorinState::ApplySettings(const MazeSettings& settings) {
    const bool resized = settings.W != Settings.W || settings.H != Settings.H;
    Settings = settings;
    if (Settings.AutoCorrect) CorrectSettings();
    if (resized) {
        ResizeGrids();
        View.OffsetX = 0;
        View.OffsetY = 0;
    }
}

std::int32_t PelorinState::MessageStart() const {
    return pelorin::MessageStart(std::int64_t(Display.Message.size()), Pass.SolutionLength);
}

GeneratedMaze& PelorinState::GrowPass() {
    GenerateInto(Pass, Settings, Display, MazeNumber, *Random);
    return Pass;
}

void PelorinState::DrawMaze(TCanvas& canvas, std::int32_t scale, const UnderLetters& under) {
    if (Painting) return;
    Painting = true;
    try {
        try {
            GrowPass();
            DrawLayers(Layers(), Display, canvas, scale, under);
        } catch (...) {
            SolutionList().swap(Pass.Solution);
            UpdateCaption();
            throw;
        }
        SolutionList().swap(Pass.Solution);
        UpdateCaption();
    } catch (...) {
        Painting = false;
        throw;
    }
    Painting = false;
}

std::int32_t PrinterScale(const MazeSettings& settings, std::int32_t pageWidth, std::int32_t pageHeight) {
    const std::int32_t across = pageWidth / settings.PictureWidthUnits();
    const std::int32_t down = pageHeight / settings.PictureHeightUnits();
    return across < down ? across : down;
}

}  // namespace pelorin
