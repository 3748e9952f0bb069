#include "GeneratedMaze.h"

#include "GridCache.h"
#include "GridPaths.h"
#include "MazeLoops.h"
#include "WallGridConversion.h"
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

// Two draws for every cell, in the grid's cell order, whatever the flags; on the path, with
// the message shown, the fitted message replaces the random character.
void FillLetters(GeneratedMaze& m, const DisplayOptions& display, RandomSource& rng) {
    const std::int64_t len = std::int64_t(display.Message.size());
    const std::int64_t s0 = MessageStart(len, m.SolutionLength);
    const bool writeMessage = display.ShowMsg && !IsBlankText(display.Message);
    const bool highlightMessage = display.ShowMsg && display.Hilight;

    // Each path cell's position along this pass's path, 0 off it.
    std::vector<std::int32_t> position(std::size_t(m.Grid->CellCount()), 0);
    for (std::size_t k = 0; k < m.PathCells.size(); ++k) position[std::size_t(m.PathCells[k])] = std::int32_t(k + 1);

    m.Letters.resize(position.size());
    for (std::size_t i = 0; i < position.size(); ++i) {
        LetterCell& cell = m.Letters[i];
        cell.ch = RandomLetter(rng, display.LettersLanguage);
        const bool path = position[i] != 0;
        if (path && writeMessage) cell.ch = m.FittedMessage[std::size_t(position[i] - 1)];
        cell.highlighted = path && highlightMessage && position[i] >= s0 && position[i] < s0 + len;
        cell.enlarged = cell.highlighted && display.ShowSolution;
    }
}

void OpenEntranceAndExit(const CellGrid& g, std::vector<std::uint8_t>& open) {
    if (g.entranceWall >= 0) open[std::size_t(g.entranceWall)] = 1;
    if (g.exitWall >= 0) open[std::size_t(g.exitWall)] = 1;
}

// The rectangle: its own generators for the codes that keep them, with their exact draws,
// the open walls and path read from the wall grid; other generators, and loops, the other
// way round.
void GrowRectangle(GeneratedMaze& m, const GrowthChoice& growth, RandomSource& rng) {
    const CellGrid& g = *m.Grid;
    m.W = g.square.columns;
    m.H = g.square.rows;
    ClearWalls(m);
    const AlgorithmEntry* entry = FindAlgorithm(growth.algorithm);
    if (!entry || entry->rectangleOwn) {
        GenerateMaze(rng, m.Walls, m.Solution, growth.algorithm);
        OpenFromWalls(g, m.Walls, m.Open);
        PathFromSolution(g, m.Solution, m.PathCells);
        if (entry && OpenLoops(g, growth.loops, rng, m.Open) > 0) {
            m.PathCells = ShortestPath(g, m.Open);
            WallsFromOpen(g, m.Open, m.Walls);
            SolutionFromPath(g, m.PathCells, m.Solution);
        }
    } else {
        GenerateOnGrid(g, growth, rng, m.Open, m.PathCells);
        WallsFromOpen(g, m.Open, m.Walls);
        SolutionFromPath(g, m.PathCells, m.Solution);
    }
    NumberSolution(m);
}

}  // namespace

GrowthChoice GrowthOf(const MazeSettings& settings) {
    return {settings.Algorithm, settings.Shape.Mix, settings.Shape.Loops};
}

void GenerateOnGrid(const CellGrid& grid, const GrowthChoice& growth, RandomSource& rng,
                    std::vector<std::uint8_t>& open, std::vector<std::int32_t>& path) {
    open.assign(grid.walls.size(), 0);
    path.clear();
    const AlgorithmEntry* entry = FindAlgorithm(growth.algorithm);
    if (entry && entry->onGrid && Contains(entry->shapes, grid.shape)) {
        entry->onGrid(grid, rng, open, path, growth.mix);
        if (OpenLoops(grid, growth.loops, rng, open) > 0) path = ShortestPath(grid, open);
    }
    OpenEntranceAndExit(grid, open);
}

void GenerateIntoGrid(GeneratedMaze& m, std::shared_ptr<const CellGrid> grid, const GrowthChoice& growth,
                      const DisplayOptions& display, std::int32_t mazeNumber, RandomSource& rng) {
    rng.SetState(std::uint32_t(mazeNumber));
    m.MazeNumber = mazeNumber;
    m.Grid = std::move(grid);
    m.SolutionLength = 0;
    m.FittedMessage.clear();
    m.Letters.clear();
    m.Solution.clear();
    if (m.Grid->shape == ShapeKind::Rectangle) {
        GrowRectangle(m, growth, rng);
    } else {
        m.W = m.H = 0;
        m.Walls.clear();
        m.PathIndex.clear();
        GenerateOnGrid(*m.Grid, growth, rng, m.Open, m.PathCells);
    }
    m.SolutionLength = std::int32_t(m.PathCells.size());
    if (display.ShowMsg) m.FittedMessage = FitMessage(display.Message, m.SolutionLength, rng, display.LettersLanguage);
    if (display.ShowLetters) FillLetters(m, display, rng);
    m.NextState = rng.State();
}

void GenerateInto(GeneratedMaze& m, const MazeSettings& settings, const DisplayOptions& display,
                  std::int32_t mazeNumber, RandomSource& rng) {
    GenerateIntoGrid(m, GridFor(settings), GrowthOf(settings), display, mazeNumber, rng);
}

GeneratedMaze Generate(const MazeSettings& settings, const DisplayOptions& display, std::int32_t mazeNumber) {
    RandomSource rng;
    GeneratedMaze m;
    GenerateInto(m, settings, display, mazeNumber, rng);
    return m;
}

}  // namespace pelorin
