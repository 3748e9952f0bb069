#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "Random.h"

namespace pelorin {

// Cumulative English letter frequencies, a to z; the entry of a letter is the upper
// bound of the draws that select it.
inline constexpr std::array<double, 26> LetterTable = {
    0.0839, 0.0987, 0.1247, 0.1691, 0.2935, 0.3177, 0.3413, 0.4032, 0.4691,
    0.4705, 0.4768, 0.5136, 0.5374, 0.6041, 0.6793, 0.7009, 0.7020, 0.7614,
    0.8268, 0.9191, 0.9479, 0.9577, 0.9802, 0.9830, 0.9995, 1.0};

inline constexpr double SpaceChance = 0.035;

// A lower-case letter at English frequencies, or now and then a space; always two draws.
char RandomLetter(RandomSource& rng);

// The message centred in exactly pathLength characters, padded with spaces and random
// filler (left filler drawn before right filler). Texts are single-byte strings.
std::string FitMessage(std::string_view message, std::int32_t pathLength, RandomSource& rng);

// 1-based path position of the message's first character within FitMessage's result.
std::int32_t MessageStart(std::int64_t messageLength, std::int32_t pathLength);

// True when nothing is left after trimming every character of code 0 to 32 at both ends.
bool IsBlankText(std::string_view text);

}  // namespace pelorin
