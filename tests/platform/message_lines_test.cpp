// Messages one per line, as the sheet command and the worksheet dialog read them.
#include <gtest/gtest.h>

#include "MessageLines.h"

using namespace pelorin;

namespace {

TEST(MessageLines, OnePerLineBlankLinesSkippedLineNumbersKept) {
    const std::vector<SheetMessage> messages = ParseMessageLines(QByteArray("CAT\r\n\n   \t\nthe dog\xC3\xA9 \n\nOWL"));
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].line, 1);
    EXPECT_EQ(messages[0].text, "CAT");
    EXPECT_EQ(messages[1].line, 4);
    EXPECT_EQ(messages[1].text, "the dog\xE9 ");  // Latin-1, spaces kept
    EXPECT_EQ(messages[2].line, 6);
    EXPECT_TRUE(ParseMessageLines(QByteArray("\n \n")).empty());
}

TEST(MessageLines, TheFirstBadLineIsNamed) {
    const struct {
        QByteArray text;
        const char* error;
    } cases[] = {
        {QByteArray("ok\n") + QByteArray(256, 'x') + "\n", "line 2: at most 255 characters"},
        {QByteArray(255, 'x'), nullptr},
        {"ok\nok\n\xE2\x82\xAC", "line 3: only characters U+0000 to U+00FF can be drawn"},
        {"\xFF\xFE", "line 1: not UTF-8 text"},
    };
    for (const auto& c : cases) {
        if (!c.error) {
            EXPECT_EQ(ParseMessageLines(c.text).size(), 1u);
            continue;
        }
        try {
            ParseMessageLines(c.text);
            ADD_FAILURE() << c.error;
        } catch (const MessageLineError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

}  // namespace
