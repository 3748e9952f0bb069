#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <QString>

#include "GenMaze.h"
#include "MazeNumberText.h"

namespace pelorin::cli {

// What the command line asks for, checked but not yet applied. Settings left empty keep
// the program's start-up values.
struct CliRequest {
    enum class Command { Render, Info, Dump };
    Command command = Command::Info;
    QString file;  // render only

    std::optional<MazeNumberEntry> maze;  // a number or Rand, never Invalid
    std::optional<std::int32_t> columns, rows, cellWidth, cellHeight, leftBorder, topBorder, tail, penWidth;
    std::optional<AlgorithmCode> algorithm;
    bool box = false;
    bool noAutoCorrect = false;
    bool letters = false;
    std::optional<std::string> message;  // single-byte text
    bool showMessage = false;
    bool highlight = false;
    bool solution = false;
    std::int32_t zoom = 1;
    std::int32_t offsetX = 0;
    std::int32_t offsetY = 0;
    bool ops = false;  // dump only
};

}  // namespace pelorin::cli
