#include "SheetSettings.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "Utf8Text.h"
#include "Wording.h"

namespace pelorin {

namespace {

constexpr std::array<PerPageChoice, 5> kPerPage{{{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}}};

// Sizes as PostScript and Qt's page sizes have them, in whole points.
constexpr std::array<PaperChoice, 4> kPapers{{
    {"a4", "A4", 595, 842, "iso_a4_210x297mm"},
    {"letter", "Letter", 612, 792, "na_letter_8.5x11in"},
    {"legal", "Legal", 612, 1008, "na_legal_8.5x14in"},
    {"a5", "A5", 420, 595, "iso_a5_148x210mm"},
}};

constexpr std::array<DifficultyChoice, 3> kDifficulties{{
    {"easy", "Easy", 10, 8, 30, 42, 18},
    {"medium", "Medium", 18, 13, 66, 104, 33},
    {"hard", "Hard", 30, 22, 127, 257, 57},
}};

// The table's entry that `matches`; null when none does.
template <typename Choice, std::size_t N, typename Matches>
const Choice* FindIn(const std::array<Choice, N>& table, Matches matches) {
    const auto it = std::find_if(table.begin(), table.end(), matches);
    return it == table.end() ? nullptr : &*it;
}

bool BreaksTheLine(char32_t c) { return IsControlCharacter(c) || c == 0x2028 || c == 0x2029; }

}  // namespace

std::string SheetTextProblem(std::string_view utf8) {
    std::int64_t characters = 0;
    for (std::size_t i = 0, length = 0; i < utf8.size(); i += length) {
        const char32_t c = DecodeUtf8At(utf8, i, length);
        ++characters;
        if (BreaksTheLine(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", unsigned(c));
            return std::string("character ") + std::to_string(characters) + " is " + code +
                   ", a control character or line break; give one line of text";
        }
    }
    if (characters > MaxSheetTextLength) return "at most " + std::to_string(MaxSheetTextLength) + " characters";
    return {};
}

std::span<const PerPageChoice> PerPageTable() { return kPerPage; }

const PerPageChoice* FindPerPage(std::int32_t count) {
    return FindIn(kPerPage, [count](const PerPageChoice& p) { return p.count == count; });
}

std::span<const PaperChoice> PaperTable() { return kPapers; }

const PaperChoice* FindPaper(std::string_view name) {
    return FindIn(kPapers, [name](const PaperChoice& p) { return SameWord(name, p.name); });
}

std::int32_t DifficultyChoice::MinimumFor(AlgorithmCode algorithm) const {
    if (algorithm == algBacktracking) return minBacktracking;
    if (algorithm == algPrim) return minPrim;
    return minHunt;
}

std::span<const DifficultyChoice> DifficultyTable() { return kDifficulties; }

const DifficultyChoice* FindDifficulty(std::string_view name) {
    return FindIn(kDifficulties, [name](const DifficultyChoice& d) { return SameWord(name, d.name); });
}

}  // namespace pelorin
