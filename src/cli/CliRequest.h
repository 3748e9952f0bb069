#pragma once
#include <optional>
#include <string>

#include <QString>

#include "DisplayOptions.h"
#include "MazeNumberText.h"
#include "MazeSettings.h"
#include "PictureWriter.h"
#include "ViewState.h"
#include "Worksheet.h"

namespace pelorin::cli {

// What the command line asks for, checked but not yet applied. Settings not given keep
// the program's start-up values.
struct CliRequest {
    // Help and Version only print `answer`.
    enum class Command { Render, Info, Dump, Sheet, Help, Version };
    Command command = Command::Info;
    QString answer;
    QString file;  // render and sheet; "-" is standard output
    PictureFormat format = PictureFormat::Png;  // render only

    std::optional<MazeNumberEntry> maze;  // a number or Rand, never Invalid
    MazeSettings settings = DefaultSettings();
    DisplayOptions display;
    ViewState view;
    bool ops = false;  // dump only
    bool grid = false;  // dump only: the rectangle's grid of cells besides its own fields
    bool statistics = false;  // info and dump: the maze's measures after their own lines or fields
    // Sheet only: the book's own choices; its settings, display flags and first maze
    // are taken from the state the options above set up.
    Worksheet sheet;
    // Sheet only: what set the minimum solution length, as messages name it: the option, or
    // the difficulty and the value it set.
    std::string minimumFrom = "--min-solution-length";
    // The same for the difficulty bounds: the option, or the difficulty and its band.
    std::string minDifficultyFrom = "--min-difficulty";
    std::string maxDifficultyFrom = "--max-difficulty";
    bool quiet = false;  // sheet only: no progress bar
};

}  // namespace pelorin::cli
