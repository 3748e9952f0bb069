#pragma once
#include <cstdint>
#include <numeric>
#include <vector>

#include "BranchFree.h"

namespace pelorin {

// Sets of cells joined so far (union-find with path halving and union by size), for the
// generators that join sets: which cell names a set never affects a draw.
class DisjointSets {
public:
    explicit DisjointSets(std::int32_t count) : parent_(std::size_t(count)), size_(std::size_t(count), 1) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    // Up to two steps up per pass, linking the cell to where the pass ends (path
    // compression on the way): with union by size nearly every cell is at most two steps
    // below its set's name, so nearly every Find is one pass, without a branch on how many
    // steps it took.
    std::int32_t Find(std::int32_t c) {
        for (;;) {
            const std::int32_t up = parent_[std::size_t(c)];
            const std::int32_t up2 = parent_[std::size_t(up)];
            const std::int32_t up3 = parent_[std::size_t(up2)];
            parent_[std::size_t(c)] = up2;
            if (up2 == up3) return up2;
            c = up3;
        }
    }
    // Joins the sets of a and b; false when they were one already.
    bool Join(std::int32_t a, std::int32_t b) {
        a = Find(a);
        b = Find(b);
        JoinNamed(a, b);
        return a != b;
    }
    // Joins the sets named a and b (as Find names them) and returns the joined set's name:
    // the smaller set goes under the larger. Without a branch on whether they are one set
    // already, which is as random as the order the generators join in: then every write
    // below changes nothing.
    std::int32_t JoinNamed(std::int32_t a, std::int32_t b) {
        const bool aSmaller = size_[std::size_t(a)] < size_[std::size_t(b)];
        const std::int32_t larger = Select(aSmaller, b, a);
        const std::int32_t smaller = Select(aSmaller, a, b);
        parent_[std::size_t(smaller)] = larger;
        size_[std::size_t(larger)] += size_[std::size_t(smaller)] & -std::int32_t(larger != smaller);
        return larger;
    }

private:
    std::vector<std::int32_t> parent_;
    std::vector<std::int32_t> size_;
};

}  // namespace pelorin
