#pragma once
#include <cstdint>

namespace pelorin {

// Drawing coordinates are signed 32-bit numbers that wrap around on overflow, as the
// pictures of very large zooms always have. Computed through unsigned arithmetic,
// where wrapping is defined, and converted back (modular since C++20).
inline std::int32_t Add32(std::int32_t a, std::int32_t b) {
    return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}
inline std::int32_t Sub32(std::int32_t a, std::int32_t b) {
    return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}
inline std::int32_t Mul32(std::int32_t a, std::int32_t b) {
    return std::int32_t(std::uint32_t(a) * std::uint32_t(b));
}
inline std::int32_t Neg32(std::int32_t a) { return std::int32_t(0u - std::uint32_t(a)); }
// Division truncating toward zero by a positive divisor (never -1, so never overflows).
inline std::int32_t Div32(std::int32_t a, std::int32_t positiveDivisor) { return a / positiveDivisor; }

}  // namespace pelorin
