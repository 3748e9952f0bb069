#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ShapeKind.h"
#include "ShapeSettings.h"

namespace pelorin {

// A point in drawing units at scale 1 with no pan; y grows downwards.
struct GridPoint {
    double x = 0;
    double y = 0;
    bool operator==(const GridPoint&) const = default;
};

// A true arc: angles in degrees, 0 pointing east, positive clockwise on the screen (y
// grows downwards). It runs from startDegrees through sweepDegrees.
struct GridArc {
    GridPoint centre;
    double radius = 0;
    double startDegrees = 0;
    double sweepDegrees = 0;
};

// A wall between cells a and b, or an outer wall of a (b = -1). Its ends are `from` and
// `to`; it is the straight segment between them, or, when `arc` is not -1, the arc of
// that index in CellGrid::arcs, which runs from `from` to `to`.
struct GridWall {
    std::int32_t a = -1;
    std::int32_t b = -1;
    std::int32_t arc = -1;
    GridPoint from;
    GridPoint to;
};

// A neighbour of a cell across one wall, in the direction of the shape's own code.
struct GridLink {
    std::int32_t cell = -1;
    std::int32_t wall = -1;
    std::uint8_t direction = 0;
};

// The lattice of the square-celled shapes (rectangle, mask): `columns` x `rows` positions
// of cellWidth x cellHeight units, the top-left one at (left, top). Zero columns for the
// other shapes.
struct SquareLattice {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const SquareLattice&) const = default;
};

// What a grid is built from: the shape and its numbers, the lattice size and the cells'
// size and borders. Two equal keys build equal grids.
struct GridKey {
    ShapeSettings shape;
    std::int32_t W = 0, H = 0, WI = 0, HI = 0, PicLeft = 0, PicTop = 0;
    bool operator==(const GridKey&) const = default;
};

// A maze's cells and walls as a graph, built once per key and then shared read-only
// (std::shared_ptr<const CellGrid>); it holds no random state. Cells are numbered
// 0 .. CellCount()-1 in the shape's fixed order (rectangle: row x columns + column), and
// everything per cell is a flat array indexed by that number. Geometry is in drawing units
// at scale 1 with no pan.
struct CellGrid {
    ShapeKind shape = ShapeKind::Rectangle;
    GridKey key;

    // The picture, borders included, in whole drawing units.
    std::int32_t widthUnits = 0;
    std::int32_t heightUnits = 0;

    // Per cell: its centre (where the solution line passes and letters are centred), its
    // outline (a polygon, arcs sampled; outlineStart has CellCount() + 1 entries) and the
    // diameter of the largest circle inside it (letters take their height from it).
    std::vector<GridPoint> centre;
    std::vector<std::int32_t> outlineStart;
    std::vector<GridPoint> outline;
    std::vector<double> inscribed;

    // Every wall between two cells exactly once and every outer wall of a cell once.
    std::vector<GridWall> walls;
    std::vector<GridArc> arcs;

    // Neighbours, compressed: those of cell c are links[linkStart[c] .. linkStart[c+1]),
    // in the shape's neighbour order. directionNames names the direction codes.
    std::vector<std::int32_t> linkStart;
    std::vector<GridLink> links;
    std::span<const char* const> directionNames;

    // Square-celled shapes: the lattice, each cell's column and row, and each position's
    // cell (row by row) or -1 where the shape leaves it out.
    SquareLattice square;
    std::vector<std::int32_t> cellColumn;
    std::vector<std::int32_t> cellRow;
    std::vector<std::int32_t> cellAtPosition;

    // Shapes of rings: each cell's ring (0 the centre) around ringCentre; empty otherwise.
    // The solution line follows a ring with an arc between two cells of the same ring.
    GridPoint ringCentre;
    std::vector<std::int32_t> ring;

    // The entrance cell, opened through its outer wall entranceWall, and the exit cell,
    // opened through exitWall, which is -1 when the exit cell has no outer wall (the path
    // ends inside it). All -1 on a grid without cells.
    std::int32_t entrance = -1;
    std::int32_t exit = -1;
    std::int32_t entranceWall = -1;
    std::int32_t exitWall = -1;
    // The direction codes the entrance and exit walls face, as a link across them would
    // have (the rectangle's: west and east); the exit's means nothing without an exit wall.
    std::uint8_t entranceDirection = 0;
    std::uint8_t exitDirection = 0;

    std::int32_t CellCount() const { return std::int32_t(centre.size()); }
    std::int32_t WallCount() const { return std::int32_t(walls.size()); }
    std::span<const GridLink> Links(std::int32_t cell) const {
        return {links.data() + linkStart[std::size_t(cell)],
                std::size_t(linkStart[std::size_t(cell) + 1] - linkStart[std::size_t(cell)])};
    }
    std::int32_t Degree(std::int32_t cell) const {
        return linkStart[std::size_t(cell) + 1] - linkStart[std::size_t(cell)];
    }
    std::span<const GridPoint> Outline(std::int32_t cell) const {
        return {outline.data() + outlineStart[std::size_t(cell)],
                std::size_t(outlineStart[std::size_t(cell) + 1] - outlineStart[std::size_t(cell)])};
    }
    const GridArc* ArcOf(const GridWall& wall) const { return wall.arc < 0 ? nullptr : &arcs[std::size_t(wall.arc)]; }
    bool SquareCells() const { return square.columns > 0; }
    bool HasRings() const { return !ring.empty(); }

    // The link from cell a to its neighbour b; null when they are not neighbours.
    const GridLink* LinkBetween(std::int32_t a, std::int32_t b) const;
    // The cell at a lattice position of a square-celled grid; -1 outside it, where the
    // shape leaves the position out, and on other grids.
    std::int32_t CellAtPosition(std::int32_t column, std::int32_t row) const;
    // The cell containing a point, or -1. Square-celled grids find it by arithmetic (a
    // point on a border belongs to the cell right of it or below it); others by the cell
    // outlines.
    std::int32_t CellAt(GridPoint p) const;
};

// What is wrong with a grid, or empty when nothing is: every array sized to the cells,
// links both ways across the wall that names both cells, every inner wall with its two
// links, outer walls with none, an entrance and exit with the outer walls named, and
// every cell reachable from the entrance. Each shape's builder is tested with it.
std::string GridProblem(const CellGrid& grid);

}  // namespace pelorin
