// The maze-number text rules of MazeNumberText.h, checked against a reading of them of
// its own on any bytes: "rand" in any case after trimming codes 0 to 32 at both ends asks
// for a new maze; otherwise, after leading spaces only, a signed decimal int32 or up to
// 32 bits of hexadecimal after $ x X 0x 0X (two's complement); anything else is invalid.
// A number read also reads back from its decimal and hexadecimal texts.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "MazeNumberText.h"

using pelorin::MazeNumberEntry;
using pelorin::ParseMazeNumberText;
using pelorin::fuzz::Require;

namespace {

using Kind = MazeNumberEntry::Kind;

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

std::string_view WithoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    return digits;
}

bool StartsWithRand(std::string_view text) {
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (text.size() < 4) return false;
    std::string head(text.substr(0, 4));
    for (char& c : head) c = char(c | 0x20);  // only R and r become r, A and a become a, ...
    return head == "rand";
}

MazeNumberEntry Expected(std::string_view text) {
    if (StartsWithRand(text)) return {Kind::Rand, 0};
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    std::size_t prefix = 0;
    if (text.starts_with("0x") || text.starts_with("0X"))
        prefix = 2;
    else if (!text.empty() && (text.front() == '$' || text.front() == 'x' || text.front() == 'X'))
        prefix = 1;
    if (prefix > 0) {
        const std::string_view digits = text.substr(prefix);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsHexDigit)) return {};
        const std::string_view significant = WithoutLeadingZeros(digits);
        if (significant.size() > 8) return {};
        std::uint32_t value = 0;
        std::from_chars(significant.data(), significant.data() + significant.size(), value, 16);
        return {Kind::Number, std::int32_t(value)};
    }
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !std::all_of(text.begin(), text.end(), IsDecimalDigit)) return {};
    const std::string_view significant = WithoutLeadingZeros(text);
    if (significant.size() > 10) return {};
    std::int64_t magnitude = 0;
    std::from_chars(significant.data(), significant.data() + significant.size(), magnitude);
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return {};
    return {Kind::Number, std::int32_t(value)};
}

std::string Describe(const MazeNumberEntry& e) {
    switch (e.kind) {
        case Kind::Rand: return "rand";
        case Kind::Number: return std::to_string(e.value);
        case Kind::Invalid: return "invalid";
    }
    return "?";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MazeNumberEntry read = ParseMazeNumberText(text);
    const MazeNumberEntry expected = Expected(text);
    Require(read == expected, "the maze-number rules:", "read " + Describe(read) + ", expected " + Describe(expected));
    if (read.kind == Kind::Number) {
        char hex[16];
        const auto end = std::to_chars(hex, hex + sizeof hex, std::uint32_t(read.value), 16).ptr;
        const MazeNumberEntry fromDecimal = ParseMazeNumberText(std::to_string(read.value));
        std::string hexText(1, '$');
        hexText.append(hex, end);
        const MazeNumberEntry fromHex = ParseMazeNumberText(hexText);
        Require(fromDecimal == read && fromHex == read, "a number reads back from its texts:", Describe(read));
    }
    return 0;
}
