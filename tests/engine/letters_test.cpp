#include <gtest/gtest.h>

#include <string>

#include "letters.h"

using namespace pelorin;

TEST(Letters, TableRisesStrictlyToOne) {
    for (std::size_t i = 1; i < LetterTable.size(); ++i) EXPECT_LT(LetterTable[i - 1], LetterTable[i]);
    EXPECT_EQ(LetterTable.back(), 1.0);
}

TEST(Letters, RandomLetterFromSeed12345) {
    RandomSource rng;
    rng.SetState(12345);
    std::string letters;
    for (int i = 0; i < 12; ++i) letters += RandomLetter(rng);
    EXPECT_EQ(letters, "haoiawelts" "er");
}

TEST(Letters, RandomLetterFromSeedZeroIsASpaceAfterTwoDraws) {
    RandomSource rng;
    EXPECT_EQ(RandomLetter(rng), ' ');
    RandomSource reference;
    reference.NextFloat();
    reference.NextFloat();
    EXPECT_EQ(rng.State(), reference.State());
}

namespace {

struct FitCase {
    std::string message;
    std::int32_t pathLength;
    std::int32_t start;
    int draws;             // NextFloat draws taken by FitMessage
    std::string expected;  // '?' stands for any filler character
};

int DrawsBetween(std::uint32_t from, std::uint32_t to) {
    RandomSource r;
    r.SetState(from);
    for (int n = 0; n < 100000; ++n) {
        if (r.State() == to) return n;
        r.NextFloat();
    }
    return -1;
}

}  // namespace

TEST(Letters, FitMessageTable) {
    const FitCase cases[] = {
        {"HELLO", 5, 1, 0, "HELLO"},
        {"HELLO", 6, 1, 0, "HELLO "},
        {"HELLO", 7, 2, 0, " HELLO "},
        {"HELLO", 3, 1, 0, "HEL"},
        {"HELLO", 8, 2, 2, " HELLO ?"},
        {"HELLO", 11, 4, 8, "?? HELLO ??"},
        {"", 1, 1, 0, " "},
        {"", 2, 2, 0, "  "},
        {"", 7, 4, 10, "??  ???"},
        {"   ", 20, 9, 30, "??????? " "   " " ????????"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message + " / " + std::to_string(c.pathLength));
        RandomSource rng;
        rng.SetState(12345);
        const std::string fitted = FitMessage(c.message, c.pathLength, rng);
        ASSERT_EQ(fitted.size(), std::size_t(c.pathLength));
        for (std::size_t i = 0; i < fitted.size(); ++i)
            if (c.expected[i] != '?') {
                EXPECT_EQ(fitted[i], c.expected[i]) << "position " << i + 1;
            }
        EXPECT_EQ(DrawsBetween(12345, rng.State()), c.draws);
        EXPECT_EQ(MessageStart(std::int64_t(c.message.size()), c.pathLength), c.start);
    }
}

TEST(Letters, HelloOnElevenCellsFromState12345IsCentredBetweenFiller) {
    RandomSource rng;
    rng.SetState(12345);
    EXPECT_EQ(FitMessage("HELLO", 11, rng), "ha HELLO oi");
    EXPECT_EQ(MessageStart(5, 11), 4);
}

TEST(Letters, SameLengthMessagesGetTheSameFiller) {
    RandomSource a, b;
    a.SetState(999);
    b.SetState(999);
    const std::string x = FitMessage("CAT", 30, a);
    const std::string y = FitMessage("DOG", 30, b);
    EXPECT_EQ(x.substr(0, 13), y.substr(0, 13));
    EXPECT_EQ(x.substr(16), y.substr(16));
    EXPECT_EQ(a.State(), b.State());
}

TEST(Letters, BlankText) {
    EXPECT_TRUE(IsBlankText(""));
    EXPECT_TRUE(IsBlankText(" \t\r\n\x01 "));
    EXPECT_TRUE(IsBlankText(std::string(3, '\0')));
    EXPECT_FALSE(IsBlankText("  a  "));
    EXPECT_FALSE(IsBlankText("\x7f"));
    EXPECT_FALSE(IsBlankText("\xe9"));
}
