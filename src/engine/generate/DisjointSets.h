#pragma once
#include <cstdint>
#include <numeric>
#include <vector>

namespace pelorin {

// Sets of cells joined so far (union-find with path halving), for the generators that
// join sets: which cell names a set never affects a draw.
class DisjointSets {
public:
    explicit DisjointSets(std::int32_t count) : parent_(std::size_t(count)) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    std::int32_t Find(std::int32_t c) {
        while (parent_[std::size_t(c)] != c) {
            parent_[std::size_t(c)] = parent_[std::size_t(parent_[std::size_t(c)])];
            c = parent_[std::size_t(c)];
        }
        return c;
    }
    // Joins the sets of a and b; false when they were one already.
    bool Join(std::int32_t a, std::int32_t b) {
        a = Find(a);
        b = Find(b);
        if (a == b) return false;
        parent_[std::size_t(b)] = a;
        return true;
    }

private:
    std::vector<std::int32_t> parent_;
};

}  // namespace pelorin
