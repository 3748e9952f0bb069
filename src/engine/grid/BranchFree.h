#pragma once
#include <cstdint>

namespace pelorin {

// `yes` when `pick` holds, else `no`, by arithmetic: for choices as random as the draws
// that decide them, where a branch would mostly be guessed wrong (and the compiler would
// otherwise often branch).
constexpr std::int32_t Select(bool pick, std::int32_t yes, std::int32_t no) {
    return no ^ ((yes ^ no) & -std::int32_t(pick));
}

}  // namespace pelorin
