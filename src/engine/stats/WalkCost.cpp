#include "WalkCost.h"

#include <vector>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace pelorin {

namespace {

// The cells the exit reaches, in breadth-first order from it, and each one's neighbour
// towards the exit (-1 for the exit, -2 for a cell not reached).
struct ExitSearch {
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> parent;
    std::int64_t passages = 0;  // between two reached cells
};

ExitSearch SearchFromExit(const OpenGraph& graph, std::int32_t exit) {
    ExitSearch s;
    s.parent.assign(graph.start.size() - 1, -2);
    if (s.parent.empty()) return s;
    s.order.reserve(s.parent.size());
    s.order.push_back(exit);
    s.parent[std::size_t(exit)] = -1;
    std::int64_t ends = 0;
    for (std::size_t head = 0; head < s.order.size(); ++head) {
        const std::int32_t c = s.order[head];
        ends += graph.Degree(c);
        for (const std::int32_t n : graph.Neighbours(c))
            if (s.parent[std::size_t(n)] == -2) {
                s.parent[std::size_t(n)] = c;
                s.order.push_back(n);
            }
    }
    s.passages = ends / 2;
    return s;
}

bool Loops(const ExitSearch& s) { return s.passages >= std::int64_t(s.order.size()); }

std::int64_t CountedOnTree(const ExitSearch& s, std::span<const std::int32_t> path) {
    if (path.size() < 2) return 0;
    // With the exit as the root, the part holding u once the passage to its parent is
    // taken away is u's subtree: E(u) = its cells - 1, and 2 E(u) + 1 = 2 cells - 1.
    std::vector<std::int64_t> cells(s.parent.size(), 1);
    for (std::size_t k = s.order.size(); k-- > 1;) {
        const std::int32_t c = s.order[k];
        cells[std::size_t(s.parent[std::size_t(c)])] += cells[std::size_t(c)];
    }
    std::int64_t cost = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) cost += 2 * cells[std::size_t(path[k])] - 1;
    return cost;
}

double Solved(const OpenGraph& graph, const ExitSearch& s, std::int32_t entrance) {
    if (s.parent.empty() || s.parent[std::size_t(entrance)] < 0) return 0;  // the exit itself, or not reached
    // Unknowns: the reached cells but the exit, numbered in the search's order.
    std::vector<std::int32_t> unknown(s.parent.size(), -1);
    for (std::size_t k = 1; k < s.order.size(); ++k) unknown[std::size_t(s.order[k])] = std::int32_t(k - 1);
    const auto n = Eigen::Index(s.order.size() - 1);
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(std::size_t(n) + 2 * std::size_t(s.passages));
    Eigen::VectorXd degree(n);
    for (std::size_t k = 1; k < s.order.size(); ++k) {
        const std::int32_t c = s.order[k];
        const auto row = Eigen::Index(k - 1);
        degree[row] = graph.Degree(c);
        entries.emplace_back(row, row, degree[row]);
        for (const std::int32_t neighbour : graph.Neighbours(c))
            if (const std::int32_t column = unknown[std::size_t(neighbour)]; column >= 0)
                entries.emplace_back(row, Eigen::Index(column), -1.0);
    }
    Eigen::SparseMatrix<double> system(n, n);
    system.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factors(system);
    if (factors.info() != Eigen::Success) return 0;  // the reached part is connected: never
    const Eigen::VectorXd steps = factors.solve(degree);
    return steps[Eigen::Index(unknown[std::size_t(entrance)])];
}

}  // namespace

bool HasLoops(const CellGrid& g, std::span<const std::uint8_t> open) {
    return Loops(SearchFromExit(OpenGraphOf(g, open), g.exit));
}

std::int64_t TreeWalkCost(const CellGrid& g, std::span<const std::uint8_t> open, std::span<const std::int32_t> path) {
    return CountedOnTree(SearchFromExit(OpenGraphOf(g, open), g.exit), path);
}

double SolvedWalkCost(const CellGrid& g, std::span<const std::uint8_t> open) {
    const OpenGraph graph = OpenGraphOf(g, open);
    return Solved(graph, SearchFromExit(graph, g.exit), g.entrance);
}

WalkMeasure MeasureWalk(const CellGrid& g, const OpenGraph& graph, std::span<const std::int32_t> path) {
    const ExitSearch s = SearchFromExit(graph, g.exit);
    WalkMeasure walk;
    walk.loops = Loops(s);
    if (path.size() >= 2) walk.cost = walk.loops ? Solved(graph, s, g.entrance) : double(CountedOnTree(s, path));
    return walk;
}

double WalkCost(const CellGrid& g, std::span<const std::uint8_t> open, std::span<const std::int32_t> path) {
    return MeasureWalk(g, OpenGraphOf(g, open), path).cost;
}

}  // namespace pelorin
