// The sets Kruskal's and Eller's generators join: checked against the plain way, a label
// per cell relabelled on every join.
#include <gtest/gtest.h>

#include <vector>

#include "DisjointSets.h"
#include "Random.h"

using namespace pelorin;

TEST(DisjointSets, JoinAndFindAgreeWithALabelPerCell) {
    constexpr std::int32_t kCells = 300;
    DisjointSets sets(kCells);
    std::vector<std::int32_t> label(kCells);
    for (std::int32_t c = 0; c < kCells; ++c) label[std::size_t(c)] = c;
    RandomSource rng;
    rng.SetState(5);
    for (std::int32_t i = 0; i < 2000; ++i) {
        const std::int32_t a = rng.NextInt(kCells), b = rng.NextInt(kCells);
        const std::int32_t la = label[std::size_t(a)], lb = label[std::size_t(b)];
        if (i % 2 == 0) {
            ASSERT_EQ(sets.Join(a, b), la != lb) << i;
        } else {
            // By their names: the joined set's name is what Find gives for both after.
            const std::int32_t name = sets.JoinNamed(sets.Find(a), sets.Find(b));
            ASSERT_EQ(sets.Find(a), name) << i;
            ASSERT_EQ(sets.Find(b), name) << i;
        }
        for (std::int32_t& l : label)
            if (l == lb) l = la;
        for (std::int32_t c = 0; c < kCells; c += 7)
            ASSERT_EQ(sets.Find(c) == sets.Find(a), label[std::size_t(c)] == la) << i << " " << c;
    }
}

TEST(DisjointSets, ASetJoinedWithItselfStaysAsItIs) {
    DisjointSets sets(4);
    sets.Join(0, 1);
    const std::int32_t name = sets.Find(0);
    EXPECT_EQ(sets.JoinNamed(name, name), name);
    EXPECT_FALSE(sets.Join(1, 0));
    EXPECT_NE(sets.Find(2), name);
    EXPECT_TRUE(sets.Join(2, 3));
    EXPECT_TRUE(sets.Join(0, 3));
    EXPECT_EQ(sets.Find(2), sets.Find(1));
}
