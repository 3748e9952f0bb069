#pragma once
#include <QCoreApplication>
#include <QString>
#include <vector>

#include "GridWalk.h"
#include "MazeWalk.h"
#include "PelorinState.h"

// What the maze view tells a screen reader, in words: the maze it shows and, while it is
// being solved, where the marker stands and which ways lead on.
struct MazeSpeech {
    Q_DECLARE_TR_FUNCTIONS(MazeSpeech)
public:
    // "Rectangular maze, 24 columns by 18 rows, maze number 815, solution length 87": the
    // shape, the size, the maze number and the solution length of the last paint pass.
    static QString Report(const pelorin::PelorinState& state);
    // "Row 3, column 5; open: east, south": a cell (rows and columns counted from 1) and the
    // sides it can be left by, in the order given, the entrance and the exit named as such.
    // Every announcement of a move is made here.
    static QString Announcement(pelorin::WalkCell cell, const std::vector<pelorin::OpenSide>& open);
    // The same on a grid of cells of any shape, the sides named by the grid's direction
    // names: "Row 2, column 4" on square cells, "Ring 3, cell 5" on rings, "Cell 12" otherwise.
    static QString Announcement(const pelorin::CellGrid& grid, std::int32_t cell,
                                const std::vector<pelorin::GridSide>& open);
};
