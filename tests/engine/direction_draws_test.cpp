// The rectangle's walks draw their directions through DirectionDraws: each of its answers
// must be what drawing NextInt(4) one at a time until a free direction gives.
#include <gtest/gtest.h>

#include "DirectionDraws.h"

using namespace pelorin;

namespace {

std::uint32_t DrawFreeOneAtATime(RandomSource& rng, std::uint32_t free) {
    for (;;) {
        const auto d = std::uint32_t(rng.NextInt(4));
        if ((free >> d) & 1u) return d;
    }
}

}  // namespace

TEST(DirectionDraws, EachFreeDirectionIsTheOneDrawingOneAtATimeFinds) {
    // Every set of free directions in turn, a plain draw between some, over many blocks;
    // a single free direction takes runs of draws longer than eight.
    for (const std::uint32_t start : {0u, 7u, 123456789u}) {
        SCOPED_TRACE(start);
        RandomSource plain;
        plain.SetState(start);
        RandomSource source;
        source.SetState(start);
        {
            DirectionDraws draws(source);
            DirectionDraws::Place place = 0;
            for (std::int32_t i = 0; i < 6000; ++i) {
                const std::uint32_t free = 1u + std::uint32_t(i) % 15u;
                ASSERT_EQ(draws.DrawFree(place, DirectionDraws::FreeRow(free)), 16 * DrawFreeOneAtATime(plain, free)) << i;
                if (i % 7 == 0) {
                    const std::int32_t row = plain.NextInt(100);
                    ASSERT_EQ(draws.NextInts(place, 100, 3), std::make_pair(row, plain.NextInt(3))) << i;
                }
            }
            draws.Stop(place);
        }
        EXPECT_EQ(source.State(), plain.State());
    }
}
