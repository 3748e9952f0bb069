#pragma once
#include <cstdint>
#include <vector>

#include "CellGrid.h"
#include "Random.h"

namespace pelorin {

// Generators written once against cells and neighbours, for every shape. Each takes its
// draws only from `rng`, follows the grid's neighbour order, and leaves in `open` (one
// flag per wall, sized to the grid and all 0 on entry) the passages of a spanning tree
// grown from the entrance, and in `path` the cells from the entrance to the exit. The
// grid must be connected (GridProblem checks it) and the path empty on entry.
// `mix` is the growing tree's share of random picks (0 to 100); the others ignore it.
using GridGenerator = void (*)(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                               std::vector<std::int32_t>& path, std::int32_t mix);

// A walk from the entrance: while the cell has unreached neighbours, draw
// NextInt(degree) until it names one (every draw advancing the source) and carve into
// it; when stuck, step back to the cell it came from, without a draw.
void BacktrackOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path, std::int32_t mix = 0);
// The same walk, but when stuck draw NextInt(cell count) until a reached cell, and go on
// from there (it may be stuck itself, and then hunts again).
void HuntOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path, std::int32_t mix = 0);
// From the entrance, one cell at a time: draw NextInt(cell count) until an unreached cell
// that touches a reached one, then NextInt(its reached neighbours) picks, in neighbour
// order, the one it joins.
void PrimOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                std::vector<std::int32_t>& path, std::int32_t mix = 0);

// Wilson's: for each cell in cell order not yet in the tree, a walk drawing
// NextInt(degree) at each step until it meets the tree (the entrance at first), each cell
// remembering the way it last left by; that way, its loops erased, joins the tree. A
// uniform spanning tree.
void WilsonOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                  std::vector<std::int32_t>& path, std::int32_t mix = 0);
// The same walks read off the grid's links alone, as they run on every shape but the
// square-celled ones, whose lattice they walk faster: the two give the same tree.
void WilsonOnCells(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                   std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Aldous-Broder: a walk from the entrance drawing NextInt(degree) at each step, carving
// into each cell the first time it comes; one draw a step until every cell is reached. A
// uniform spanning tree.
void AldousBroderOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                        std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Kruskal's: the walls between two cells in wall order are drawn one by one
// (NextInt(walls left) picks the next among those not yet drawn, which swaps into its
// place); a wall between two cells not yet joined is opened. Stops once the tree is whole.
void KruskalOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                   std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Eller's, on square cells, row by row from the top. In each row, left to right, two
// neighbours not yet joined are joined when NextInt(2) is 0 (always, without a draw, in
// the lattice's last row). Then each set of the row, in the order its first cell comes,
// takes its cells that have a cell below: NextInt(their count) picks one that opens down,
// and each other in turn opens down when NextInt(2) is 0. Where positions are left out a
// set can end without a way down; any sets still apart at the end are joined through the
// first walls between them in wall order, without draws.
void EllerOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                 std::vector<std::int32_t>& path, std::int32_t mix = 0);
// The same rows keeping the sets of all cells joined so far, where EllerOnGrid keeps only
// the sets of the row at hand: the two give the same tree from the same draws.
void EllerOnCellSets(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                     std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Growing tree: a list of active cells starts with the entrance. Each step picks the
// newest cell, or, with `mix` percent, a random one: NextInt(100) < mix decides (no draw
// at 0; at 100 always random), then NextInt(list size) picks it. A cell without unreached
// neighbours leaves the list; otherwise NextInt(their count) picks, in neighbour order,
// the one it carves into, which joins the list as the newest.
void GrowingTreeOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                       std::vector<std::int32_t>& path, std::int32_t mix);
// The same growing tree read off the grid's links alone, as it runs on every shape but
// the square-celled ones, whose lattice it walks faster: the two give the same tree.
void GrowingTreeOnCells(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                        std::vector<std::int32_t>& path, std::int32_t mix);
// Binary tree, on the rectangle: each cell in cell order opens west or north, NextInt(2)
// choosing (0 west) where it has both, without a draw where it has one; so the top row
// and the left column are each one corridor.
void BinaryTreeOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Sidewinder, on the rectangle: the top row is one corridor. In each other row a run grows
// from the left; after each cell the run ends at the row's end or when NextInt(2) is 0,
// else it opens east. An ended run opens north from one of its cells, NextInt(its length)
// picking.
void SidewinderOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                      std::vector<std::int32_t>& path, std::int32_t mix = 0);
// Recursive division, on the rectangle: every wall between cells open, then each chamber
// at least two cells wide and high is split, the first (top or left) part before the
// second. A chamber wider than high is split by a wall between columns, one higher than
// wide between rows, a square one as NextInt(2) says (0 between rows); then
// NextInt(size - 1) + 1 rows (or columns) go to the first part and NextInt(the length
// along the wall) leaves its one passage.
void DivisionOnGrid(const CellGrid& grid, RandomSource& rng, std::vector<std::uint8_t>& open,
                    std::vector<std::int32_t>& path, std::int32_t mix = 0);

// Appends the tree's way from its root, the entrance, to the exit, entrance first:
// `parent` names each cell's parent, -1 at the root.
void AppendTreePath(const CellGrid& grid, const std::vector<std::int32_t>& parent, std::vector<std::int32_t>& path);
// The same for a tree known only by its open walls (the one way through them).
void AppendOpenPath(const CellGrid& grid, const std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path);

}  // namespace pelorin
