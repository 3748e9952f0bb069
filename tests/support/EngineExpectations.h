#pragma once
// What the engine alone computes for a state, for tests of the window and the tools to
// compare with, so that no rule of the engine is typed out again in their tests.
#include <QString>

#include "GeneratedMaze.h"
#include "PelorinState.h"

// The caption a paint pass of this state builds.
inline QString EngineCaption(const pelorin::PelorinState& state) {
    const std::string caption = state.CaptionOfPass();
    return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
}

// The number "Generate New Maze" takes after a pass of this state.
inline std::int32_t EngineSuccessor(const pelorin::PelorinState& state) {
    return pelorin::Generate(state.Settings, state.Display, state.MazeNumber).NextMazeNumber();
}
