// A book of worksheets written to a PDF file as `pelorin-cli sheet` writes it: 400 mazes
// of 30 x 30 with letters, 4 to a page, with answers as many a page as stay clear, from
// maze 1; and the preflight the tool runs on that PDF, on a plain book and on one ready for
// print (6 x 9 in with a bleed, a gutter from the page count and page numbers). Counters:
// the time per page and the file's size.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "SheetOutput.h"
#include "SheetPlan.h"
#include "SheetPreflight.h"

using namespace pelorin;

namespace {

Worksheet BenchBook(bool forPrint) {
    Worksheet sheet;
    sheet.FirstMaze = 1;
    sheet.Settings.W = sheet.Settings.H = 30;
    sheet.Display.ShowLetters = true;
    sheet.Count = 400;
    sheet.PerPage = 4;
    sheet.Answers = true;
    sheet.Title = "Mazes";
    if (forPrint) {
        sheet.Paper = "6x9";
        sheet.MarginMm = 10;
        sheet.Bleed = true;
        sheet.GutterAuto = true;
        sheet.PageNumbers = true;
    }
    return sheet;
}

void PerPage(benchmark::State& state, const Worksheet& sheet, const QString& file) {
    const std::int32_t pages = PlanSheet(sheet).pageCount;
    state.counters["pages"] = pages;
    state.counters["per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file_MB"] = double(QFileInfo(file).size()) / 1e6;
}

void BM_SheetBook(benchmark::State& state) {
    const Worksheet sheet = BenchBook(false);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.pdf"));
    for (auto _ : state) {
        const SheetWriteResult result = WriteSheetPdf(sheet, file, QStringLiteral("bench_sheet"), nullptr);
        if (result.status != SheetWriteResult::Status::Written) state.SkipWithError("the book was not written");
    }
    PerPage(state, sheet, file);
}
BENCHMARK(BM_SheetBook)->Unit(benchmark::kMillisecond)->Iterations(3);

// The preflight alone, of a book written once: argument 1 for the book ready for print.
void BM_SheetPreflight(benchmark::State& state) {
    const Worksheet sheet = BenchBook(state.range(0) != 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("book.pdf"));
    if (WriteSheetPdf(sheet, file, QStringLiteral("bench_sheet"), nullptr).status != SheetWriteResult::Status::Written) {
        state.SkipWithError("the book was not written");
        return;
    }
    const PreflightRules rules = PreflightRulesFor(sheet);
    for (auto _ : state)
        if (!PreflightPdf(file, rules).passed) state.SkipWithError("the preflight failed");
    PerPage(state, sheet, file);
}
BENCHMARK(BM_SheetPreflight)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
