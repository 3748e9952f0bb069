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

TEST(MessageLines, ATabIsTakenAsASpace) {
    const std::vector<SheetMessage> messages = ParseMessageLines(QByteArray("\tDOG\tHOUSE\t\n\t\n"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, " DOG HOUSE ");
}

// The longest line a message can come from: 255 characters of two bytes each, and CR LF.
const QByteArray kLongest = QByteArray("\xC3\xA9").repeated(255);

TEST(MessageLines, TheFirstBadLineIsNamed) {
    const struct {
        QByteArray text;
        const char* error;
    } cases[] = {
        {QByteArray("ok\n") + QByteArray(256, 'x') + "\n", "line 2: at most 255 characters"},
        {QByteArray(255, 'x'), nullptr},
        {kLongest + "\r\n", nullptr},
        {kLongest + "\xC3\xA9\r\n", "line 1: at most 255 characters"},
        {kLongest + "x", "line 1: at most 255 characters"},
        // Read only as far as the limit: what lies beyond it is never decoded.
        {"ok\n" + QByteArray(600, ' ') + "\xFF\n", "line 2: at most 255 characters"},
        {"ok\n" + QByteArray(600, '\0'), "line 2: at most 255 characters"},
        {QByteArray(509, 'x') + "\xE2\x82\xAC" + QByteArray(9, 'x'), "line 1: only characters U+0000 to U+00FF can be drawn"},
        {"ok\nok\n\xE2\x82\xAC", "line 3: only characters U+0000 to U+00FF can be drawn"},
        {"\xFF\xFE", "line 1: not UTF-8 text"},
        {"caf\xC3\nok\n", "line 1: not UTF-8 text"},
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

// A book holds at most 10000 mazes: the message after the 10000th is refused, naming its
// line; blank lines between messages count as lines, not messages.
TEST(MessageLines, AtMostAsManyMessagesAsABookHasMazes) {
    const QByteArray tenThousand = QByteArray("word\n\n").repeated(MaxMessageCount);
    EXPECT_EQ(ParseMessageLines(tenThousand + "\n  \n").size(), std::size_t(MaxMessageCount));
    try {
        ParseMessageLines(tenThousand + "one more\n");
        ADD_FAILURE() << "the 10001st message was taken";
    } catch (const MessageLineError& e) {
        EXPECT_STREQ(e.what(), "line 20001: more than 10000 messages, and a book has at most 10000 mazes");
    }
}

}  // namespace
