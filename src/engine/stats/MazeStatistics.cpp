#include "MazeStatistics.h"

#include <cstdio>

#include "Difficulty.h"
#include "GridPaths.h"
#include "TranslatableText.h"
#include "WalkCost.h"

namespace pelorin {

namespace {

// The depth of the dead end `start`: the cells from it along cells of two open walls, up
// to the first cell with three or more or on the path.
std::int32_t DeadEndDepth(const OpenGraph& graph, const std::vector<std::uint8_t>& onPath, std::int32_t start) {
    std::int32_t depth = 1;
    for (std::int32_t from = start, cell = graph.Neighbours(start)[0];; ++depth) {
        if (onPath[std::size_t(cell)] || graph.Degree(cell) != 2) {
            // A dead end at the corridor's other end (a part off the path) is counted too.
            return depth + (graph.Degree(cell) == 1 && !onPath[std::size_t(cell)] ? 1 : 0);
        }
        const auto ways = graph.Neighbours(cell);
        const std::int32_t next = ways[0] == from ? ways[1] : ways[0];
        from = cell;
        cell = next;
    }
}

// Whether the steps a -> b and b -> c go in different directions.
bool Turns(const CellGrid& g, std::int32_t a, std::int32_t b, std::int32_t c) {
    if (g.HasRings()) {
        const auto alongRing = [&](std::int32_t u, std::int32_t v) {
            return g.ring[std::size_t(u)] == g.ring[std::size_t(v)];
        };
        return alongRing(a, b) != alongRing(b, c);
    }
    const GridLink* first = g.LinkBetween(a, b);
    const GridLink* second = g.LinkBetween(b, c);
    return first && second && first->direction != second->direction;
}

std::string Number(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

MazeStatistics StatisticsOf(const CellGrid& g, std::span<const std::uint8_t> open, std::span<const std::int32_t> path) {
    MazeStatistics st;
    st.cells = g.CellCount();
    if (st.cells == 0) return st;
    const OpenGraph graph = OpenGraphOf(g, open);
    st.passages = std::int32_t(graph.Passages());
    std::vector<std::uint8_t> onPath(std::size_t(st.cells), 0);
    for (const std::int32_t c : path) onPath[std::size_t(c)] = 1;
    st.solutionLength = std::int32_t(path.size());
    st.coverage = double(st.solutionLength) / st.cells;

    std::int64_t depths = 0;
    for (std::int32_t c = 0; c < st.cells; ++c) {
        if (graph.Degree(c) != 1 || c == g.entrance || c == g.exit) continue;
        ++st.deadEnds;
        const std::int32_t depth = DeadEndDepth(graph, onPath, c);
        if (std::size_t(depth) > st.deadEndDepths.size()) st.deadEndDepths.resize(std::size_t(depth), 0);
        ++st.deadEndDepths[std::size_t(depth - 1)];
        depths += depth;
    }
    st.deadEndShare = double(st.deadEnds) / st.cells;
    st.meanDeadEndDepth = st.deadEnds == 0 ? 0 : double(depths) / st.deadEnds;

    if (path.size() >= 2) {
        if (const std::int32_t at = graph.Degree(path.front()); at >= 2) {
            ++st.decisionPoints;
            st.branches += at - 1;
        }
        for (std::size_t k = 1; k + 1 < path.size(); ++k) {
            if (const std::int32_t at = graph.Degree(path[k]); at >= 3) {
                ++st.decisionPoints;
                st.branches += at - 2;
            }
            st.turns += Turns(g, path[k - 1], path[k], path[k + 1]) ? 1 : 0;
        }
    }
    const WalkMeasure walk = MeasureWalk(g, graph, path);
    st.loops = walk.loops;
    st.walkCost = walk.cost;
    st.difficulty = DifficultyOf(st.walkCost, st.solutionLength);
    return st;
}

MazeStatistics StatisticsOf(const CellGrid& grid, std::span<const std::uint8_t> open) {
    return StatisticsOf(grid, open, ShortestPath(grid, open));
}

MazeStatistics StatisticsOf(const GeneratedMaze& maze) {
    if (!maze.Grid) return {};
    return StatisticsOf(*maze.Grid, maze.Open, maze.PathCells);
}

double DifficultyOf(const GeneratedMaze& maze) {
    if (!maze.Grid) return LowestDifficulty;
    return DifficultyOf(WalkCost(*maze.Grid, maze.Open, maze.PathCells), maze.SolutionLength);
}

std::vector<StatisticText> StatisticTexts(const MazeStatistics& st) {
    std::string depths;
    for (std::size_t d = 0; d < st.deadEndDepths.size(); ++d) {
        if (st.deadEndDepths[d] == 0) continue;
        if (!depths.empty()) depths += ' ';
        depths += std::to_string(d + 1) + ':' + std::to_string(st.deadEndDepths[d]);
    }
    const auto whole = [](std::int32_t n) { return std::optional<double>(n); };
    return {
        {"cells", PELORIN_TEXT("MazeStatistics", "Cells"), std::to_string(st.cells), whole(st.cells)},
        {"passages", PELORIN_TEXT("MazeStatistics", "Passages"), std::to_string(st.passages), whole(st.passages)},
        {"solution_length", PELORIN_TEXT("MazeStatistics", "Solution length"), std::to_string(st.solutionLength),
         whole(st.solutionLength)},
        {"coverage", PELORIN_TEXT("MazeStatistics", "Coverage"), Number("%.4f", st.coverage), st.coverage},
        {"dead_ends", PELORIN_TEXT("MazeStatistics", "Dead ends"), std::to_string(st.deadEnds), whole(st.deadEnds)},
        {"dead_end_share", PELORIN_TEXT("MazeStatistics", "Dead-end share"), Number("%.4f", st.deadEndShare),
         st.deadEndShare},
        {"dead_end_depths", PELORIN_TEXT("MazeStatistics", "Dead-end depths"), depths, std::nullopt},
        {"dead_end_depth_mean", PELORIN_TEXT("MazeStatistics", "Mean dead-end depth"),
         Number("%.2f", st.meanDeadEndDepth), st.meanDeadEndDepth},
        {"decision_points", PELORIN_TEXT("MazeStatistics", "Decision points"), std::to_string(st.decisionPoints),
         whole(st.decisionPoints)},
        {"branches", PELORIN_TEXT("MazeStatistics", "Branches"), std::to_string(st.branches), whole(st.branches)},
        {"turns", PELORIN_TEXT("MazeStatistics", "Turns"), std::to_string(st.turns), whole(st.turns)},
        {"loops", PELORIN_TEXT("MazeStatistics", "Loops"),
         st.loops ? PELORIN_TEXT("MazeStatistics", "yes") : PELORIN_TEXT("MazeStatistics", "no"), std::nullopt},
        {"walk_cost", PELORIN_TEXT("MazeStatistics", "Walk cost"), Number(st.loops ? "%.2f" : "%.0f", st.walkCost),
         st.walkCost},
        {"difficulty", PELORIN_TEXT("MazeStatistics", "Difficulty"), DifficultyText(st.difficulty), st.difficulty},
        {"difficulty_stars", PELORIN_TEXT("MazeStatistics", "Stars"), DifficultyStarLine(st.difficulty), std::nullopt},
    };
}

}  // namespace pelorin
