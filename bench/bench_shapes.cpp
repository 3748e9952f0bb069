// Every shape at its largest beside a rectangle of as many cells, side by side in one run:
// a circle of 60 rings, 100 x 100 hexagons, 100 x 100 triangles and a 100 x 100 heart mask.
// Each row times the shape (the benchmark's own figure) and reports, best of 15 measured
// in the same process, the shape's and its rectangle's milliseconds and their ratio
// x_rectangle: for generation (everything the pass computes before it draws, the grid
// already built) per algorithm, and for the whole paint pass at zoom 1 on a 1920 x 1080
// frame with letters, a highlighted message and the solution line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include <QImage>
#include <QPainter>

#include "GridCache.h"
#include "MaskFromSource.h"
#include "PelorinState.h"
#include "QtCanvas.h"

using namespace pelorin;

namespace {

constexpr std::int32_t kMaze = 123456789;

enum Shape { kCircle, kHexagons, kTriangles, kMask };

MazeSettings ShapeSettingsOf(Shape shape, AlgorithmCode code) {
    MazeSettings s = DefaultSettings();
    s.Algorithm = code;
    s.W = s.H = 100;
    switch (shape) {
        case kCircle:
            s.Shape.Kind = ShapeKind::Circle;
            s.Shape.Rings = 60;
            break;
        case kHexagons:
        case kTriangles:
            s.Shape.Kind = shape == kHexagons ? ShapeKind::Hexagon : ShapeKind::Triangle;
            s.Shape.Outline = ShapeOutline::Rectangle;
            break;
        case kMask:
            s.Shape.Kind = ShapeKind::Mask;
            s.Shape.Mask = MaskFromSource({MaskSourceKind::Outline, "heart"}, 100, 100);
            break;
    }
    return s;
}

// A rectangle of about as many cells as the shape: near square.
MazeSettings RectangleLike(const MazeSettings& shape) {
    const std::int32_t cells = GridFor(shape)->CellCount();
    MazeSettings s = DefaultSettings();
    s.Algorithm = shape.Algorithm;
    s.W = std::int32_t(std::lround(std::sqrt(double(cells))));
    s.H = std::int32_t(std::lround(double(cells) / s.W));
    return s;  // W and H may pass 100: the engine takes any size
}

template <class F>
double BestMs(F&& run) {
    double best = 1e9;
    for (int rep = 0; rep < 15; ++rep) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

void Report(benchmark::State& state, double shapeMs, double rectangleMs, std::int32_t cells) {
    state.counters["shape_ms"] = shapeMs;
    state.counters["rect_ms"] = rectangleMs;
    state.counters["x_rectangle"] = shapeMs / rectangleMs;
    state.counters["cells"] = cells;
}

// Arguments: the shape, the algorithm code.
void BM_Generate(benchmark::State& state) {
    const MazeSettings shape = ShapeSettingsOf(Shape(state.range(0)), AlgorithmCode(state.range(1)));
    const MazeSettings rectangle = RectangleLike(shape);
    RandomSource rng;
    GeneratedMaze maze;
    const auto grow = [&](const MazeSettings& s) {
        return [&] {
            GenerateInto(maze, s, {}, kMaze, rng);
            benchmark::DoNotOptimize(maze.NextState);
        };
    };
    for (auto _ : state) grow(shape)();
    Report(state, BestMs(grow(shape)), BestMs(grow(rectangle)), GridFor(shape)->CellCount());
}

void BM_PaintPass(benchmark::State& state) {
    const MazeSettings shape = ShapeSettingsOf(Shape(state.range(0)), algPrim);
    const MazeSettings rectangle = RectangleLike(shape);
    RandomSource rng;
    PelorinState st(rng);
    st.FormCreateWithMaze(kMaze);
    st.Display.ShowLetters = st.Display.ShowMsg = st.Display.Hilight = st.Display.ShowSolution = true;
    st.Display.Message = "FOLLOW THE LETTERS TO THE EXIT";
    QImage frame(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::white);
    const auto paint = [&](const MazeSettings& s) {
        return [&] {
            st.ApplySettings(s);
            QPainter painter(&frame);
            QtCanvas canvas(painter);
            st.DrawMaze(canvas, 1);
            canvas.Flush();
        };
    };
    for (auto _ : state) paint(shape)();
    Report(state, BestMs(paint(shape)), BestMs(paint(rectangle)), GridFor(shape)->CellCount());
}

}  // namespace

BENCHMARK(BM_Generate)
    ->ArgNames({"shape", "algorithm"})
    ->ArgsProduct({{kCircle, kHexagons, kTriangles, kMask}, {algHunt, algBacktracking, algPrim}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintPass)
    ->ArgName("shape")
    ->DenseRange(kCircle, kMask)
    ->Unit(benchmark::kMillisecond);
