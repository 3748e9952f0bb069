// The words of every book language fit the room the page's layout leaves them.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include "BookLanguage.h"
#include "SheetLayout.h"
#include "SheetPage.h"

using namespace pelorin;

namespace {

double WidthInEms(const char* word) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(100);
    return QFontMetricsF(font).horizontalAdvance(QString::fromUtf8(word)) / 100;
}

}  // namespace

TEST(BookLanguage, StartAndFinishWordsFitBesideTheirArrows) {
    for (const BookLanguage& language : BookLanguageTable())
        for (const char* word : {language.start, language.finish})
            EXPECT_LE(WidthInEms(word), sheet_points::MarkWordEm) << language.code << ": " << word;
}

TEST(BookLanguage, EnglishIsTheDefaultAndCodesAreFoundInAnyCase) {
    EXPECT_STREQ(BookLanguageTable()[0].code, "en");
    EXPECT_STREQ(BookLanguageOf("").code, "en");
    EXPECT_STREQ(BookLanguageOf("PT_br").code, "pt_BR");
    EXPECT_EQ(FindBookLanguage("pt"), nullptr);
    EXPECT_EQ(MazeLabel(BookLanguageOf("en"), 3, -1387813084), QString::fromUtf8("3 · Maze #-1387813084"));
    EXPECT_EQ(AnswerLabel(BookLanguageOf("en"), 3, 2), QString::fromUtf8("3 · page 2"));
    EXPECT_EQ(MazeLabel(BookLanguageOf("de"), 1, 5), QString::fromUtf8("1 · Labyrinth Nr. 5"));
}

// The grade a label shows follows the book's language: its word and its decimal mark.
TEST(BookLanguage, ADifficultyInALabelIsWordedInTheBooksLanguage) {
    EXPECT_EQ(MazeLabel(BookLanguageOf("en"), 3, -1387813084, 4.5),
              QString::fromUtf8("3 · Maze #-1387813084 · difficulty 4.5 ★★★☆☆"));
    EXPECT_EQ(MazeLabel(BookLanguageOf("de"), 1, 5, 0.04),
              QString::fromUtf8("1 · Labyrinth Nr. 5 · Schwierigkeit 0,0 ★☆☆☆☆"));
    for (const BookLanguage& language : BookLanguageTable()) {
        const QString label = MazeLabel(language, 2, 7, 8.25);
        EXPECT_TRUE(label.startsWith(MazeLabel(language, 2, 7))) << label.toStdString();
        EXPECT_TRUE(label.contains(QStringLiteral("8%18").arg(QLatin1Char(language.decimalMark))))
            << label.toStdString();
        EXPECT_TRUE(label.endsWith(QString::fromUtf8("★★★★★"))) << label.toStdString();
    }
}
