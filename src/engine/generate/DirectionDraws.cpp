#include "DirectionDraws.h"

#include "AlsoForAvx2.h"

namespace pelorin {

namespace {

constexpr std::size_t kBlock = DirectionDraws::kBlock;

// Run once every few hundred draws and out of line, so it can have its AVX2 copy.
// `states` holds the block's states from [0], the one before its first draw; those from
// `from` on are computed, and the directions of the whole block.
PELORIN_ALSO_FOR_AVX2 void FillBlock(std::uint32_t* states, std::uint8_t* four, std::size_t from) {
    StatesAfter(states[from], states + from + 1, kBlock - from);
    // Byte by byte, in passes the compiler makes vector operations.
    std::array<std::uint8_t, kBlock + 3> direction{};
    for (std::size_t i = 0; i < kBlock; ++i) direction[i] = std::uint8_t(states[i + 1] >> 30);
    for (std::size_t i = 0; i < kBlock; ++i)
        four[i] = std::uint8_t(direction[i] | direction[i + 1] << 2 | direction[i + 2] << 4 | direction[i + 3] << 6);
}

}  // namespace

void DirectionDraws::Fill(std::size_t from) { FillBlock(states_.data(), four_.data(), from); }

}  // namespace pelorin
