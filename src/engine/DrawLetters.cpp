#include <vector>

#include "CellGeometry.h"
#include "letters.h"
#include "render.h"

namespace pelorin {

void DrawLetters(const PelorinState& st, RandomSource& rng, TCanvas& canvas, std::int32_t scale) {
    const CellGeometry g(st, scale);
    const std::int64_t len = std::int64_t(st.Message.size());
    const std::int64_t s0 = st.MessageStart();
    const bool writeMessage = st.ShowMsg && !IsBlankText(st.Message);
    const bool highlightMessage = st.ShowMsg && st.Hilight;

    // Mark this pass's path once; PathIndex alone holds stale numbers off the path.
    std::vector<std::uint8_t> onPath(std::size_t(st.W) * std::size_t(st.H), 0);
    for (const TSolutionStep& step : st.Solution) onPath[std::size_t(step.Y) * std::size_t(st.W) + std::size_t(step.X)] = 1;

    const std::int32_t normalHeight = Neg32(Mul32(st.HI, scale) / 3);
    const std::int32_t enlargedHeight = Neg32(Mul32(Mul32(2, st.HI), scale) / 3);

    for (std::int32_t r = 0; r < st.H; ++r) {
        const std::int32_t y0 = g.Y(r);
        for (std::int32_t c = 0; c < st.W; ++c) {
            char ch = RandomLetter(rng);
            const bool path = onPath[std::size_t(r) * std::size_t(st.W) + std::size_t(c)] != 0;
            const std::int32_t position = path ? st.PathIndex[std::size_t(r)][std::size_t(c)] : 0;
            if (path && writeMessage) ch = st.FittedMessage[std::size_t(position - 1)];
            const bool highlighted = path && highlightMessage && position >= s0 && position < s0 + len;
            const bool enlarged = highlighted && st.ShowSolution;

            canvas.SetBrushStyle(BrushStyle::Clear);
            canvas.SetFontName("Courier New");
            canvas.SetFontHeight(enlarged ? enlargedHeight : normalHeight);
            canvas.SetFontBold(true);
            canvas.SetFontColor(Color::Black);

            const std::string_view text(&ch, 1);
            const std::int32_t tw = canvas.TextWidth(text);
            const std::int32_t th = canvas.TextHeight(text);
            const std::int32_t x = Add32(g.X(c), Sub32(g.CW, tw) / 2);
            const std::int32_t y = Add32(y0, Sub32(g.CH, th) / 2);
            if (highlighted) {
                canvas.SetFontColor(Color::Red);
                canvas.TextOut(x, y, text);
                canvas.SetFontColor(Color::Black);
            } else {
                canvas.TextOut(x, y, text);
            }
        }
    }
}

}  // namespace pelorin
