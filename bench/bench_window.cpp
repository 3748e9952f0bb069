// The paint event of the main window while a maze is dragged: every mouse move that
// changes the offsets repaints at once and regenerates the whole maze, so one move costs
// one full paint pass on the window's surface. 60 Hz leaves 16.7 ms per move. A move of
// the marker while solving repaints at once too, with the walk drawn over the maze.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "GeneratedMaze.h"
#include "MazeView.h"
#include "PelorinForm.h"

namespace {

// The window on a 100 x 100 maze with the letters and the solution shown, at a zoom.
void ShowLargeMaze(TPelorinForm& form, std::int64_t zoom) {
    form.resize(1280, 1024);
    form.show();
    QApplication::processEvents();
    pelorin::PelorinState& s = form.State();
    s.Settings.W = s.Settings.H = 100;
    s.Settings.Algorithm = pelorin::algPrim;
    s.ResizeGrids();
    s.MazeNumber = 123456789;
    form.OptShowLettersExecute();
    form.OptShowSolutionExecute();
    for (int z = 1; z < zoom; ++z) form.ZoomInExecute();
}

void BM_DragRepaint(benchmark::State& bench) {
    pelorin::RandomSource random;
    TPelorinForm form(random);
    ShowLargeMaze(form, bench.range(0));

    form.FormMouseDown(Qt::LeftButton, 400, 400);
    int x = 400;
    for (auto _ : bench) {
        x = x == 400 ? 401 : 400;  // every move changes the offset, so every move repaints
        form.FormMouseMove(x, 400);
    }
    form.FormMouseUp(Qt::LeftButton, x, 400);
    bench.counters["client_px"] = double(form.ClientArea()->width()) * form.ClientArea()->height();
    bench.counters["moves_per_s"] = benchmark::Counter(double(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DragRepaint)->ArgName("zoom")->Arg(1)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

Qt::Key KeyOf(pelorin::Direction d) {
    static constexpr Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_Up};
    return keys[d];
}

// The marker stepping to and fro at zoom 1 with the letters listed in the strip, after a
// trail of the given number of cells along the way out (at most the whole way).
void BM_SolveMoveRepaint(benchmark::State& bench) {
    pelorin::RandomSource random;
    TPelorinForm form(random);
    ShowLargeMaze(form, 1);
    const pelorin::PelorinState& s = form.State();
    const pelorin::GeneratedMaze maze = pelorin::Generate(s.Settings, s.Display, s.MazeNumber);
    std::vector<pelorin::Direction> way;  // the steps of the way out, from the start on
    for (auto it = maze.Solution.rbegin(); it + 1 != maze.Solution.rend(); ++it)
        for (pelorin::Direction d : {pelorin::East, pelorin::West, pelorin::South, pelorin::North})
            if (it->X + pelorin::kDirectionDx[d] == (it + 1)->X && it->Y + pelorin::kDirectionDy[d] == (it + 1)->Y)
                way.push_back(d);
    form.OptSolveMazeExecute();
    const std::size_t along = std::min<std::size_t>(std::size_t(bench.range(0)), way.size() - 1);
    for (std::size_t i = 0; i < along; ++i) form.FormKeyDown(KeyOf(way[i]), Qt::NoModifier);
    QApplication::processEvents();  // the strip's layout settles

    // One step further along the way and back, so every move moves.
    const Qt::Key ahead = KeyOf(way[along]);
    const Qt::Key back = KeyOf(pelorin::Direction(way[along] ^ 1));  // East<->West, South<->North
    bool out = false;
    for (auto _ : bench) {
        form.FormKeyDown(out ? back : ahead, Qt::NoModifier);
        out = !out;
    }
    bench.counters["trail"] = double(form.Solve().Walk().Trail().size());
    bench.counters["moves_per_s"] = benchmark::Counter(double(bench.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveMoveRepaint)->ArgName("trail")->Arg(0)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
