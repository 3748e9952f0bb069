#include <gtest/gtest.h>

#include <vector>

#include "Random.h"
#include "StatesAhead.h"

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

// Taken through StatesAhead, in every kind of run and across many blocks, the draws are the
// source's own, and the source is left at the last one taken.
TEST(StatesAhead, TakesTheSourcesOwnDrawsAndLeavesItAtTheLastTaken) {
    for (const std::uint32_t start : {0u, 1u, 123456789u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(start);
        RandomSource plain;
        plain.SetState(start);
        RandomSource source;
        source.SetState(start);
        {
            pelorin::StatesAhead ahead(source);
            for (std::int32_t i = 0; i < 2000; ++i) {
                switch (i % 4) {
                    case 0: ASSERT_EQ(ahead.NextInt(7 + i), plain.NextInt(7 + i)); break;
                    case 1: ASSERT_EQ(ahead.NextFloat(), plain.NextFloat()); break;
                    case 2: {
                        // A look at up to the most it shows, then some of them taken.
                        const std::size_t count = std::size_t(i) % (pelorin::StatesAhead::kMostComing + 1);
                        const std::uint32_t* coming = ahead.Coming(count);
                        RandomSource peek = plain;
                        for (std::size_t k = 0; k < count; ++k) {
                            peek.NextInt(1);
                            ASSERT_EQ(coming[k], peek.State()) << k;
                        }
                        ahead.Take(count / 2);
                        for (std::size_t k = 0; k < count / 2; ++k) plain.NextInt(1);
                        break;
                    }
                    default:
                        plain.NextInt(1);
                        ASSERT_EQ(ahead.Next(), plain.State());
                }
                ASSERT_EQ(ahead.Current(), plain.State()) << i;
            }
        }
        EXPECT_EQ(source.State(), plain.State());
    }
}

TEST(StatesAhead, LeavesTheSourceAsItWasWhenNothingIsTaken) {
    RandomSource source;
    source.SetState(42);
    {
        pelorin::StatesAhead ahead(source);
        ahead.Coming(pelorin::StatesAhead::kMostComing);
    }
    EXPECT_EQ(source.State(), 42u);
}

TEST(StatesAhead, StatesAfterAreTheSourcesNextStates) {
    // Fewer states than there are chains, as many, and many more.
    for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 300u}) {
        std::vector<std::uint32_t> states(count);
        pelorin::StatesAfter(99u, states.data(), count);
        RandomSource plain;
        plain.SetState(99u);
        for (std::size_t k = 0; k < count; ++k) {
            plain.NextInt(1);
            EXPECT_EQ(states[k], plain.State()) << count << " " << k;
        }
    }
}
