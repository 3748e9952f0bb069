#pragma once
#include <cstddef>
#include <string_view>

namespace pelorin {

// The code point of the UTF-8 sequence that starts at text[i], and its length in bytes.
// The text must be valid UTF-8 (a sequence cut short at the end is taken as far as it goes).
constexpr char32_t DecodeUtf8At(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return char32_t(static_cast<unsigned char>(text[k])); };
    const char32_t lead = byte(i);
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (byte(i + k) & 0x3F);
    return code;
}

// C0 controls, DEL and C1 controls.
constexpr bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace pelorin
