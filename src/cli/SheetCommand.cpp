#include "SheetCommand.h"

#include <cstdio>

#include <QTemporaryDir>

#include "CopyingDevice.h"
#include "Failure.h"
#include "MazeChain.h"
#include "OutputFile.h"
#include "SheetOutput.h"
#include "SheetPreflight.h"
#include "SheetSettings.h"
#include "TerminalProgress.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

// What a chain error is about, as the command line named it: every bound it set.
std::string OptionOf(ChainError::Cause cause, const CliRequest& request) {
    using Cause = ChainError::Cause;
    const Worksheet& sheet = request.sheet;
    const std::string maximum = std::string("--") + MaxSolutionLength.option;
    const std::string lengths = request.minimumFrom + "/" + maximum;
    const std::string difficulties = request.minDifficultyFrom + "/" + request.maxDifficultyFrom;
    switch (cause) {
        case Cause::MinimumLength: return request.minimumFrom;
        case Cause::MaximumLength: return maximum;
        case Cause::LengthRange: return lengths;
        case Cause::MinimumDifficulty: return request.minDifficultyFrom;
        case Cause::MaximumDifficulty: return request.maxDifficultyFrom;
        case Cause::DifficultyRange: return difficulties;
        case Cause::Bounds: {
            std::string named;
            const auto add = [&](bool set, const std::string& option) {
                if (!set) return;
                if (!named.empty()) named += '/';
                named += option;
            };
            add(sheet.MinSolutionLength != 0, request.minimumFrom);
            add(sheet.MaxSolutionLength != 0, maximum);
            add(sheet.HasMinDifficulty(), request.minDifficultyFrom);
            add(sheet.HasMaxDifficulty(), request.maxDifficultyFrom);
            return named;
        }
        case Cause::MessageTooLong: break;
    }
    return std::string("--") + sheet_option::Messages;
}

// Checks the book's copy: the line that says it passed, or the output given up with the
// line that says why not.
std::string Preflight(const Worksheet& sheet, const QString& copy, OutputFile& out, bool showProgress) {
    const PreflightRules rules = PreflightRulesFor(sheet);
    PreflightResult result;
    {
        TerminalProgress bar(stderr, showProgress, "checked");
        result = PreflightPdf(copy, rules, [&](std::int32_t done, std::int32_t total) {
            bar.Update(done, total);
            return true;
        });
    }
    const std::string line = PreflightLine(result, rules).toStdString();
    if (!result.passed) out.Reject(line);
    return line;
}

}  // namespace

int RunSheet(const PelorinState& state, const CliRequest& request) {
    Worksheet sheet = request.sheet;
    sheet.Settings = state.Settings;
    sheet.Display = state.Display;
    sheet.FirstMaze = state.MazeNumber;

    OutputFile out(request.file, OutputFile::Content::Binary);
    // The preflight reads the book back from a copy of its bytes, which a FIFO or standard
    // output could not give back; the copy goes with the folder.
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure("cannot keep a copy of the book for its preflight: " + scratch.errorString().toStdString());
    const QString copyPath = scratch.filePath(QStringLiteral("book.pdf"));
    OutputFile copy(copyPath, OutputFile::Content::Binary);
    CopyingDevice both(out.Device(), copy.Device());
    const bool showProgress = !request.quiet && TerminalProgress::StderrIsTerminal();
    SheetWriteResult result;
    try {
        TerminalProgress bar(stderr, showProgress);
        // An ordered book grades its mazes before its first page: the bar counts them first.
        if (sheet.Order != SheetOrder::Chain) bar.Count("graded", "maze", "mazes");
        bool counting = sheet.Order != SheetOrder::Chain;
        // A failed write stops the book at once: the rest could not be written either.
        result = WriteSheetPdf(
            sheet, both, QStringLiteral("pelorin-cli"),
            [&](std::int32_t done, std::int32_t total) {
                if (counting) bar.Count("", "page", "pages");
                counting = false;
                bar.Update(done, total);
                return !out.Failed() && !copy.Failed();
            },
            [&](std::int32_t found, std::int32_t count) {
                bar.Update(found, count);
                return true;
            });
    } catch (const ChainError& e) {
        std::string hint;
        if (e.cause() == ChainError::Cause::MessageTooLong && !sheet.Grow) hint = "; --grow enlarges such mazes";
        throw UsageError(OptionOf(e.cause(), request) + ": " + e.what() + hint);
    }
    if (result.status == SheetWriteResult::Status::Failed) out.Fail(result.error);
    if (out.Failed()) out.Commit();  // names the first failed write
    try {
        copy.Commit();
    } catch (const Failure& e) {
        out.Reject(std::string("cannot keep a copy of the book for its preflight: ") + e.what());
    }
    const std::string passed = Preflight(sheet, copyPath, out, showProgress);
    out.Commit();
    if (!request.quiet) std::fprintf(stderr, "pelorin-cli: %s\n", passed.c_str());
    return 0;
}

}  // namespace pelorin::cli
