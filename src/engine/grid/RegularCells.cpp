#include "RegularCells.h"

namespace pelorin {

RegularCells::RegularCells(const CellGrid& g) : regular_(std::size_t(g.CellCount()), 0) {
    const std::int32_t n = g.CellCount();
    std::int32_t first = 0;
    while (first < n && g.Degree(first) != 4) ++first;
    if (first == n) return;
    for (std::size_t k = 0; k < 4; ++k) offset_[k] = g.Links(first)[k].cell - first;
    for (std::int32_t c = 0; c < n; ++c) {
        if (g.Degree(c) != 4) continue;
        bool same = true;
        for (std::size_t k = 0; k < 4; ++k) same &= g.Links(c)[k].cell - c == offset_[k];
        regular_[std::size_t(c)] = same;
    }
}

}  // namespace pelorin
