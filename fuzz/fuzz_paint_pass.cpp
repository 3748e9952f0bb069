// A whole paint pass on the recording surface with any settings in their ranges, any
// display options and message, any zoom and any pan offsets: the maze is perfect (its
// passages form a spanning tree of the grid), the solution path joins the two corners
// along open passages and is numbered along its length, a shown message is fitted to
// exactly that length, and the pass cleans up after itself (path released, caption
// rebuilt, not painting) and leaves the random source at the next maze number, which the
// letters' language never changes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "GeneratedMaze.h"
#include "PelorinState.h"
#include "RecordingCanvas.h"

using namespace pelorin;
using pelorin::fuzz::ByteReader;
using pelorin::fuzz::Require;

namespace {

bool IsOpen(const AAWallExists& walls, std::int32_t x, std::int32_t y, std::int32_t toX, std::int32_t toY) {
    if (toX == x + 1 && toY == y) return walls[y][x].Right != 0;
    if (toX == x - 1 && toY == y) return walls[y][toX].Right != 0;
    if (toY == y + 1 && toX == x) return walls[y][x].Down != 0;
    if (toY == y - 1 && toX == x) return walls[toY][x].Down != 0;
    return false;
}

bool SameWalls(const AAWallExists& a, const AAWallExists& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t y = 0; y < a.size(); ++y) {
        if (a[y].size() != b[y].size()) return false;
        for (std::size_t x = 0; x < a[y].size(); ++x)
            if (a[y][x].Down != b[y][x].Down || a[y][x].Right != b[y][x].Right) return false;
    }
    return true;
}

// W x H cells joined by exactly W * H - 1 open passages that reach every cell: a tree.
void CheckSpanningTree(const GeneratedMaze& maze) {
    const std::int32_t w = maze.W, h = maze.H;
    Require(std::int32_t(maze.Walls.size()) == h, "the wall grid has H rows");
    std::int64_t passages = 0;
    for (std::int32_t y = 0; y < h; ++y) {
        Require(std::int32_t(maze.Walls[y].size()) == w, "each wall row has W cells");
        for (std::int32_t x = 0; x < w; ++x) {
            passages += maze.Walls[y][x].Right + maze.Walls[y][x].Down;
            Require(x + 1 < w || maze.Walls[y][x].Right == 0, "no passage out through the right side");
            Require(y + 1 < h || maze.Walls[y][x].Down == 0, "no passage out through the bottom");
        }
    }
    Require(passages == std::int64_t(w) * h - 1, "a tree has one passage fewer than cells");
    std::vector<std::uint8_t> reached(std::size_t(w) * std::size_t(h), 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> todo{{0, 0}};
    reached[0] = 1;
    std::int64_t count = 1;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        const std::int32_t next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& n : next) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h || !IsOpen(maze.Walls, x, y, n[0], n[1])) continue;
            std::uint8_t& seen = reached[std::size_t(n[1]) * std::size_t(w) + std::size_t(n[0])];
            if (seen) continue;
            seen = 1;
            ++count;
            todo.emplace_back(n[0], n[1]);
        }
    }
    Require(count == std::int64_t(w) * h, "every cell is reached");
}

// End cell first, (0, 0) last, each step through an open passage to a new cell, each
// step's distance and number its place along the path.
void CheckPath(const GeneratedMaze& maze) {
    const SolutionList& path = maze.Solution;
    const std::size_t length = path.size();
    Require(length > 0 && std::int64_t(length) == maze.SolutionLength, "the path has the solution length");
    Require(path.front().X == maze.W - 1 && path.front().Y == maze.H - 1, "the path ends in the far corner");
    Require(path.back().X == 0 && path.back().Y == 0 && path.back().FromX == -1 && path.back().FromY == -1,
            "the path starts in the near corner");
    std::vector<std::uint8_t> visited(std::size_t(maze.W) * std::size_t(maze.H), 0);
    for (std::size_t i = 0; i < length; ++i) {
        const TSolutionStep& s = path[i];
        Require(s.X >= 0 && s.Y >= 0 && s.X < maze.W && s.Y < maze.H, "a step lies in the grid");
        std::uint8_t& seen = visited[std::size_t(s.Y) * std::size_t(maze.W) + std::size_t(s.X)];
        Require(!seen, "the path visits a cell once");
        seen = 1;
        Require(s.Dist == std::int32_t(length - 1 - i), "a step's distance is its place");
        Require(maze.PathIndex[s.Y][s.X] == std::int32_t(length - i), "a step's number is its place");
        if (i + 1 < length) {
            Require(s.FromX == path[i + 1].X && s.FromY == path[i + 1].Y, "a step comes from the one before");
            Require(IsOpen(maze.Walls, s.FromX, s.FromY, s.X, s.Y), "a step goes through an open passage");
        }
    }
    std::int64_t numbered = 0;
    for (const auto& row : maze.PathIndex)
        for (const std::int32_t n : row) numbered += n != 0;
    Require(numbered == std::int64_t(length), "only path cells are numbered");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    RandomSource rng;
    PelorinState state(rng);
    state.FormCreateWithMaze(std::int32_t(in.Bits32()));
    MazeSettings settings = DefaultSettings();
    // Half the time near the lower end of its range: small mazes run fast, so the fuzzer
    // tries many more of them, and the edges (pens as wide as cells) lie there.
    for (const SettingEntry& entry : SettingTable()) {
        const std::int32_t top = in.Flag() ? entry.maximum : std::min(entry.maximum, entry.minimum + 15);
        settings.*entry.field = in.InRange(entry.minimum, top);
    }
    settings.Algorithm = AlgorithmTable()[std::size_t(in.InRange(0, std::int32_t(AlgorithmTable().size()) - 1))].code;
    settings.AutoCorrect = in.Flag();
    DisplayOptions& display = state.Display;
    display.IsTraditional = in.Flag();
    display.ShowLetters = in.Flag();
    display.ShowMsg = in.Flag();
    display.Hilight = in.Flag();
    display.ShowSolution = in.Flag();
    state.ApplySettings(settings);
    state.View.Zoom = in.InRange(1, 100);
    state.View.OffsetX = std::int32_t(in.Bits32());
    state.View.OffsetY = std::int32_t(in.Bits32());
    display.Message = in.Text(MaxMessageLength);
    // Read last, so that the seeds written before it still mean what they meant.
    display.LettersLanguage =
        LetterLanguageTable()[std::size_t(in.InRange(0, std::int32_t(LetterLanguageTable().size()) - 1))].language;

    RecordingCanvas canvas;
    state.DrawMaze(canvas, state.View.Zoom);

    const GeneratedMaze maze = Generate(state.Settings, state.Display, state.MazeNumber);
    CheckSpanningTree(maze);
    CheckPath(maze);
    Require(SameWalls(maze.Walls, state.Pass.Walls) && maze.PathIndex == state.Pass.PathIndex,
            "the pass grew the same maze");
    Require(rng.State() == maze.NextState, "the pass leaves the source at the next maze number");
    DisplayOptions english = display;
    english.LettersLanguage = LetterLanguage::English;
    Require(Generate(state.Settings, english, state.MazeNumber).NextState == maze.NextState,
            "the letters' language takes no draw of its own");
    if (display.ShowMsg)
        Require(std::int64_t(maze.FittedMessage.size()) == maze.SolutionLength,
                "the fitted message has the path's length");
    else
        Require(maze.FittedMessage.empty(), "no fitted message when it is hidden");
    Require(maze.Letters.size() == (display.ShowLetters ? std::size_t(maze.W) * std::size_t(maze.H) : 0u),
            "a letter for every cell when the letters show");
    Require(!canvas.ops.empty(), "the pass drew");

    Require(!state.Painting, "the pass is over");
    Require(state.Pass.Solution.empty(), "the pass released its path");
    const std::string caption = state.Caption;
    state.UpdateCaption();
    Require(caption == state.Caption, "the pass rebuilt the caption");
    Require(caption.find(display.ShowMsg
                             ? " (Message: " + maze.FittedMessage + ")"
                             : " (Solution Length: " + std::to_string(maze.SolutionLength) + ")") != std::string::npos,
            "the caption states the pass");
    return 0;
}
