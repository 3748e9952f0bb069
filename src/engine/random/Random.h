#pragma once
#include <cstdint>

namespace pelorin {

// The 32-bit linear congruential source every maze is grown from. A maze number is
// nothing but a state of this source, so the exact sequence of states is a contract.
class RandomSource {
public:
    static constexpr std::uint32_t kMultiplier = 134775813u;
    static constexpr std::uint32_t kIncrement = 1u;

    // Milliseconds of the current UTC day.
    void SeedFromClock();
    void SeedFromTimeOfDay(int hour, int minute, int second, int milliseconds);

    // Advances once; returns the high 32 bits of n * state (both unsigned).
    // For n >= 1 the result lies in 0..n-1; for n == 0 it is 0.
    std::int32_t NextInt(std::int32_t n) {
        Advance();
        return IntOf(state_, n);
    }
    // Advances once; returns state * 2^-32, in [0, 1) and exact in a double.
    double NextFloat() {
        Advance();
        return FloatOf(state_);
    }

    // What NextInt(n) and NextFloat() return when they advance to `state`, and the state
    // one draw after `state`.
    static constexpr std::int32_t IntOf(std::uint32_t state, std::int32_t n) {
        return static_cast<std::int32_t>((std::uint64_t(std::uint32_t(n)) * state) >> 32);
    }
    static constexpr double FloatOf(std::uint32_t state) { return double(state) * (1.0 / 4294967296.0); }
    static constexpr std::uint32_t After(std::uint32_t state) { return state * kMultiplier + kIncrement; }

    std::uint32_t State() const { return state_; }
    void SetState(std::uint32_t s) { state_ = s; }
    // The state read as a maze number: the same 32 bits, signed.
    std::int32_t SignedState() const { return static_cast<std::int32_t>(state_); }

private:
    void Advance() { state_ = After(state_); }
    std::uint32_t state_ = 0;
};

// The one source the desktop program draws from; tests make their own instances.
RandomSource& ProgramRandom();

}  // namespace pelorin
