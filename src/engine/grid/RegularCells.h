#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CellGrid.h"

namespace pelorin {

// The cells whose four neighbours lie at the same cell-number offsets, in link order, as
// those of the grid's first cell of four (the rectangle's inner cells). For them a
// neighbour is one addition away, with no load of the links; the test of which kind a cell
// is, is a branch the processor guesses well.
class RegularCells {
public:
    explicit RegularCells(const CellGrid& g);

    bool Has(std::int32_t cell) const { return regular_[std::size_t(cell)] != 0; }
    // The neighbour across link k (0 to 3) of a regular cell.
    std::int32_t Across(std::int32_t cell, std::int32_t k) const { return cell + offset_[std::size_t(k)]; }

private:
    std::vector<std::uint8_t> regular_;
    std::array<std::int32_t, 4> offset_{};
};

}  // namespace pelorin
