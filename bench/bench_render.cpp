// The files pelorin-cli render writes, through the tool's own code, beside the way it wrote
// them before, with each file's size as the counter `bytes`:
// - BM_Svg: a 100x100 maze with letters, a highlighted message and the solution line, as
//   SvgCanvas writes it (way 0, the tool) and as QtCanvas painted it on QSvgGenerator
//   (way 1, before);
// - BM_LargestPng: the largest PNG the tool allows, 16384 x 8192 pixels, exactly
//   kMaxPngPixels (100x100 cells of 40x20 units, borders 48 and 24, zoom 4, with every
//   layer). Way 0 is the tool's RunRender (drawn and written a band at a time with
//   PngWriter); way 1 is how it was before (painted whole, saved by QImage::save at Qt's
//   default setting, zlib level 6); way 2 paints whole and writes with PngWriter, to
//   separate what the writer saves from what the bands save; way 3 is QImage::save at
//   quality 89, Qt's fastest compressing setting (zlib level 1), to show that the level
//   alone does not make it fast.
// The machine may be shared: CPU time is the figure to compare.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include "CommandLine.h"
#include "MazeSetup.h"
#include "PictureWriter.h"
#include "PngWriter.h"
#include "QtCanvas.h"
#include "RenderCommand.h"
#include "SvgCanvas.h"

using namespace pelorin;
using namespace pelorin::cli;

namespace {

const QStringList kLayers{"--letters", "--message", "HELLO", "--show-message", "--highlight", "--solution"};

// The state the tool sets up for `render` with these options.
void SetUp(PelorinState& state, const QStringList& options) {
    SetUpState(state, ParseCommandLine(QStringList{"pelorin-cli", "render"} + options + QStringList{"out.png"}));
}

void BM_Svg(benchmark::State& bm) {
    PelorinState st;
    SetUp(st, QStringList{"--maze", "1", "--columns", "100", "--rows", "100"} + kLayers);
    const int w = st.Settings.PictureWidthUnits(), h = st.Settings.PictureHeightUnits();
    qint64 bytes = 0;
    for (auto _ : bm) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        if (bm.range(0) == 0) {
            SvgCanvas canvas(w, h);
            st.DrawMaze(canvas, 1);
            canvas.SetTitle(st.Caption);
            canvas.WriteTo(out);
        } else {
            QSvgGenerator svg;
            svg.setOutputDevice(&out);
            svg.setSize(QSize(w, h));
            svg.setViewBox(QRect(0, 0, w, h));
            QPainter painter(&svg);
            painter.fillRect(QRect(0, 0, w, h), Qt::white);
            QtCanvas canvas(painter);
            st.DrawMaze(canvas, 1);
        }
        bytes = out.size();
    }
    bm.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_Svg)->ArgName("way")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const QStringList kLargest{"--maze", "1", "--columns", "100", "--rows", "100", "--cell-width", "40", "--cell-height",
                           "20", "--left-border", "48", "--top-border", "24", "--zoom", "4"};

void BM_LargestPng(benchmark::State& bm) {
    PelorinState st;
    SetUp(st, kLargest + kLayers);
    const int w = st.View.Zoom * st.Settings.PictureWidthUnits(), h = st.View.Zoom * st.Settings.PictureHeightUnits();
    if (std::int64_t(w) * h != kMaxPngPixels) bm.SkipWithError("not the largest picture");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("largest.png"));
    for (auto _ : bm) {
        if (bm.range(0) == 0) {
            RunRender(st, file, PictureFormat::Png);
            continue;
        }
        QImage image(w, h, QImage::Format_RGB32);
        {
            QPainter painter(&image);
            painter.fillRect(QRect(0, 0, w, h), Qt::white);
            QtCanvas canvas(painter);
            st.DrawMaze(canvas, st.View.Zoom);
        }
        QSaveFile out(file);
        out.open(QIODevice::WriteOnly);
        if (bm.range(0) == 1)
            image.save(&out, "PNG");
        else if (bm.range(0) == 2)
            WritePng(image, out);
        else
            image.save(&out, "PNG", 89);
        out.commit();
    }
    bm.counters["bytes"] = double(QFileInfo(file).size());
    bm.counters["pixels"] = double(std::int64_t(w) * h);
}
BENCHMARK(BM_LargestPng)->ArgName("way")->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
