#include "MaskGrid.h"

#include <stdexcept>

#include "RectangleGrid.h"
#include "SquareCells.h"

namespace pelorin {

std::vector<std::uint8_t> LargestPiece(std::int32_t columns, std::int32_t rows, std::span<const std::uint8_t> kept) {
    const std::size_t positions = std::size_t(columns) * std::size_t(rows);
    std::vector<std::int32_t> piece(positions, -1);
    std::vector<std::size_t> todo;
    std::int32_t best = -1, pieces = 0;
    std::size_t bestSize = 0;
    for (std::size_t start = 0; start < positions; ++start) {
        if (!kept[start] || piece[start] >= 0) continue;
        const std::int32_t id = pieces++;
        std::size_t size = 0;
        piece[start] = id;
        todo.assign(1, start);
        while (!todo.empty()) {
            const std::size_t at = todo.back();
            todo.pop_back();
            ++size;
            const std::int32_t col = std::int32_t(at % std::size_t(columns)), row = std::int32_t(at / std::size_t(columns));
            const auto visit = [&](std::int32_t c, std::int32_t r) {
                if (c < 0 || r < 0 || c >= columns || r >= rows) return;
                const std::size_t next = std::size_t(r) * std::size_t(columns) + std::size_t(c);
                if (kept[next] && piece[next] < 0) {
                    piece[next] = id;
                    todo.push_back(next);
                }
            };
            visit(col + 1, row);
            visit(col - 1, row);
            visit(col, row + 1);
            visit(col, row - 1);
        }
        if (size > bestSize) {
            best = id;
            bestSize = size;
        }
    }
    std::vector<std::uint8_t> out(positions, 0);
    for (std::size_t at = 0; at < positions; ++at) out[at] = piece[at] == best && best >= 0;
    return out;
}

std::vector<std::uint8_t> MaskFlagsFor(const ShapeMask& mask, std::int32_t columns, std::int32_t rows) {
    if (mask.columns == columns && mask.rows == rows && mask.kept.size() == std::size_t(columns) * std::size_t(rows))
        return mask.kept;
    std::vector<std::uint8_t> flags(std::size_t(columns) * std::size_t(rows), 0);
    if (mask.columns <= 0 || mask.rows <= 0 || mask.kept.size() != std::size_t(mask.columns) * std::size_t(mask.rows))
        return flags;
    for (std::int32_t r = 0; r < rows; ++r)
        for (std::int32_t c = 0; c < columns; ++c) {
            // The mask position under this cell's centre.
            const std::int64_t mc = (std::int64_t(2 * c + 1) * mask.columns) / (2 * std::int64_t(columns));
            const std::int64_t mr = (std::int64_t(2 * r + 1) * mask.rows) / (2 * std::int64_t(rows));
            flags[std::size_t(r) * std::size_t(columns) + std::size_t(c)] =
                mask.kept[std::size_t(mr) * std::size_t(mask.columns) + std::size_t(mc)];
        }
    return flags;
}

CellGrid BuildMaskGrid(const MazeSettings& s) {
    if (!s.Shape.Mask) throw std::invalid_argument("the mask has no source");
    const std::vector<std::uint8_t> kept = LargestPiece(s.W, s.H, MaskFlagsFor(*s.Shape.Mask, s.W, s.H));
    bool any = false;
    for (const std::uint8_t k : kept) any = any || k;
    if (!any) throw std::invalid_argument("the mask leaves no cell of the maze");
    return BuildSquareGrid({s.W, s.H, s.WI, s.HI, s.PicLeft, s.PicTop}, kept);
}

GridSize MaskPictureSize(const MazeSettings& s) { return RectanglePictureSize(s); }

}  // namespace pelorin
