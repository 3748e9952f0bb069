#include "letters.h"

namespace pelorin {

char RandomLetter(RandomSource& rng, LetterLanguage language) {
    const LetterLanguageEntry& table = LetterLanguageOf(language);
    const double r = rng.NextFloat();
    std::size_t letter = 0;
    // The last bound is 1 and a draw is below 1, so a letter is always found.
    while (!(table.bounds[letter] > r)) ++letter;
    const double s = rng.NextFloat();
    return s < SpaceChance ? ' ' : char(table.letters[letter]);
}

std::string FitMessage(std::string_view message, std::int32_t pathLength, RandomSource& rng,
                       LetterLanguage language) {
    const std::int64_t len = std::int64_t(message.size());
    const std::int64_t L = pathLength;
    if (len == L) return std::string(message);
    if (len > L) return std::string(message.substr(0, std::size_t(L < 0 ? 0 : L)));

    const std::int64_t a = (L - len) / 2;
    const std::int64_t b = L - len - a;
    std::string result;
    result.reserve(std::size_t(L));
    for (std::int64_t i = 0; i < a - 1; ++i) result += RandomLetter(rng, language);
    if (a >= 1) result += ' ';
    result += message;
    result += ' ';
    for (std::int64_t i = 0; i < b - 1; ++i) result += RandomLetter(rng, language);
    return result;
}

std::int32_t MessageStart(std::int64_t messageLength, std::int32_t pathLength) {
    if (messageLength >= pathLength) return 1;
    return std::int32_t((pathLength - messageLength) / 2 + 1);
}

bool IsBlankText(std::string_view text) {
    for (unsigned char c : text)
        if (c > 32) return false;
    return true;
}

}  // namespace pelorin
