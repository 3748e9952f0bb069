#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "Random.h"

namespace pelorin {

// The `count` states that follow `state`, one draw apart, into `out`. The state k draws on
// is one multiply and add away from any state, so each of a run of up to kJumps states is
// computed straight from the run's first: no multiply waits for the one before it.
inline constexpr std::size_t kJumps = 256;
inline void StatesAfter(std::uint32_t state, std::uint32_t* out, std::size_t count) {
    // The state k + 1 draws after x is x * kStep[k] + kAdd[k]; two arrays rather than one of
    // pairs, so that a run is plain vector arithmetic.
    struct Jumps {
        std::array<std::uint32_t, kJumps> step{}, add{};
    };
    static constexpr Jumps kJump = [] {
        Jumps jumps;
        std::uint32_t step = 1, add = 0;
        for (std::size_t k = 0; k < kJumps; ++k) {
            step *= RandomSource::kMultiplier;
            add = RandomSource::After(add);
            jumps.step[k] = step;
            jumps.add[k] = add;
        }
        return jumps;
    }();
    for (std::size_t done = 0; done < count;) {
        const std::size_t run = std::min(count - done, kJumps);
        for (std::size_t i = 0; i < run; ++i) out[done + i] = state * kJump.step[i] + kJump.add[i];
        done += run;
        state = out[done - 1];
    }
}

// StatesAfter out of line, for runs of a whole block, with a copy for AVX2 (eight
// multiplies at once).
void StatesAfterInBlock(std::uint32_t state, std::uint32_t* out, std::size_t count);

// A source's coming states, computed a block at a time (StatesAfter), for the generators
// whose draws come in long runs: drawing one at a time, each draw waits for the one before.
// Taken through this, the draws are exactly the source's own, in its order, and the source
// is left at the last state taken when this goes (states computed beyond it are dropped).
// While it lives, nothing else may draw from the source.
class StatesAhead {
public:
    static constexpr std::size_t kBlock = kJumps;
    // The most states Coming can show at once.
    static constexpr std::size_t kMostComing = 8;
    static_assert(kMostComing < kBlock);

    explicit StatesAhead(RandomSource& source) : source_(source), before_(source.State()) { Fill(0); }
    StatesAhead(const StatesAhead&) = delete;
    StatesAhead& operator=(const StatesAhead&) = delete;
    ~StatesAhead() { source_.SetState(Current()); }

    // The next state, as RandomSource advances to it.
    std::uint32_t Next() {
        if (taken_ == kBlock) Refill();
        return block_[taken_++];
    }
    std::int32_t NextInt(std::int32_t n) { return RandomSource::IntOf(Next(), n); }
    double NextFloat() { return RandomSource::FloatOf(Next()); }

    // The next `count` states (at most kMostComing) without taking them; Take(k) then takes
    // the first k of them.
    const std::uint32_t* Coming(std::size_t count) {
        if (kBlock - taken_ < count) Refill();
        return block_.data() + taken_;
    }
    void Take(std::size_t count) { taken_ += count; }

    // The state the draws taken so far have reached.
    std::uint32_t Current() const { return taken_ == 0 ? before_ : block_[taken_ - 1]; }

private:
    // Keeps the states not taken yet at the front and computes the rest of the block, once
    // every few hundred draws, out of line (StatesAfterInBlock). Keeping the block inside
    // this object, rather than apart from it, measured faster for the generators that
    // draw one state at a time.
    void Refill() {
        const std::size_t kept = kBlock - taken_;
        before_ = Current();
        std::copy(block_.begin() + std::ptrdiff_t(taken_), block_.end(), block_.begin());
        taken_ = 0;
        Fill(kept);
    }
    void Fill(std::size_t from) {
        StatesAfterInBlock(from == 0 ? before_ : block_[from - 1], block_.data() + from, kBlock - from);
    }

    RandomSource& source_;
    std::uint32_t before_;  // the state before block_[0]
    std::size_t taken_ = 0;
    std::array<std::uint32_t, kBlock> block_;
};

}  // namespace pelorin
