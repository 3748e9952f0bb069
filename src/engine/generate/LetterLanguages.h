#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace pelorin {

// Whose letter frequencies the filler follows. English is the default, and every language
// takes the same two draws per letter, so the choice changes letters but never a draw.
enum class LetterLanguage : std::uint8_t { English, German, French, Spanish, Italian, Dutch, PortugueseBrazil };

// One letter of a letter table with its share of the letters in hundredths of a percent
// (the precision of the English table's entries).
struct LetterShare {
    unsigned char letter;  // Latin-1
    std::int32_t share;

    // The letter is written as one character of UTF-8 ("a", "\u00e9") and kept as its
    // Latin-1 code; anything else does not compile.
    template <std::size_t N>
    consteval LetterShare(const char (&utf8)[N], std::int32_t hundredths) : letter(Latin1Of(utf8)), share(hundredths) {}

private:
    template <std::size_t N>
    static consteval unsigned char Latin1Of(const char (&utf8)[N]) {
        const auto lead = static_cast<unsigned char>(utf8[0]);
        if (N == 2 && lead < 0x80) return lead;
        if (N == 3 && (lead == 0xC2 || lead == 0xC3)) {
            const auto next = static_cast<unsigned char>(utf8[1]);
            if ((next & 0xC0) == 0x80) return static_cast<unsigned char>(((lead & 0x1F) << 6) | (next & 0x3F));
        }
        throw "a letter of a table is one character of Latin-1";
    }
};

// Small letters of Latin-1: a to z, and sharp s to y with diaeresis but the division sign.
constexpr bool IsLatin1SmallLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7); }

// The letters of a table in the order of their codes, each with the upper bound of the
// draws that select it: bounds rise strictly to exactly 1.
template <std::size_t N>
struct LetterBounds {
    std::array<unsigned char, N> letters{};
    std::array<double, N> bounds{};
};

// A table's bounds from its shares, which must be small letters of Latin-1 in rising code
// order, each at least 0.01 % and together exactly 100 %. Each bound is the running sum
// divided by 10000, so English's are exactly the entries as written with four decimals.
template <std::size_t N>
consteval LetterBounds<N> BoundsOf(const LetterShare (&shares)[N]) {
    LetterBounds<N> table;
    std::int32_t sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (!IsLatin1SmallLetter(shares[i].letter)) throw "a letter table holds small letters only";
        if (i > 0 && shares[i].letter <= shares[i - 1].letter) throw "a letter table rises in code order";
        if (shares[i].share < 1) throw "every letter of a table has a share";
        sum += shares[i].share;
        table.letters[i] = shares[i].letter;
        table.bounds[i] = double(sum) / 10000.0;
    }
    if (sum != 10000) throw "a letter table's shares add up to 100 %";
    return table;
}

// English, a to z, in the order the filler has always drawn them.
inline constexpr LetterBounds<26> EnglishLetters = BoundsOf({
    {"a", 839}, {"b", 148}, {"c", 260}, {"d", 444}, {"e", 1244}, {"f", 242}, {"g", 236}, {"h", 619}, {"i", 659},
    {"j", 14},  {"k", 63},  {"l", 368}, {"m", 238}, {"n", 667},  {"o", 752}, {"p", 216}, {"q", 11},  {"r", 594},
    {"s", 654}, {"t", 923}, {"u", 288}, {"v", 98},  {"w", 225},  {"x", 28},  {"y", 165}, {"z", 5},
});

// One row of the language table.
struct LetterLanguageEntry {
    LetterLanguage language;
    const char* name;   // the tool's word and a book's record: "en", "de", ..., "pt_BR"
    const char* label;  // the window's menu item, with its access key (translated there: PELORIN_TEXT)
    std::span<const unsigned char> letters;
    std::span<const double> bounds;
};

// The tool's option that chooses the language, which a book's record gives when it is not English.
inline constexpr const char* LetterLanguageOptionName = "letters-language";

// Every language, English first, in the order of LetterLanguage.
std::span<const LetterLanguageEntry> LetterLanguageTable();
const LetterLanguageEntry& LetterLanguageOf(LetterLanguage language);
// The row whose name is `name`; null for none.
const LetterLanguageEntry* FindLetterLanguage(std::string_view name);
// "en, de, fr, es, it, nl, pt_BR": the names in the table's order.
std::string_view LetterLanguageNames();

}  // namespace pelorin
