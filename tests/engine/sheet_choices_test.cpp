// The worksheet choices: word values in any case, and the one-line texts of a page.
#include <gtest/gtest.h>

#include <string>

#include "MazeSettings.h"
#include "SheetSettings.h"

using namespace pelorin;

namespace {

TEST(SheetChoices, WordValuesMatchInAnyCaseButOnlyAsciiFolds) {
    ASSERT_NE(FindPaper("A4"), nullptr);
    EXPECT_STREQ(FindPaper("LeTTer")->name, "letter");
    ASSERT_NE(FindDifficulty("HARD"), nullptr);
    EXPECT_STREQ(FindDifficulty("HARD")->name, "hard");
    ASSERT_NE(FindAlgorithm(std::string_view("PRIM")), nullptr);
    EXPECT_EQ(FindAlgorithm(std::string_view("Backtracking"))->code, algBacktracking);
    // The Kelvin sign folds to "k" under Unicode's rules, never here.
    EXPECT_EQ(FindAlgorithm(std::string_view("bac\xE2\x84\xAAtracking")), nullptr);
    EXPECT_EQ(FindPaper("a4 "), nullptr);
}

TEST(SheetText, OneLineOfAtMostTwoHundredCharacters) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // four bytes, one character
    std::string most;
    for (int i = 0; i < MaxSheetTextLength; ++i) most += emoji;
    const struct {
        std::string text;
        const char* problem;  // empty: none
    } cases[] = {
        {"", ""},
        {most, ""},
        {most + "x", "at most 200 characters"},
        {"Week\n3", "character 5 is U+000A, a control character or line break; give one line of text"},
        {"\t", "character 1 is U+0009"},
        {"a\x7f", "character 2 is U+007F"},
        {"\xC2\x85", "character 1 is U+0085"},
        {"\xC2\xA0\xC3\xA9", ""},  // no-break space and e acute: Latin-1, not controls
        {emoji + "\xE2\x80\xA8", "character 2 is U+2028"},
        {"\xE2\x80\xA9", "character 1 is U+2029"},
    };
    for (const auto& c : cases) {
        const std::string problem = SheetTextProblem(c.text);
        if (*c.problem == '\0')
            EXPECT_EQ(problem, "") << c.text;
        else
            EXPECT_EQ(problem.rfind(c.problem, 0), 0u) << c.text << ": " << problem;
    }
}

}  // namespace
