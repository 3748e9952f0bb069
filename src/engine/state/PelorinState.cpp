#include "PelorinState.h"

#include "ShapeTable.h"
#include "TranslatableText.h"

#include "letters.h"

namespace pelorin {

namespace {

constexpr const char* kMazeNumberWording = PELORIN_TEXT("PelorinState", " - Maze #%1");

std::string Worded(const CaptionPart& part) {
    std::string text = part.wording;
    if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, part.value);
    return text;
}

std::string CaptionOf(const std::string& base, const std::vector<CaptionPart>& parts) {
    std::string caption = base;
    for (const CaptionPart& part : parts) caption += Worded(part);
    return caption;
}

}  // namespace

void PelorinState::FormCreate(const std::string& designCaption) {
    Random->SeedFromClock();
    FormCreateWithMaze(Random->SignedState(), designCaption);
}

void PelorinState::FormCreateWithMaze(std::int32_t mazeNumber, const std::string& designCaption) {
    BaseCaption = designCaption;
    Random->SetState(std::uint32_t(mazeNumber));
    MazeNumber = mazeNumber;
    CaptionParts = {{kMazeNumberWording, std::to_string(MazeNumber)}};
    Caption = CaptionOf(BaseCaption, CaptionParts);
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
    std::vector<CaptionPart> parts{{kMazeNumberWording, std::to_string(MazeNumber)}};
    if (Display.ShowMsg)
        parts.push_back({PELORIN_TEXT("PelorinState", " (Message: %1)"), Pass.FittedMessage});
    else
        parts.push_back({PELORIN_TEXT("PelorinState", " (Solution Length: %1)"), std::to_string(Pass.SolutionLength)});
    if (View.Zoom != 1) parts.push_back({PELORIN_TEXT("PelorinState", " (Zoom: %1x)"), std::to_string(View.Zoom)});
    // Other shapes name themselves after the rectangle's caption.
    if (Settings.Shape.Kind != ShapeKind::Rectangle)
        parts.push_back({PELORIN_TEXT("PelorinState", " (%1)"), ShapeOf(Settings.Shape.Kind).label, "ShapeTable"});
    Caption = CaptionOf(BaseCaption, parts);
    CaptionParts = std::move(parts);
}

std::string PelorinState::CaptionOfPass() const { return CaptionOf(BaseCaption, CaptionPartsOfPass()); }

std::vector<CaptionPart> PelorinState::CaptionPartsOfPass() const {
    RandomSource own;
    PelorinState copy = *this;
    copy.Random = &own;
    copy.GrowPass();
    copy.UpdateCaption();
    return copy.CaptionParts;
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
