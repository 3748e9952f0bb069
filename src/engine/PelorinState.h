#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "GenMaze.h"
#include "Random.h"

namespace pelorin {

// The whole state of the program: settings, display flags, the maze number, the view and
// the working data of one paint pass. The desktop window owns one; the headless tool too.
// The maze itself is never stored: every paint regenerates it from MazeNumber.
struct PelorinState {
    explicit PelorinState(RandomSource& rng = ProgramRandom()) : Random(&rng) {}

    RandomSource* Random;

    bool Dragging = false;
    std::int32_t DragX = 0;
    std::int32_t DragY = 0;
    bool IsTraditional = false;
    bool ShowLetters = false;
    bool ShowMsg = false;
    bool Hilight = false;
    bool ShowSolution = false;
    AAWallExists Walls;
    SolutionList Solution;  // exists only while a paint pass runs
    std::vector<std::vector<std::int32_t>> PathIndex;
    std::string BaseCaption;
    std::string Message;        // single-byte text
    std::string FittedMessage;
    std::int32_t SolutionLength = 0;
    std::int32_t MazeNumber = 0;
    std::int32_t Zoom = 0;
    std::int32_t OffsetX = 0;
    std::int32_t OffsetY = 0;
    bool Painting = false;
    bool AlgorithmsListed = false;
    std::int32_t W = 0;
    std::int32_t H = 0;
    std::int32_t WI = 0;
    std::int32_t HI = 0;
    std::int32_t PicLeft = 0;
    std::int32_t PicTop = 0;
    std::int32_t PicTail = 0;
    std::int32_t PicPenWidth = 0;
    bool AutoCorrect = false;
    AlgorithmCode Algorithm = algBacktracking;

    std::string Caption;  // the window caption, as UpdateCaption last built it

    static constexpr const char* DesignCaption = "Pelorin Generator";

    // Sets every default, seeds the random source from the clock and takes that state as
    // the first maze number. `designCaption` is the window's caption at creation.
    void FormCreate(const std::string& designCaption = DesignCaption);
    // As FormCreate, with the maze number given instead of the clock (tools and tests).
    void FormCreateWithMaze(std::int32_t mazeNumber, const std::string& designCaption = DesignCaption);

    // The paint pass: regenerates the maze from MazeNumber and draws the selected layers.
    // A call made while a pass is running does nothing. Exceptions leave through it after
    // the path is released, the caption rebuilt and Painting cleared.
    void DrawMaze(TCanvas& canvas, std::int32_t scale);

    void ClearWalls();
    void NumberSolution();
    void UpdateCaption();
    void CorrectSettings();
    // Re-sizes Walls and PathIndex to H x W, every passage closed and every index 0.
    void ResizeGrids();

    std::string FitMessage();
    std::int32_t MessageStart() const;

    // Picture size in drawing units: the cells and a border on each side.
    std::int32_t PictureWidthUnits() const { return 2 * PicLeft + W * WI; }
    std::int32_t PictureHeightUnits() const { return 2 * PicTop + H * HI; }
};

// The largest whole scale at which the picture fits a page of the given printable size in
// printer pixels; 0 when it does not fit even at scale 1.
std::int32_t PrinterScale(const PelorinState& state, std::int32_t pageWidth, std::int32_t pageHeight);

}  // namespace pelorin
