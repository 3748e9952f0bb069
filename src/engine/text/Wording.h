#pragma once
#include <cstdint>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace pelorin {

// How the program words what it says and reads words back.

// Whether two option words are the same in any case: "PRIM", "Prim" and "prim" name one
// algorithm. Only ASCII letters are folded, so that no other character (such as the Kelvin
// sign, which some case rules fold to "k") ever matches a word.
constexpr bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// "1 maze", "2 mazes", "0 mazes": a count with its noun, singular only for one.
inline std::string Counted(std::int64_t count, std::string_view one, std::string_view many) {
    std::string text = std::to_string(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}

// Those of `items` that `keep` holds for, in their order: some of a table's rows, to list.
// (Not std::views::filter, which the fuzzing build's clang cannot compile with this
// standard library.)
template <std::ranges::input_range Items, typename Keep>
auto Kept(Items&& items, Keep keep) {
    std::vector<std::ranges::range_value_t<Items>> kept;
    for (auto&& item : items)
        if (keep(item)) kept.push_back(item);
    return kept;
}

// "a, b, c", or "a, b and c" with " and " as `last`: what `text` gives for each of `items`,
// in their order.
template <std::ranges::input_range Items, typename Text>
std::string Listed(Items&& items, Text text, std::string_view last = ", ") {
    std::vector<std::string> texts;
    for (auto&& item : items) texts.emplace_back(text(item));
    std::string list;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) list += i + 1 == texts.size() ? last : ", ";
        list += texts[i];
    }
    return list;
}

// The names of a table's rows, "a, b, c".
template <std::ranges::input_range Rows>
std::string ListedNames(Rows&& rows) {
    return Listed(rows, [](const auto& row) { return row.name; });
}

}  // namespace pelorin
