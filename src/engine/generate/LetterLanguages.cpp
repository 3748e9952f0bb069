#include "LetterLanguages.h"

#include <iterator>
#include <string>

#include "TranslatableText.h"
#include "Wording.h"

namespace pelorin {

namespace {

// The shares come from the table "Relative frequencies of letters in other languages" of
// Wikipedia's article "Letter frequency" (revision of 16 October 2025), which counts each
// language in a corpus of its own: French the corpus of Thomas Tempé, German Beutelspacher's
// "Kryptologie", Spanish Pratt's "Secret and Urgent", Portuguese "Frequência da ocorrência
// de letras no Português", Italian Singh and Galli's "Codici e Segreti" and Dutch the
// Genootschap Onze Taal's "Letterfrequenties". Each column was scaled to 100 % and rounded
// to hundredths of a percent, with the largest remainders rounded up so that the shares
// add up exactly. A letter whose share rounds to nothing counts with its letter without
// accent, and œ, which Latin-1 lacks, as the o and the e it is written with there.
// Italian takes a to z as an earlier revision of the table gave them from Singh and Galli
// (h 1.54 % where the current one prints 0.136 %; j, k, w, x and y 0 %, so the filler
// leaves them out), and its accents as the grave ones Italian writes (the table repeats ì
// and ù as í and ú). Brazil's spelling has no ü since 2009: its share counts with u.
constexpr auto kGerman = BoundsOf({
    {"a", 652}, {"b", 189}, {"c", 273}, {"d", 508}, {"e", 1639}, {"f", 166}, {"g", 301}, {"h", 458}, {"i", 655},
    {"j", 27},  {"k", 142}, {"l", 344}, {"m", 253}, {"n", 977},  {"o", 259}, {"p", 67},  {"q", 2},   {"r", 700},
    {"s", 727}, {"t", 615}, {"u", 417}, {"v", 85},  {"w", 192},  {"x", 3},   {"y", 4},   {"z", 113}, {"ß", 31},
    {"ä", 58},  {"ö", 44},  {"ü", 99},
});
constexpr auto kFrench = BoundsOf({
    {"a", 756}, {"b", 89},  {"c", 323}, {"d", 363}, {"e", 1458}, {"f", 105}, {"g", 86},  {"h", 93},  {"i", 746},
    {"j", 80},  {"k", 7},   {"l", 540}, {"m", 294}, {"n", 702},  {"o", 575}, {"p", 249}, {"q", 135}, {"r", 662},
    {"s", 786}, {"t", 717}, {"u", 625}, {"v", 182}, {"w", 5},    {"x", 42},  {"y", 70},  {"z", 32},  {"à", 48},
    {"â", 5},   {"ç", 8},   {"è", 27},  {"é", 149}, {"ê", 22},   {"ë", 1},   {"î", 4},   {"ô", 2},   {"ù", 6},
    {"û", 6},
});
constexpr auto kSpanish = BoundsOf({
    {"a", 1102}, {"b", 212}, {"c", 384}, {"d", 479}, {"e", 1311}, {"f", 66}, {"g", 169}, {"h", 189}, {"i", 598},
    {"j", 47},   {"k", 3},   {"l", 475}, {"m", 302}, {"n", 642},  {"o", 831}, {"p", 240}, {"q", 84}, {"r", 657},
    {"s", 763},  {"t", 443}, {"u", 376}, {"v", 109}, {"w", 3},    {"x", 49},  {"y", 137}, {"z", 45}, {"á", 48},
    {"é", 41},   {"í", 69},  {"ñ", 30},  {"ó", 79},  {"ú", 16},   {"ü", 1},
});
constexpr auto kItalian = BoundsOf({
    {"a", 1162}, {"b", 91},  {"c", 445}, {"d", 369}, {"e", 1167}, {"f", 94},  {"g", 162}, {"h", 152}, {"i", 1116},
    {"l", 644},  {"m", 248}, {"n", 681}, {"o", 973}, {"p", 302},  {"q", 51},  {"r", 630}, {"s", 493}, {"t", 556},
    {"u", 298},  {"v", 208}, {"z", 49},  {"à", 63},  {"è", 26},   {"ì", 3},   {"ù", 17},
});
constexpr auto kDutch = BoundsOf({
    {"a", 748}, {"b", 158}, {"c", 124}, {"d", 592}, {"e", 1888}, {"f", 81},  {"g", 339}, {"h", 238}, {"i", 649},
    {"j", 146}, {"k", 225}, {"l", 356}, {"m", 221}, {"n", 1001}, {"o", 605}, {"p", 157}, {"q", 1},   {"r", 640},
    {"s", 372}, {"t", 678}, {"u", 199}, {"v", 284}, {"w", 152},  {"x", 4},   {"y", 3},   {"z", 139},
});
constexpr auto kPortugueseBrazil = BoundsOf({
    {"a", 1445}, {"b", 103}, {"c", 383}, {"d", 493}, {"e", 1294}, {"f", 101}, {"g", 129}, {"h", 127}, {"i", 611},
    {"j", 37},   {"k", 2},   {"l", 275}, {"m", 468}, {"n", 439},  {"o", 961}, {"p", 249}, {"q", 119}, {"r", 645},
    {"s", 672},  {"t", 428}, {"u", 362}, {"v", 156}, {"w", 4},    {"x", 45},  {"y", 1},   {"z", 46},  {"à", 7},
    {"á", 12},   {"â", 56},  {"ã", 72},  {"ç", 52},  {"é", 33},   {"ê", 44},  {"í", 13},  {"ó", 29},  {"ô", 63},
    {"õ", 4},    {"ú", 20},
});

template <std::size_t N>
constexpr LetterLanguageEntry Row(LetterLanguage language, const char* name, const char* label,
                                  const LetterBounds<N>& table) {
    return {language, name, label, table.letters, table.bounds};
}

// The access keys differ within the window's menu of languages.
constexpr LetterLanguageEntry kTable[] = {
    Row(LetterLanguage::English, "en", PELORIN_TEXT("LetterLanguage", "&English"), EnglishLetters),
    Row(LetterLanguage::German, "de", PELORIN_TEXT("LetterLanguage", "&German"), kGerman),
    Row(LetterLanguage::French, "fr", PELORIN_TEXT("LetterLanguage", "&French"), kFrench),
    Row(LetterLanguage::Spanish, "es", PELORIN_TEXT("LetterLanguage", "&Spanish"), kSpanish),
    Row(LetterLanguage::Italian, "it", PELORIN_TEXT("LetterLanguage", "&Italian"), kItalian),
    Row(LetterLanguage::Dutch, "nl", PELORIN_TEXT("LetterLanguage", "&Dutch"), kDutch),
    Row(LetterLanguage::PortugueseBrazil, "pt_BR", PELORIN_TEXT("LetterLanguage", "&Portuguese (Brazil)"),
        kPortugueseBrazil),
};

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < std::size(kTable); ++i)
        if (std::size_t(kTable[i].language) != i) return false;
    return true;
}
static_assert(RowsInEnumOrder(), "LetterLanguageOf indexes the table by the enum");

}  // namespace

std::span<const LetterLanguageEntry> LetterLanguageTable() { return kTable; }

const LetterLanguageEntry& LetterLanguageOf(LetterLanguage language) { return kTable[std::size_t(language)]; }

const LetterLanguageEntry* FindLetterLanguage(std::string_view name) {
    for (const LetterLanguageEntry& entry : kTable)
        if (name == entry.name) return &entry;
    return nullptr;
}

std::string_view LetterLanguageNames() {
    static const std::string names = ListedNames(kTable);
    return names;
}

}  // namespace pelorin
