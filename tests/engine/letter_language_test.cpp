// The letter frequencies of each language: the tables themselves, the draws they take (the
// same in every language, so the next maze number never depends on the language) and the
// letters a large grid gets from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "GeneratedMaze.h"
#include "ShapeSettingsFor.h"
#include "letters.h"

using namespace pelorin;

namespace {

std::string NameOf(LetterLanguage language) { return LetterLanguageOf(language).name; }

std::vector<LetterLanguage> Languages() {
    std::vector<LetterLanguage> all;
    for (const LetterLanguageEntry& entry : LetterLanguageTable()) all.push_back(entry.language);
    return all;
}

}  // namespace

// English draws as it always has: its bounds are exactly the entries as written.
TEST(LetterLanguages, EnglishIsTheDefaultWithItsEntriesExactly) {
    const double entries[] = {0.0839, 0.0987, 0.1247, 0.1691, 0.2935, 0.3177, 0.3413, 0.4032, 0.4691,
                              0.4705, 0.4768, 0.5136, 0.5374, 0.6041, 0.6793, 0.7009, 0.7020, 0.7614,
                              0.8268, 0.9191, 0.9479, 0.9577, 0.9802, 0.9830, 0.9995, 1.0};
    const LetterLanguageEntry& english = LetterLanguageTable()[0];
    EXPECT_EQ(english.language, LetterLanguage::English);
    EXPECT_EQ(DisplayOptions{}.LettersLanguage, LetterLanguage::English);
    ASSERT_EQ(english.bounds.size(), std::size(entries));
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        EXPECT_EQ(english.bounds[i], entries[i]) << i;
        EXPECT_EQ(LetterTable[i], entries[i]) << i;
        EXPECT_EQ(english.letters[i], 'a' + i);
    }
}

// Every table: small letters of Latin-1 in rising code order, each with a share of at least
// 0.01 %, the shares adding up to exactly 100 %; the names distinct and found.
TEST(LetterLanguages, EachTableHoldsLatin1SmallLettersWhoseSharesAddUp) {
    std::set<std::string> names;
    for (const LetterLanguageEntry& entry : LetterLanguageTable()) {
        SCOPED_TRACE(entry.name);
        EXPECT_TRUE(names.insert(entry.name).second);
        EXPECT_EQ(FindLetterLanguage(entry.name), &entry);
        EXPECT_EQ(&LetterLanguageOf(entry.language), &entry);
        ASSERT_EQ(entry.letters.size(), entry.bounds.size());
        ASSERT_FALSE(entry.letters.empty());
        std::int64_t hundredths = 0;
        for (std::size_t i = 0; i < entry.letters.size(); ++i) {
            const unsigned char c = entry.letters[i];
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7)) << int(c);
            if (i > 0) {
                EXPECT_LT(entry.letters[i - 1], c);
            }
            const double share = entry.bounds[i] - (i > 0 ? entry.bounds[i - 1] : 0.0);
            EXPECT_GE(share, 0.0001 - 1e-12) << int(c);
            hundredths += std::llround(share * 10000);
        }
        EXPECT_EQ(hundredths, 10000);
        EXPECT_EQ(entry.bounds.back(), 1.0);
    }
    EXPECT_EQ(std::string(LetterLanguageNames()), "en, de, fr, es, it, nl, pt_BR");
    // Names are matched exactly.
    for (const char* other : {"", "EN", "De", "pt_br", "pt-BR", "pt", "en ", "english"})
        EXPECT_EQ(FindLetterLanguage(other), nullptr) << other;
}

// Each language writes the accented letters it uses, and only Latin-1 ones.
TEST(LetterLanguages, TheAccentedLettersOfEachLanguage) {
    const std::map<LetterLanguage, std::string> accented = {
        {LetterLanguage::English, ""},
        {LetterLanguage::German, "\xDF\xE4\xF6\xFC"},
        {LetterLanguage::French, "\xE0\xE2\xE7\xE8\xE9\xEA\xEB\xEE\xF4\xF9\xFB"},
        {LetterLanguage::Spanish, "\xE1\xE9\xED\xF1\xF3\xFA\xFC"},
        {LetterLanguage::Italian, "\xE0\xE8\xEC\xF9"},
        {LetterLanguage::Dutch, ""},
        {LetterLanguage::PortugueseBrazil, "\xE0\xE1\xE2\xE3\xE7\xE9\xEA\xED\xF3\xF4\xF5\xFA"},
    };
    for (const LetterLanguageEntry& entry : LetterLanguageTable()) {
        std::string beyondAscii;
        for (const unsigned char c : entry.letters)
            if (c > 'z') beyondAscii += char(c);
        EXPECT_EQ(beyondAscii, accented.at(entry.language)) << entry.name;
    }
}

// Two draws for every letter in every language, whatever they give (spaces too).
TEST(LetterLanguages, EveryLanguageTakesTwoDrawsPerLetter) {
    for (const LetterLanguage language : Languages())
        for (const std::uint32_t seed : {0u, 1u, 12345u, 0x80000000u, 0xFFFFFFFFu}) {
            RandomSource rng, reference;
            rng.SetState(seed);
            reference.SetState(seed);
            for (int i = 0; i < 50; ++i) {
                const unsigned char c = static_cast<unsigned char>(RandomLetter(rng, language));
                reference.NextFloat();
                reference.NextFloat();
                ASSERT_EQ(rng.State(), reference.State()) << NameOf(language) << " seed " << seed;
                const auto letters = LetterLanguageOf(language).letters;
                EXPECT_TRUE(c == ' ' || std::find(letters.begin(), letters.end(), c) != letters.end());
            }
        }
    // Seed 0's second draw lies below the chance of a space in every language.
    for (const LetterLanguage language : Languages()) {
        RandomSource rng;
        EXPECT_EQ(RandomLetter(rng, language), ' ') << NameOf(language);
    }
}

// The filler of a message follows the language; the message, its place and the draws do not.
TEST(LetterLanguages, MessageFillerFollowsTheLanguage) {
    RandomSource english, german;
    english.SetState(12345);
    german.SetState(12345);
    const std::string e = FitMessage("HELLO", 61, english);
    const std::string g = FitMessage("HELLO", 61, german, LetterLanguage::German);
    EXPECT_EQ(english.State(), german.State());
    EXPECT_EQ(e.substr(27, 7), " HELLO ");
    EXPECT_EQ(g.substr(27, 7), " HELLO ");
    EXPECT_NE(e, g);
}

namespace {

struct DrawCase {
    const char* what;
    MazeSettings settings;
    bool letters, message;
};

std::vector<DrawCase> DrawCases() {
    MazeSettings prim = DefaultSettings();
    prim.Algorithm = algPrim;
    MazeSettings looped = DefaultSettings();
    looped.Shape.Loops = 40;
    return {
        {"letters", DefaultSettings(), true, false},
        {"message", DefaultSettings(), false, true},
        {"letters and message", DefaultSettings(), true, true},
        {"prim with both", prim, true, true},
        {"loops with both", looped, true, true},
        {"circle with both", shape_test::Circle(6), true, true},
        {"hexagon with letters", shape_test::Polygon(ShapeKind::Hexagon, 5), true, false},
    };
}

}  // namespace

// The next maze number, the maze and the message's cells are the same in every language;
// only the random letters change.
TEST(LetterLanguages, TheNextMazeNumberNeverDependsOnTheLanguage) {
    for (const DrawCase& c : DrawCases()) {
        SCOPED_TRACE(c.what);
        DisplayOptions display;
        display.ShowLetters = c.letters;
        display.ShowMsg = c.message;
        display.Hilight = true;
        display.Message = "HI";
        const GeneratedMaze english = Generate(c.settings, display, 4711);
        for (const LetterLanguage language : Languages()) {
            SCOPED_TRACE(NameOf(language));
            display.LettersLanguage = language;
            const GeneratedMaze m = Generate(c.settings, display, 4711);
            EXPECT_EQ(m.NextMazeNumber(), english.NextMazeNumber());
            EXPECT_EQ(m.Open, english.Open);
            EXPECT_EQ(m.PathCells, english.PathCells);
            ASSERT_EQ(m.Letters.size(), english.Letters.size());
            ASSERT_EQ(m.FittedMessage.size(), english.FittedMessage.size());
            bool differ = m.FittedMessage != english.FittedMessage;
            for (std::size_t i = 0; i < m.Letters.size(); ++i) {
                EXPECT_EQ(m.Letters[i].highlighted, english.Letters[i].highlighted) << i;
                differ = differ || m.Letters[i].ch != english.Letters[i].ch;
            }
            EXPECT_EQ(differ, language != LetterLanguage::English);
        }
    }
}

namespace {

// The chi-square statistic of the characters of a grid against a table (its letters at 96.5 %
// of their shares, the space at 3.5 %), bins expecting fewer than 5 pooled; and its degrees
// of freedom. Characters the table does not hold count in `strangers`.
struct ChiSquare {
    double statistic = 0;
    int freedom = 0;
    int strangers = 0;
};

ChiSquare Against(const std::vector<LetterCell>& cells, const LetterLanguageEntry& table) {
    std::map<unsigned char, int> counts;
    for (const LetterCell& cell : cells) ++counts[static_cast<unsigned char>(cell.ch)];
    const double n = double(cells.size());
    ChiSquare chi;
    double pooledExpected = 0, pooledSeen = 0;
    int bins = 0;
    const auto bin = [&](double expected, double seen) {
        if (expected < 5) {
            pooledExpected += expected;
            pooledSeen += seen;
            return;
        }
        chi.statistic += (seen - expected) * (seen - expected) / expected;
        ++bins;
    };
    bin(SpaceChance * n, counts[' ']);
    counts.erase(' ');
    for (std::size_t i = 0; i < table.letters.size(); ++i) {
        const double share = table.bounds[i] - (i > 0 ? table.bounds[i - 1] : 0.0);
        bin((1 - SpaceChance) * share * n, counts[table.letters[i]]);
        counts.erase(table.letters[i]);
    }
    if (pooledExpected > 0) {
        chi.statistic += (pooledSeen - pooledExpected) * (pooledSeen - pooledExpected) / pooledExpected;
        ++bins;
    }
    for (const auto& [c, count] : counts) chi.strangers += count;
    chi.freedom = bins - 1;
    return chi;
}

// The 99.9 % point of the chi-square distribution (Wilson and Hilferty's approximation).
double Critical(int freedom) {
    const double k = freedom, z = 3.09;
    return k * std::pow(1 - 2 / (9 * k) + z * std::sqrt(2 / (9 * k)), 3);
}

}  // namespace

// A 100 x 100 grid's letters follow its language's table, and not English's.
TEST(LetterLanguages, ALargeGridFollowsItsLanguage) {
    MazeSettings settings = DefaultSettings();
    settings.W = settings.H = 100;
    DisplayOptions display;
    display.ShowLetters = true;
    for (const LetterLanguage language : Languages()) {
        SCOPED_TRACE(NameOf(language));
        display.LettersLanguage = language;
        const GeneratedMaze m = Generate(settings, display, 20240601);
        ASSERT_EQ(m.Letters.size(), 10000u);
        const ChiSquare own = Against(m.Letters, LetterLanguageOf(language));
        EXPECT_EQ(own.strangers, 0);
        EXPECT_LT(own.statistic, Critical(own.freedom)) << own.freedom << " degrees of freedom";
        if (language == LetterLanguage::English) continue;
        const ChiSquare english = Against(m.Letters, LetterLanguageOf(LetterLanguage::English));
        EXPECT_GT(english.statistic + 1000 * english.strangers, 10 * Critical(english.freedom));
    }
}
