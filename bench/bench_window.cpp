// The paint event of the main window while a maze is dragged: every mouse move that
// changes the offsets repaints at once and regenerates the whole maze, so one move costs
// one full paint pass on the window's surface. 60 Hz leaves 16.7 ms per move.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "MazeView.h"
#include "PelorinForm.h"

namespace {

void BM_DragRepaint(benchmark::State& bench) {
    pelorin::RandomSource random;
    TPelorinForm form(random);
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
    for (int z = 1; z < bench.range(0); ++z) form.ZoomInExecute();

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

}  // namespace
