#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DisplayOptions.h"
#include "GeneratedMaze.h"
#include "MazeSettings.h"
#include "Random.h"
#include "ViewState.h"
#include "render.h"

namespace pelorin {

// A part of the caption after its base: `wording` with "%1" standing for `value`. The window
// words each part in the desktop's language (the wording is a text of the context
// "PelorinState"); a `valueContext` says that the value is a text of that context too.
struct CaptionPart {
    const char* wording;
    std::string value;
    const char* valueContext = nullptr;
};

// The whole state of the program, by role: the maze settings, what the picture shows, how
// the window views it, the maze number and the working data of the last paint pass. The
// desktop window owns one; the headless tool too. The maze itself is never kept for
// drawing: every paint regenerates it from MazeNumber.
struct PelorinState {
    explicit PelorinState(RandomSource& rng = ProgramRandom()) : Random(&rng) {}

    RandomSource* Random;

    MazeSettings Settings;
    DisplayOptions Display;
    ViewState View;
    std::int32_t MazeNumber = 0;
    // The last pass's maze: its walls and numbering stay; its path exists only while the
    // pass runs.
    GeneratedMaze Pass;

    std::string BaseCaption;
    std::string Caption;  // the window caption, as UpdateCaption last built it
    std::vector<CaptionPart> CaptionParts;  // what Caption says after BaseCaption, part by part
    bool Painting = false;
    bool AlgorithmsListed = false;

    static constexpr const char* DesignCaption = "Pelorin Generator";

    // Sets every default, seeds the random source from the clock and takes that state as
    // the first maze number. `designCaption` is the window's caption at creation.
    void FormCreate(const std::string& designCaption = DesignCaption);
    // As FormCreate, with the maze number given instead of the clock (tools and tests).
    void FormCreateWithMaze(std::int32_t mazeNumber, const std::string& designCaption = DesignCaption);

    // Grows the maze of MazeNumber into Pass, from the program's random source, which is
    // left at the next maze number.
    GeneratedMaze& GrowPass();

    // The paint pass: regenerates the maze from MazeNumber and draws the selected layers,
    // with `under` between them (see DrawLayers). A call made while a pass is running does
    // nothing. Exceptions leave through it after the path is released, the caption rebuilt
    // and Painting cleared.
    void DrawMaze(TCanvas& canvas, std::int32_t scale, const UnderLetters& under = {});

    void UpdateCaption();
    // The caption a paint pass of this state builds, found without running one: the maze is
    // grown on a copy with a random source of its own, so the program's source takes no draw.
    std::string CaptionOfPass() const;
    // Its parts after BaseCaption, for the window to word.
    std::vector<CaptionPart> CaptionPartsOfPass() const;
    // Fits pen width and tail to the cells in the current drawing style.
    void CorrectSettings();
    // Takes new settings as the options dialog does: auto-corrects them when asked to and,
    // when the maze size changed, re-sizes the grids and puts the pan back.
    void ApplySettings(const MazeSettings& settings);
    // Re-sizes the wall grid and the path numbering to H x W, every passage closed and
    // every index 0.
    void ResizeGrids();

    std::int32_t MessageStart() const;

    // What the layers draw from: the settings, the last pass's maze and the pan.
    LayerInput Layers() const { return {Settings, Pass, View.OffsetX, View.OffsetY}; }
};

// The largest whole scale at which the picture fits a page of the given printable size in
// printer pixels; 0 when it does not fit even at scale 1.
std::int32_t PrinterScale(const MazeSettings& settings, std::int32_t pageWidth, std::int32_t pageHeight);

}  // namespace pelorin
