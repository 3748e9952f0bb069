#include "MazeNumberText.h"

#include <cstddef>

namespace pelorin {

namespace {

bool IsRandText(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    static constexpr std::string_view rand = "rand";
    if (end - begin < rand.size()) return false;
    for (std::size_t i = 0; i < rand.size(); ++i) {
        char c = text[begin + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != rand[i]) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

MazeNumberEntry Number(std::int64_t v) { return {MazeNumberEntry::Kind::Number, std::int32_t(v)}; }

MazeNumberEntry ParseHex(std::string_view digits) {
    if (digits.empty()) return {};
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return {};
        value = value * 16 + std::uint64_t(d);
        if (value > 0xFFFFFFFFull) return {};
    }
    return Number(std::int64_t(std::int32_t(std::uint32_t(value))));
}

MazeNumberEntry ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return {};
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return {};
        value = value * 10 + (c - '0');
        if (value > limit) return {};
    }
    return Number(negative ? -value : value);
}

}  // namespace

MazeNumberEntry ParseMazeNumberText(std::string_view text) {
    if (IsRandText(text)) return {MazeNumberEntry::Kind::Rand, 0};
    while (!text.empty() && text[0] == ' ') text.remove_prefix(1);
    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHex(text.substr(2));
    if (text.starts_with("$") || text.starts_with("x") || text.starts_with("X"))
        return ParseHex(text.substr(1));
    return ParseDecimal(text);
}

}  // namespace pelorin
