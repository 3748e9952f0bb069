// The whole paint pass (generation, message fitting, every layer) on a 1920x1080 QImage,
// as a window repaints while the maze is dragged (the clearing of the frame before it is
// timed on its own): 100x100, Prim's algorithm, letters with
// a highlighted message, solution line. The counter gen_ms is the generation alone
// (walls, path, numbering, fitting, letter grid) for the same settings, so the drawing
// is the rest.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QImage>
#include <QPainter>

#include "PelorinState.h"
#include "QtCanvas.h"
#include "SquareCells.h"

using namespace pelorin;

namespace {

constexpr std::int32_t kMaze = 123456789;

void Configure(PelorinState& st, std::int32_t side, bool box) {
    st.FormCreateWithMaze(kMaze);
    st.Settings.W = st.Settings.H = side;
    st.Settings.Algorithm = algPrim;
    st.Display.IsTraditional = !box;
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = true;
    st.Display.Message = "FOLLOW THE LETTERS TO THE EXIT";
    st.CorrectSettings();
    st.ResizeGrids();
}

// What the pass does before it draws, timed on its own: median of a few runs.
double GenerationMs(PelorinState& st) {
    std::vector<double> runs;
    for (int i = 0; i < 15; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(st.GrowPass().NextState);
        runs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    std::nth_element(runs.begin(), runs.begin() + runs.size() / 2, runs.end());
    return runs[runs.size() / 2];
}

// Arguments: maze side, box style (0/1), zoom, panned to the middle of the maze (0/1).
void BM_PaintPass(benchmark::State& state) {
    const auto side = std::int32_t(state.range(0));
    const bool box = state.range(1) != 0;
    const auto zoom = std::int32_t(state.range(2));
    const bool middle = state.range(3) != 0;

    RandomSource rng;
    PelorinState st(rng);
    Configure(st, side, box);
    st.View.Zoom = zoom;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    if (middle) {
        st.View.OffsetX = frame.width() / 2 - zoom * st.Settings.PictureWidthUnits() / 2;
        st.View.OffsetY = frame.height() / 2 - zoom * st.Settings.PictureHeightUnits() / 2;
    }

    frame.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&frame);
        QtCanvas canvas(painter);
        st.DrawMaze(canvas, st.View.Zoom);
        canvas.Flush();
    }
    state.counters["gen_ms"] = GenerationMs(st);
    state.counters["path"] = st.Pass.SolutionLength;
}

BENCHMARK(BM_PaintPass)
    ->ArgNames({"side", "box", "zoom", "middle"})
    ->Args({100, 0, 1, 0})
    ->Args({100, 0, 100, 1})
    ->Args({100, 1, 1, 0})
    ->Args({100, 1, 100, 1})
    ->Args({25, 0, 1, 0})
    ->Args({25, 1, 1, 0})
    ->Args({50, 0, 1, 0})
    ->Args({50, 1, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The layers every other shape takes, on a grid of as many square cells as the 100 x 100
// rectangle (not the rectangle itself, so DrawLayers takes the grid's layers): the same
// display, zoom 1, to set beside BM_PaintPass/side:100/box:0/zoom:1.
void BM_GridPaintPass(benchmark::State& state) {
    RandomSource rng;
    PelorinState st(rng);
    Configure(st, 100, false);
    auto grid = std::make_shared<CellGrid>(
        BuildSquareGrid({100, 100, st.Settings.WI, st.Settings.HI, st.Settings.PicLeft, st.Settings.PicTop}));
    grid->shape = ShapeKind::Mask;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    GeneratedMaze maze;
    for (auto _ : state) {
        QPainter painter(&frame);
        QtCanvas canvas(painter);
        GenerateIntoGrid(maze, grid, GrowthOf(st.Settings), st.Display, st.MazeNumber, rng);
        DrawLayers({st.Settings, maze, 0, 0}, st.Display, canvas, 1);
        canvas.Flush();
    }
    state.counters["path"] = maze.SolutionLength;
}
BENCHMARK(BM_GridPaintPass)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same frame with only the walls, to show what the letters cost.
void BM_WallsOnly(benchmark::State& state) {
    RandomSource rng;
    PelorinState st(rng);
    Configure(st, 100, state.range(0) != 0);
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = false;
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    for (auto _ : state) {
        QPainter painter(&frame);
        QtCanvas canvas(painter);
        st.DrawMaze(canvas, 1);
    }
}
BENCHMARK(BM_WallsOnly)->ArgName("box")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Not part of the pass, but of every frame: the platform clears the client area first.
void BM_ClearFrame(benchmark::State& state) {
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) frame.fill(Qt::white);
}
BENCHMARK(BM_ClearFrame)->Unit(benchmark::kMillisecond);

}  // namespace
