#pragma once
#include <cstdint>
#include <string_view>

namespace pelorin {

// What a typed maze number asks for.
struct MazeNumberEntry {
    enum class Kind { Rand, Number, Invalid };
    Kind kind = Kind::Invalid;
    std::int32_t value = 0;  // meaningful for Kind::Number

    bool operator==(const MazeNumberEntry&) const = default;
};

// "rand..." (any case, after trimming codes 0 to 32) asks for a new maze; otherwise the
// text must be, after leading spaces only, a signed decimal int32 or a hexadecimal
// number with one of the prefixes $ x X 0x 0X, up to 32 bits, read as two's complement.
// Never throws; any other byte string is Invalid.
MazeNumberEntry ParseMazeNumberText(std::string_view text);

}  // namespace pelorin
