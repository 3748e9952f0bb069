#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CellGrid.h"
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

// Everything one paint pass computes from a maze number before it draws. Every shape has
// its grid, open walls and path cells; the rectangle also has its wall grid, solution list
// and numbering (W x H), which its own layers, the walk and the tool read, and which are
// empty for the other shapes.
struct GeneratedMaze {
    std::int32_t MazeNumber = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
    AAWallExists Walls;
    SolutionList Solution;  // end cell first
    // Each path cell's position along the path: 1 at the start cell, SolutionLength at
    // the end cell; 0 off the path.
    std::vector<std::vector<std::int32_t>> PathIndex;

    // The maze as a graph: the grid (shared; null before the first generation), one flag
    // per wall of it (1 an open passage; the entrance's and exit's outer walls are open)
    // and the solution path's cells from the entrance to the exit.
    std::shared_ptr<const CellGrid> Grid;
    std::vector<std::uint8_t> Open;
    std::vector<std::int32_t> PathCells;

    std::int32_t SolutionLength = 0;
    std::string FittedMessage;        // the message fitted to the path; empty when not shown
    // One per cell in the grid's cell order (the rectangle's: row by row); empty when the
    // letters are hidden.
    std::vector<LetterCell> Letters;
    std::uint32_t NextState = 0;      // where the draws left the random source

    // Whether the rectangle's own layers draw this maze (also a maze given only a wall
    // grid, with no grid of cells).
    bool IsRectangle() const { return !Grid || Grid->shape == ShapeKind::Rectangle; }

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

// How the tree is grown: the algorithm, the growing tree's mix and the percent of dead ends
// opened into loops (after every draw of the generator, and only when above 0).
struct GrowthChoice {
    AlgorithmCode algorithm = algBacktracking;
    std::int32_t mix = 0;
    std::int32_t loops = 0;
};
GrowthChoice GrowthOf(const MazeSettings& settings);

// The same on a given grid, whatever its shape: the rectangle's own generators for the
// codes that keep them on the rectangle, the algorithm's generator on the grid otherwise,
// and nothing for a code that has none or does not work on the grid's shape. With loops
// the path is the shortest way (ShortestPath), and on the rectangle the wall grid and
// solution list follow the open walls.
void GenerateIntoGrid(GeneratedMaze& maze, std::shared_ptr<const CellGrid> grid, const GrowthChoice& growth,
                      const DisplayOptions& display, std::int32_t mazeNumber, RandomSource& rng);

// The passages and path of the algorithm on any grid, without the rectangle's own
// generators: `open` sized to the walls, the loops opened, the entrance and exit opened;
// nothing more for a code that has no generator or one that does not work on the grid's
// shape.
void GenerateOnGrid(const CellGrid& grid, const GrowthChoice& growth, RandomSource& rng,
                    std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path);

// The same as a value, drawing from a source of its own.
GeneratedMaze Generate(const MazeSettings& settings, const DisplayOptions& display, std::int32_t mazeNumber);

}  // namespace pelorin
