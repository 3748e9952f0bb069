#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "DisplayOptions.h"
#include "GenMaze.h"
#include "MazeSettings.h"
#include "Random.h"

namespace pelorin {

// The character of one cell of the letter grid and how it is drawn.
struct LetterCell {
    char ch = ' ';
    bool highlighted = false;  // a character of the message itself, drawn red
    bool enlarged = false;     // highlighted while the solution line shows: drawn twice as high
};

// Everything one paint pass computes from a maze number before it draws.
struct GeneratedMaze {
    std::int32_t MazeNumber = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
    AAWallExists Walls;
    SolutionList Solution;  // end cell first
    // Each path cell's position along the path: 1 at the start cell, SolutionLength at
    // the end cell; 0 off the path.
    std::vector<std::vector<std::int32_t>> PathIndex;
    std::int32_t SolutionLength = 0;
    std::string FittedMessage;        // the message fitted to the path; empty when not shown
    std::vector<LetterCell> Letters;  // W x H, row by row; empty when the letters are hidden
    std::uint32_t NextState = 0;      // where the draws left the random source

    // The number "Generate New Maze" takes next: the state the draws left, signed.
    std::int32_t NextMazeNumber() const { return static_cast<std::int32_t>(NextState); }
    const LetterCell& LetterAt(std::int32_t x, std::int32_t y) const {
        return Letters[std::size_t(y) * std::size_t(W) + std::size_t(x)];
    }
};

// Sets the random source to the maze number and grows the maze into `maze`, reusing its
// storage: the walls, the solution path and its numbering, the message fitted to the path
// when it is shown and the letter grid when the letters are shown. The draws are taken
// in this order and no others: the generator, the message filler, the letter grid; the
// source is left where they end. Failures of the generator pass on.
void GenerateInto(GeneratedMaze& maze, const MazeSettings& settings, const DisplayOptions& display,
                  std::int32_t mazeNumber, RandomSource& rng);

// The same as a value, drawing from a source of its own.
GeneratedMaze Generate(const MazeSettings& settings, const DisplayOptions& display, std::int32_t mazeNumber);

}  // namespace pelorin
