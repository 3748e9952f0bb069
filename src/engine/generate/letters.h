#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "LetterLanguages.h"
#include "Random.h"

namespace pelorin {

// Cumulative English letter frequencies, a to z; the entry of a letter is the upper
// bound of the draws that select it.
inline constexpr std::array<double, 26> LetterTable = EnglishLetters.bounds;

inline constexpr double SpaceChance = 0.035;

// A small letter at the language's frequencies (a Latin-1 byte), or now and then a space;
// always two draws: the first picks the letter, the second the space, in every language.
char RandomLetter(RandomSource& rng, LetterLanguage language = LetterLanguage::English);

// The message centred in exactly pathLength characters, padded with spaces and random
// filler in the language's letters (left filler drawn before right filler). Texts are
// single-byte strings.
std::string FitMessage(std::string_view message, std::int32_t pathLength, RandomSource& rng,
                       LetterLanguage language = LetterLanguage::English);

// 1-based path position of the message's first character within FitMessage's result.
std::int32_t MessageStart(std::int64_t messageLength, std::int32_t pathLength);

// True when nothing is left after trimming every character of code 0 to 32 at both ends.
bool IsBlankText(std::string_view text);

}  // namespace pelorin
