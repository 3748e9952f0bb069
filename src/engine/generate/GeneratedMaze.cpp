#include "GeneratedMaze.h"

#include "letters.h"

namespace pelorin {

namespace {

void ClearWalls(GeneratedMaze& m) {
    m.Walls.resize(std::size_t(m.H));
    for (auto& row : m.Walls) row.assign(std::size_t(m.W), WallCell{});
}

void NumberSolution(GeneratedMaze& m) {
    m.PathIndex.resize(std::size_t(m.H));
    for (auto& row : m.PathIndex) row.assign(std::size_t(m.W), 0);
    std::int32_t k = 1;
    for (auto it = m.Solution.rbegin(); it != m.Solution.rend(); ++it)
        m.PathIndex[std::size_t(it->Y)][std::size_t(it->X)] = k++;
}

// Two draws for every cell, row by row, whatever the flags; on the path, with the
// message shown, the fitted message replaces the random character.
void FillLetters(GeneratedMaze& m, const DisplayOptions& display, RandomSource& rng) {
    const std::int64_t len = std::int64_t(display.Message.size());
    const std::int64_t s0 = MessageStart(len, m.SolutionLength);
    const bool writeMessage = display.ShowMsg && !IsBlankText(display.Message);
    const bool highlightMessage = display.ShowMsg && display.Hilight;

    // The path is marked from this pass's steps, not from the numbering.
    std::vector<std::uint8_t> onPath(std::size_t(m.W) * std::size_t(m.H), 0);
    for (const TSolutionStep& step : m.Solution) onPath[std::size_t(step.Y) * std::size_t(m.W) + std::size_t(step.X)] = 1;

    m.Letters.resize(onPath.size());
    for (std::int32_t r = 0; r < m.H; ++r)
        for (std::int32_t c = 0; c < m.W; ++c) {
            const std::size_t i = std::size_t(r) * std::size_t(m.W) + std::size_t(c);
            LetterCell& cell = m.Letters[i];
            cell.ch = RandomLetter(rng);
            const bool path = onPath[i] != 0;
            const std::int32_t position = path ? m.PathIndex[std::size_t(r)][std::size_t(c)] : 0;
            if (path && writeMessage) cell.ch = m.FittedMessage[std::size_t(position - 1)];
            cell.highlighted = path && highlightMessage && position >= s0 && position < s0 + len;
            cell.enlarged = cell.highlighted && display.ShowSolution;
        }
}

}  // namespace

void GenerateInto(GeneratedMaze& m, const MazeSettings& settings, const DisplayOptions& display,
                  std::int32_t mazeNumber, RandomSource& rng) {
    rng.SetState(std::uint32_t(mazeNumber));
    m.MazeNumber = mazeNumber;
    m.W = settings.W;
    m.H = settings.H;
    m.SolutionLength = 0;
    m.FittedMessage.clear();
    m.Letters.clear();
    ClearWalls(m);
    m.Solution.clear();
    GenerateMaze(rng, m.Walls, m.Solution, settings.Algorithm);
    m.SolutionLength = std::int32_t(m.Solution.size());
    NumberSolution(m);
    if (display.ShowMsg) m.FittedMessage = FitMessage(display.Message, m.SolutionLength, rng);
    if (display.ShowLetters) FillLetters(m, display, rng);
    m.NextState = rng.State();
}

GeneratedMaze Generate(const MazeSettings& settings, const DisplayOptions& display, std::int32_t mazeNumber) {
    RandomSource rng;
    GeneratedMaze m;
    GenerateInto(m, settings, display, mazeNumber, rng);
    return m;
}

}  // namespace pelorin
