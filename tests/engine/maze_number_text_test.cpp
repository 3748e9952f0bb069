#include <gtest/gtest.h>

#include <string>

#include "MazeNumberText.h"

using pelorin::MazeNumberEntry;
using pelorin::ParseMazeNumberText;
using Kind = MazeNumberEntry::Kind;

namespace {

MazeNumberEntry Num(std::int32_t v) { return {Kind::Number, v}; }
const MazeNumberEntry Rand{Kind::Rand, 0};
const MazeNumberEntry Invalid{Kind::Invalid, 0};

}  // namespace

TEST(MazeNumberText, TableOfEntries) {
    const struct { std::string text; MazeNumberEntry expected; } cases[] = {
        {"42", Num(42)},
        {" 42", Num(42)},
        {"   -17", Num(-17)},
        {"42 ", Invalid},
        {"\t42", Invalid},
        {"+7", Num(7)},
        {"007", Num(7)},
        {"-0", Num(0)},
        {"x1F", Num(31)},
        {"$1f", Num(31)},
        {"0X1F", Num(31)},
        {"0x1f", Num(31)},
        {"X0001f", Num(31)},
        {"$FFFFFFFF", Num(-1)},
        {"0X80000000", Num(-2147483647 - 1)},
        {"$100000000", Invalid},
        {"-$10", Invalid},
        {"-0x10", Invalid},
        {"+x10", Invalid},
        {"2147483647", Num(2147483647)},
        {"2147483648", Invalid},
        {"-2147483648", Num(-2147483647 - 1)},
        {"-2147483649", Invalid},
        {"99999999999999999999999", Invalid},
        {"", Invalid},
        {"   ", Invalid},
        {"+", Invalid},
        {"-", Invalid},
        {"$", Invalid},
        {"0x", Invalid},
        {"x", Invalid},
        {"0x1g", Invalid},
        {"12a", Invalid},
        {"1 2", Invalid},
        {"ran", Invalid},
        {"rand", Rand},
        {"Rand", Rand},
        {"RANDOM", Rand},
        {"  random 12  ", Rand},
        {"\t\nrand\x01", Rand},
        {"r and", Invalid},
        {"815", Num(815)},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseMazeNumberText(c.text), c.expected) << '"' << c.text << '"';
}

TEST(MazeNumberText, HostileBytesAreInvalidNotFatal) {
    const std::string nul("4\0" "2", 3);
    EXPECT_EQ(ParseMazeNumberText(nul), Invalid);
    EXPECT_EQ(ParseMazeNumberText(std::string(10000, '9')), Invalid);
    EXPECT_EQ(ParseMazeNumberText(std::string(10000, ' ')), Invalid);
    EXPECT_EQ(ParseMazeNumberText(std::string(9999, '0') + "5"), Num(5));
    EXPECT_EQ(ParseMazeNumberText("\xff\xfe" "12"), Invalid);
    EXPECT_EQ(ParseMazeNumberText("\xc3\xa9"), Invalid);
    std::string every;
    for (int c = 0; c < 256; ++c) every += char(c);
    EXPECT_EQ(ParseMazeNumberText(every), Invalid);
}
