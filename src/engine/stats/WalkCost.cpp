#include "WalkCost.h"

#include <vector>

#include <Eigen/SparseCholesky>
#include <Eigen/SparseCore>

namespace pelorin {

namespace {

// The cells the exit reaches through open walls, in breadth-first order from it, and each
// one's neighbour towards the exit (-1 for the exit, -2 for a cell not reached).
struct ExitSearch {
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> parent;
    std::int64_t passages = 0;  // open walls between two reached cells
};

ExitSearch SearchFromExit(const CellGrid& g, std::span<const std::uint8_t> open) {
    ExitSearch s;
    s.parent.assign(std::size_t(g.CellCount()), -2);
    if (g.CellCount() == 0) return s;
    s.order.reserve(std::size_t(g.CellCount()));
    s.order.push_back(g.exit);
    s.parent[std::size_t(g.exit)] = -1;
    std::int64_t linkEnds = 0;
    for (std::size_t head = 0; head < s.order.size(); ++head) {
        const std::int32_t c = s.order[head];
        for (const GridLink& link : g.Links(c)) {
            if (!open[std::size_t(link.wall)]) continue;
            ++linkEnds;
            if (s.parent[std::size_t(link.cell)] == -2) {
                s.parent[std::size_t(link.cell)] = c;
                s.order.push_back(link.cell);
            }
        }
    }
    s.passages = linkEnds / 2;
    return s;
}

}  // namespace

bool HasLoops(const CellGrid& g, std::span<const std::uint8_t> open) {
    const ExitSearch s = SearchFromExit(g, open);
    return s.passages >= std::int64_t(s.order.size());
}

std::int64_t TreeWalkCost(const CellGrid& g, std::span<const std::uint8_t> open, std::span<const std::int32_t> path) {
    if (path.size() < 2) return 0;
    const ExitSearch s = SearchFromExit(g, open);
    // With the exit as the root, the part holding u once the passage to its parent is
    // taken away is u's subtree: E(u) = its cells - 1, and 2 E(u) + 1 = 2 cells - 1.
    std::vector<std::int64_t> cells(std::size_t(g.CellCount()), 1);
    for (std::size_t k = s.order.size(); k-- > 1;) {
        const std::int32_t c = s.order[k];
        cells[std::size_t(s.parent[std::size_t(c)])] += cells[std::size_t(c)];
    }
    std::int64_t cost = 0;
    for (std::size_t k = 0; k + 1 < path.size(); ++k) cost += 2 * cells[std::size_t(path[k])] - 1;
    return cost;
}

double SolvedWalkCost(const CellGrid& g, std::span<const std::uint8_t> open) {
    if (g.CellCount() == 0 || g.entrance == g.exit) return 0;
    const ExitSearch s = SearchFromExit(g, open);
    if (s.parent[std::size_t(g.entrance)] == -2) return 0;
    // Unknowns: the reached cells but the exit, numbered in the search's order.
    std::vector<std::int32_t> unknown(std::size_t(g.CellCount()), -1);
    for (std::size_t k = 1; k < s.order.size(); ++k) unknown[std::size_t(s.order[k])] = std::int32_t(k - 1);
    const auto n = Eigen::Index(s.order.size() - 1);
    std::vector<Eigen::Triplet<double>> entries;
    entries.reserve(std::size_t(n) + 2 * std::size_t(s.passages));
    Eigen::VectorXd degree = Eigen::VectorXd::Zero(n);
    for (std::size_t k = 1; k < s.order.size(); ++k) {
        const std::int32_t c = s.order[k];
        const auto row = Eigen::Index(k - 1);
        for (const GridLink& link : g.Links(c)) {
            if (!open[std::size_t(link.wall)]) continue;
            degree[row] += 1;
            if (const std::int32_t column = unknown[std::size_t(link.cell)]; column >= 0)
                entries.emplace_back(row, Eigen::Index(column), -1.0);
        }
        entries.emplace_back(row, row, degree[row]);
    }
    Eigen::SparseMatrix<double> system(n, n);
    system.setFromTriplets(entries.begin(), entries.end());
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> factors(system);
    if (factors.info() != Eigen::Success) return 0;  // the reached part is connected: never
    const Eigen::VectorXd steps = factors.solve(degree);
    return steps[Eigen::Index(unknown[std::size_t(g.entrance)])];
}

double WalkCost(const CellGrid& g, std::span<const std::uint8_t> open, std::span<const std::int32_t> path) {
    if (path.size() < 2) return 0;
    return HasLoops(g, open) ? SolvedWalkCost(g, open) : double(TreeWalkCost(g, open, path));
}

}  // namespace pelorin
