// pelorin-cli sheet --language: a book's fixed words in its language, read back with
// poppler's tools; the texts the user gives are printed as given.
#include <gtest/gtest.h>

#include "SheetProbe.h"

using namespace pelorin::test;

namespace {

const QStringList kEveryWord = {"--maze", "11", "--answers", "--name-line", "--marks", "--page-numbers"};

QString RecordedOptions(const QString& pdf) {
    const QString xmp = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {"-meta", pdf}).out);
    return xmp.section(QStringLiteral("<pelorin:Options>"), 1).section(QStringLiteral("</pelorin:Options>"), 0, 0);
}

}  // namespace

TEST(CliSheetLanguage, AGermanBookPrintsItsFixedWordsInGerman) {
    const Book book(kEveryWord + QStringList{"--language", "de"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QString puzzle = PdfText(book.pdf, 1);
    for (const char* word : {"Name: ________", "Datum: ________", "1 · Labyrinth Nr. ", "Start", "Ziel"})
        EXPECT_TRUE(puzzle.contains(QString::fromUtf8(word))) << word << "\n" << puzzle.toStdString();
    EXPECT_FALSE(puzzle.contains(QStringLiteral("Maze #"))) << puzzle.toStdString();
    EXPECT_FALSE(puzzle.contains(QStringLiteral("Finish"))) << puzzle.toStdString();
    const QString answers = PdfText(book.pdf, 2);
    for (const char* word : {"Lösungen", "1 · Seite 1"})
        EXPECT_TRUE(answers.contains(QString::fromUtf8(word))) << word << "\n" << answers.toStdString();
    EXPECT_TRUE(RecordedOptions(book.pdf).contains(QStringLiteral("--language de"))) << RecordedOptions(book.pdf).toStdString();
    EXPECT_TRUE(PassedPreflight(book.result.err)) << book.result.err.constData();  // every font embedded
}

// A grade in the labels is worded in the book's language, with its decimal mark.
TEST(CliSheetLanguage, AFrenchBooksLabelsGiveTheDifficultyInFrench) {
    const Book book({"--count", "2", "--show-difficulty", "--language", "fr"});
    ASSERT_EQ(book.result.exitCode, 0) << book.result.err.constData();
    const QString pages = PdfText(book.pdf);
    static const QRegularExpression grade(QString::fromUtf8("Labyrinthe n° -?\\d+ · difficulté \\d+,\\d [★☆]{5}"));
    EXPECT_EQ(pages.count(grade), 2) << pages.toStdString();
    EXPECT_FALSE(pages.contains(QStringLiteral("difficulty"))) << pages.toStdString();
}

// English is the default and is not recorded; a title given stays as given in any language.
TEST(CliSheetLanguage, EnglishByDefaultAndGivenTextsAsGiven) {
    const Book english(kEveryWord);
    ASSERT_EQ(english.result.exitCode, 0) << english.result.err.constData();
    EXPECT_TRUE(PdfText(english.pdf, 2).contains(QStringLiteral("Answers")));
    EXPECT_FALSE(RecordedOptions(english.pdf).contains(QStringLiteral("--language")));

    const Book given(kEveryWord + QStringList{"--language", "FR", "--answers-title", "Answers", "--title", "Week 3"});
    ASSERT_EQ(given.result.exitCode, 0) << given.result.err.constData();
    EXPECT_TRUE(PdfText(given.pdf, 1).contains(QStringLiteral("Week 3")));
    EXPECT_TRUE(PdfText(given.pdf, 1).contains(QStringLiteral("Fin")));
    EXPECT_TRUE(PdfText(given.pdf, 2).contains(QStringLiteral("Answers")));
    const QString recorded = RecordedOptions(given.pdf);
    EXPECT_TRUE(recorded.contains(QStringLiteral("--language fr --title"))) << recorded.toStdString();
    EXPECT_TRUE(recorded.contains(QStringLiteral("--answers-title Answers"))) << recorded.toStdString();
}

TEST(CliSheetLanguage, AnUnknownLanguageIsRefusedInOneLine) {
    for (const char* code : {"xx", "", "pt", "de_DE"}) {
        const Book book({"--language", code});
        EXPECT_EQ(book.result.exitCode, 2) << code;
        EXPECT_EQ(book.result.err.count('\n'), 1) << book.result.err.constData();
        EXPECT_TRUE(book.result.err.contains("--language: ")) << book.result.err.constData();
        EXPECT_TRUE(book.result.err.contains("en, de, fr, es, it, nl, pt_BR")) << book.result.err.constData();
        EXPECT_FALSE(QFile::exists(book.pdf)) << code;
    }
}
