#include "SheetSettings.h"

#include <algorithm>
#include <array>

namespace pelorin {

namespace {

constexpr std::array<PerPageChoice, 5> kPerPage{{{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}}};

// Sizes as PostScript and Qt's page sizes have them, in whole points.
constexpr std::array<PaperChoice, 4> kPapers{{
    {"a4", "A4", 595, 842},
    {"letter", "Letter", 612, 792},
    {"legal", "Legal", 612, 1008},
    {"a5", "A5", 420, 595},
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

}  // namespace

std::span<const PerPageChoice> PerPageTable() { return kPerPage; }

const PerPageChoice* FindPerPage(std::int32_t count) {
    return FindIn(kPerPage, [count](const PerPageChoice& p) { return p.count == count; });
}

std::span<const PaperChoice> PaperTable() { return kPapers; }

const PaperChoice* FindPaper(std::string_view name) {
    return FindIn(kPapers, [name](const PaperChoice& p) { return name == p.name; });
}

std::int32_t DifficultyChoice::MinimumFor(AlgorithmCode algorithm) const {
    if (algorithm == algBacktracking) return minBacktracking;
    if (algorithm == algPrim) return minPrim;
    return minHunt;
}

std::span<const DifficultyChoice> DifficultyTable() { return kDifficulties; }

const DifficultyChoice* FindDifficulty(std::string_view name) {
    return FindIn(kDifficulties, [name](const DifficultyChoice& d) { return name == d.name; });
}

}  // namespace pelorin
