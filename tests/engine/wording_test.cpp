// Lists of names, and worded texts with their arguments in English and in another language.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "WordedText.h"
#include "Wording.h"

using namespace pelorin;

// The last joint stands only before the final name and commas before that, so two names show the
// joint alone, and one name or none shows neither.
TEST(Listed, JoinsWithCommasAndTheLastJointGiven) {
    const struct {
        std::vector<std::string> names;
        const char* last;
        std::string expected;
    } cases[] = {
        {{}, " and ", ""},
        {{"render"}, " and ", "render"},
        {{"render", "info"}, " and ", "render and info"},
        {{"render", "info", "dump"}, " and ", "render, info and dump"},
        {{"a", "b", "c"}, ", ", "a, b, c"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.names, [](const std::string& n) { return n; }, c.last), c.expected) << c.expected;
}

// The format is gone through a single time, so text put in is not searched again. A number may be
// used repeatedly, and one without an argument, such as %3 with two given, stays as written.
TEST(FilledIn, ReplacesEachPlaceholderOnceAndLeavesTheRest) {
    const std::vector<std::string> two{"%2", "b"};
    const struct {
        const char* format;
        std::string expected;
    } cases[] = {
        {"%1 and %2", "%2 and b"},  // an argument's own "%2" is not a placeholder
        {"%2, %2 and %1", "b, b and %2"},
        {"100% of %1", "100% of %2"},
        {"%3 is missing", "%3 is missing"},
        {"%0 and %", "%0 and %"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FilledIn(c.format, two), c.expected) << c.format;
}

TEST(WordedText, SaysItsArgumentsWordedInTurnInEachLanguage) {
    // The first argument is itself worded and needs translating; the second is plain text that
    // looks like a placeholder and must come out unchanged.
    const WordedText text("Ctx", "no maze of %1 from #%2",
                          {CountedText("Ctx", 1, "%1 cell", "%1 cells"), std::string("%1")});
    EXPECT_EQ(text.English(), "no maze of 1 cell from #%1");
    const std::map<std::string, std::string> german{{"no maze of %1 from #%2", "ab #%2 kein Labyrinth aus %1"},
                                                    {"%1 cell", "%1 Zelle"}};
    // The lookup throws for a format not in the map, so the test also fails if the plain argument
    // \"%1\" or the plural \"%1 cells\" is handed to the translator.
    const auto translate = [&](const char* context, const char* format) {
        EXPECT_STREQ(context, "Ctx");
        return german.at(format);
    };
    EXPECT_EQ(text.Said(translate), "ab #%1 kein Labyrinth aus 1 Zelle");
    // Only a count of 1 takes the singular; 0 goes with the plural.
    EXPECT_EQ(CountedText("Ctx", 0, "%1 cell", "%1 cells").English(), "0 cells");
    EXPECT_EQ(CountedText("Ctx", 2, "%1 cell", "%1 cells").English(), "2 cells");
    EXPECT_TRUE(WordedText().empty());
    EXPECT_FALSE(WordedText("Ctx", "").empty());
    EXPECT_EQ(WordedError(text).what(), text.English());
}
