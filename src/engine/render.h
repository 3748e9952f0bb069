#pragma once
#include <cstdint>

#include "Canvas.h"
#include "PelorinState.h"

namespace pelorin {

// The drawing layers of the paint pass. They read the state and never change it; only
// the letter grid draws from the random source.
void DrawTraditional(const PelorinState& state, TCanvas& canvas, std::int32_t scale);
void DrawBoxes(const PelorinState& state, TCanvas& canvas, std::int32_t scale);
void DrawSolution(const PelorinState& state, TCanvas& canvas, std::int32_t scale);
void DrawLetters(const PelorinState& state, RandomSource& rng, TCanvas& canvas, std::int32_t scale);

}  // namespace pelorin
