// A book of worksheets written to a PDF file as `pelorin-cli sheet` writes it: 400 mazes
// of 30 x 30 with letters, 4 to a page, with answers (200 pages), from maze 1. Counters:
// the time per page and the file's size.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "SheetOutput.h"
#include "SheetPlan.h"

using namespace pelorin;

namespace {

void BM_SheetBook(benchmark::State& state) {
    Worksheet sheet;
    sheet.FirstMaze = 1;
    sheet.Settings.W = sheet.Settings.H = 30;
    sheet.Display.ShowLetters = true;
    sheet.Count = 400;
    sheet.PerPage = 4;
    sheet.Answers = true;
    sheet.Title = "Mazes";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.pdf"));
    for (auto _ : state) {
        const SheetWriteResult result = WriteSheetPdf(sheet, file, QStringLiteral("bench_sheet"), nullptr);
        if (result.status != SheetWriteResult::Status::Written) state.SkipWithError("the book was not written");
    }
    const std::int32_t pages = PlanSheet(sheet).pageCount;
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
}
BENCHMARK(BM_SheetBook)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
