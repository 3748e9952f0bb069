#include <gtest/gtest.h>

#include "Random.h"

using pelorin::RandomSource;

TEST(RandomSource, NextIntFromStateZeroMatchesKnownSequence) {
    RandomSource rng;
    const struct { std::int32_t value; std::uint32_t state; } expected[] = {
        {0, 1u}, {3, 134775814u}, {86, 3698175007u}, {20, 870078620u}};
    for (const auto& e : expected) {
        EXPECT_EQ(rng.NextInt(100), e.value);
        EXPECT_EQ(rng.State(), e.state);
    }
    rng.SetState(3698175007u);
    EXPECT_EQ(rng.SignedState(), -596792289);
}

TEST(RandomSource, NextFloatIsStateTimesTwoToMinus32) {
    RandomSource rng;
    rng.SetState(1);
    EXPECT_EQ(rng.NextFloat(), 134775814.0 / 4294967296.0);
    EXPECT_DOUBLE_EQ(134775814.0 / 4294967296.0, 0.031379939522594213);
    EXPECT_EQ(rng.State(), 134775814u);
}

// 1298181734 * 134775813 + 1 wraps to 0xFFFFFFFF, the largest state: the largest float
// stays below 1 and the largest integer draw below n.
TEST(RandomSource, TheLargestStateGivesTheLargestDraws) {
    RandomSource rng;
    rng.SetState(1298181734u);
    EXPECT_EQ(rng.NextFloat(), 1.0 - 1.0 / 4294967296.0);
    EXPECT_EQ(rng.State(), 0xFFFFFFFFu);
    EXPECT_EQ(rng.SignedState(), -1);
    for (const std::int32_t n : {1, 2, 100, 2147483647}) {
        rng.SetState(1298181734u);
        EXPECT_EQ(rng.NextInt(n), n - 1) << n;
    }
}

TEST(RandomSource, DegenerateRangesStillAdvance) {
    RandomSource rng;
    rng.SetState(12345);
    EXPECT_EQ(rng.NextInt(1), 0);
    EXPECT_EQ(rng.State(), 12345u * 134775813u + 1u);
    const auto before = rng.State();
    EXPECT_EQ(rng.NextInt(0), 0);
    EXPECT_EQ(rng.State(), before * 134775813u + 1u);
}

TEST(RandomSource, ResultsStayBelowN) {
    RandomSource rng;
    for (std::int32_t n : {2, 3, 7, 100, 2147483647}) {
        for (int i = 0; i < 1000; ++i) {
            const auto v = rng.NextInt(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
        }
    }
}

TEST(RandomSource, SeedFromTimeOfDay) {
    const struct { int h, m, s, ms; std::uint32_t state; } cases[] = {
        {13, 45, 30, 250, 49530250u}, {23, 59, 59, 999, 86399999u}, {0, 0, 0, 0, 0u}};
    for (const auto& c : cases) {
        RandomSource rng;
        rng.SetState(77);
        rng.SeedFromTimeOfDay(c.h, c.m, c.s, c.ms);
        EXPECT_EQ(rng.State(), c.state);
    }
}

TEST(RandomSource, SeedFromClockGivesMillisecondsOfTheDay) {
    RandomSource rng;
    rng.SeedFromClock();
    EXPECT_LE(rng.State(), 86399999u);
}
