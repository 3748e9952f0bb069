#include "SheetSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "TranslatableText.h"
#include "Utf8Text.h"
#include "Wording.h"

namespace pelorin {

namespace {

// The puzzle pages' choices are the first five.
constexpr std::array<PerPageChoice, 7> kGrids{
    {{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}, {12, 3, 4}, {16, 4, 4}}};
constexpr std::size_t kPuzzleGrids = 5;

// Sizes as PostScript and Qt's page sizes have them, in whole points.
constexpr std::array<PaperChoice, 11> kPapers{{
    {"a4", "A4", 595, 842},
    {"letter", "Letter", 612, 792},
    {"legal", "Legal", 612, 1008},
    {"a5", "A5", 420, 595},
    {"5x8", "5 x 8 in", 360, 576},
    {"5.5x8.5", "5.5 x 8.5 in", 396, 612},
    {"6x9", "6 x 9 in", 432, 648},
    {"7x10", "7 x 10 in", 504, 720},
    {"8x10", "8 x 10 in", 576, 720},
    {"8.25x11", "8.25 x 11 in", 594, 792},
    {"8.5x11", "8.5 x 11 in", 612, 792},
}};

constexpr std::array<GutterStep, 5> kGutters{{{150, 0.375}, {300, 0.5}, {500, 0.625}, {700, 0.75},
                                              {MaxGutterTablePages, 0.875}}};

struct PageUnit {
    const char* name;
    double points;
};
constexpr std::array<PageUnit, 3> kPageUnits{{{"mm", 72 / 25.4}, {"in", 72}, {"pt", 1}}};

// The bands: the median (easy's top, hard's bottom) and the quartiles (medium's) of the
// difficulties of the mazes of the size that meet the minimum, along the chain from #1
// (bench/difficulty_table prints them).
constexpr std::array<DifficultyChoice, 3> kDifficulties{{
    {"easy", PELORIN_TEXT("SheetSettings", "Easy"), 10, 8, 30, 42, 18, {0, 1.2}, {0, 0.4}, {0, 3.1}},
    {"medium", PELORIN_TEXT("SheetSettings", "Medium"), 18, 13, 66, 104, 33, {1.6, 2.3}, {0.5, 0.8}, {3.9, 4.1}},
    {"hard", PELORIN_TEXT("SheetSettings", "Hard"), 30, 22, 127, 257, 57, {2.8, 10}, {0.9, 10}, {5.0, 10}},
}};

constexpr std::array<SheetOrderChoice, 2> kOrders{{
    {SheetOrder::Chain, "chain", "As found"},
    {SheetOrder::EasierFirst, "easier-first", "Easier first"},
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

std::span<const PerPageChoice> PerPageTable() { return std::span(kGrids).first(kPuzzleGrids); }

const PerPageChoice* FindPerPage(std::int32_t count) {
    const PerPageChoice* grid = FindAnswersPerPage(count);
    return grid && grid < kGrids.data() + kPuzzleGrids ? grid : nullptr;
}

std::span<const PerPageChoice> AnswersPerPageTable() { return kGrids; }

const PerPageChoice* FindAnswersPerPage(std::int32_t count) {
    return FindIn(kGrids, [count](const PerPageChoice& p) { return p.count == count; });
}

std::span<const PaperChoice> PaperTable() { return kPapers; }

const PaperChoice* FindPaper(std::string_view name) {
    return FindIn(kPapers, [name](const PaperChoice& p) { return SameWord(name, p.name); });
}

PageSizeValue ReadPageSize(std::string_view text) {
    PageSizeValue size;
    const auto refuse = [&](const char* why) {
        size = {};
        size.problem = WordedText("SheetSettings", why);
        return size;
    };
    const PageUnit* unit = nullptr;
    for (const PageUnit& u : kPageUnits) {
        const std::string_view name(u.name);
        if (text.size() > name.size() && SameWord(text.substr(text.size() - name.size()), name)) unit = &u;
    }
    const std::size_t cross = text.find_first_of("xX");
    if (!unit || cross == std::string_view::npos)
        return refuse(PELORIN_TEXT("SheetSettings",
                                   "give the width and the height with a unit (mm, in or pt), as 150x200mm or 6x9in"));
    const auto number = [](std::string_view digits, double& value) {
        // Digits with at most one point among them: no sign, no exponent, no spaces.
        if (digits.empty() || digits.size() > 20 || digits.find_first_not_of("0123456789.") != std::string_view::npos ||
            digits.find('.') != digits.rfind('.') || digits.find_first_of("0123456789") == std::string_view::npos)
            return false;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size();
    };
    const std::string_view width = text.substr(0, cross);
    const std::string_view height = text.substr(cross + 1, text.size() - std::string_view(unit->name).size() - cross - 1);
    double w = 0, h = 0;
    if (!number(width, w) || !number(height, h))
        return refuse(
            PELORIN_TEXT("SheetSettings", "give the width and the height as numbers with a unit, as 150x200mm or 6x9in"));
    size.widthPoints = std::round(w * unit->points);
    size.heightPoints = std::round(h * unit->points);
    for (const double side : {size.widthPoints, size.heightPoints})
        if (side < MinPageSidePoints || side > MaxPageSidePoints)
            return refuse(PELORIN_TEXT("SheetSettings", "each side from 1 to 200 in (25.4 to 5080 mm, 72 to 14400 pt)"));
    return size;
}

std::span<const GutterStep> GutterTable() { return kGutters; }

double GutterForPages(std::int32_t pages) {
    for (const GutterStep& step : kGutters)
        if (pages <= step.pages) return step.inches * 72;
    return kGutters.back().inches * 72;
}

std::int32_t DifficultyChoice::MinimumFor(AlgorithmCode algorithm) const {
    if (algorithm == algBacktracking) return minBacktracking;
    if (algorithm == algPrim) return minPrim;
    return minHunt;
}

DifficultyBand DifficultyChoice::BandFor(AlgorithmCode algorithm) const {
    if (algorithm == algBacktracking) return bandBacktracking;
    if (algorithm == algPrim) return bandPrim;
    return bandHunt;
}

std::span<const DifficultyChoice> DifficultyTable() { return kDifficulties; }

const DifficultyChoice* FindDifficulty(std::string_view name) {
    return FindIn(kDifficulties, [name](const DifficultyChoice& d) { return SameWord(name, d.name); });
}

std::optional<double> ReadDifficultyValue(std::string_view text) {
    // Digits, and at most one after a point: no sign, no exponent, no spaces.
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view tenth = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto digits = [](std::string_view d) {
        return d.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (whole.empty() || whole.size() > 2 || !digits(whole) || (point != std::string_view::npos && tenth.size() != 1) ||
        !digits(tenth))
        return std::nullopt;
    std::int32_t tenths = 0;
    for (const char c : whole) tenths = tenths * 10 + (c - '0');
    tenths = tenths * 10 + (tenth.empty() ? 0 : tenth[0] - '0');
    if (tenths < DifficultyTenths(LowestDifficulty) || tenths > DifficultyTenths(HighestDifficulty)) return std::nullopt;
    return tenths / 10.0;
}

std::span<const SheetOrderChoice> SheetOrderTable() { return kOrders; }

const SheetOrderChoice* FindSheetOrder(std::string_view name) {
    return FindIn(kOrders, [name](const SheetOrderChoice& o) { return SameWord(name, o.name); });
}

const SheetOrderChoice& SheetOrderOf(SheetOrder order) {
    return *FindIn(kOrders, [order](const SheetOrderChoice& o) { return o.order == order; });
}

}  // namespace pelorin
