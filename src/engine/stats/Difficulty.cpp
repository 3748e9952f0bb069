#include "Difficulty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pelorin {

namespace {

double RoundedToTenths(double value) { return double(std::lround(value * 10)) / 10; }

double DifficultyOfRatio(double ratio) {
    if (!(ratio > 1)) return LowestDifficulty;
    const double points = HighestDifficulty * std::log2(ratio) / std::log2(DifficultyRatioAtTop);
    return RoundedToTenths(std::min(points, HighestDifficulty));
}

}  // namespace

double DifficultyOf(double walkCost, std::int32_t solutionLength) {
    if (solutionLength < 2) return LowestDifficulty;
    const double steps = double(solutionLength - 1);
    return DifficultyOfRatio(walkCost / (steps * steps));
}

double HighestPossibleDifficulty(std::int64_t passages, std::int32_t shortestPath) {
    if (shortestPath < 2) return LowestDifficulty;
    return DifficultyOfRatio(2 * double(passages) / double(shortestPath - 1));
}

double HighestTreeDifficulty(std::int64_t cells, std::int32_t shortestPath) {
    if (shortestPath < 2) return LowestDifficulty;
    return DifficultyOfRatio(double(2 * cells - shortestPath - 1) / double(shortestPath - 1));
}

std::int32_t DifficultyTenths(double difficulty) { return std::int32_t(std::lround(difficulty * 10)); }

std::int32_t DifficultyStars(double difficulty) {
    return std::clamp(1 + DifficultyTenths(difficulty) / 20, std::int32_t(1), std::int32_t(5));
}

std::string DifficultyStarLine(double difficulty) {
    const std::int32_t stars = DifficultyStars(difficulty);
    std::string line;
    for (std::int32_t k = 0; k < 5; ++k) line += k < stars ? "\u2605" : "\u2606";
    return line;
}

std::string DifficultyText(double difficulty) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", difficulty);
    return text;
}

}  // namespace pelorin
