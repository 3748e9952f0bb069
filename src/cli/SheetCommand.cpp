#include "SheetCommand.h"

#include "MazeChain.h"
#include "OutputFile.h"
#include "SheetOutput.h"
#include "SheetSettings.h"
#include "TerminalProgress.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

// What a chain error is about, as the command line named it.
std::string OptionOf(ChainError::Cause cause, const CliRequest& request) {
    const std::string maximum = std::string("--") + MaxSolutionLength.option;
    switch (cause) {
        case ChainError::Cause::MinimumLength: return request.minimumFrom;
        case ChainError::Cause::MaximumLength: return maximum;
        case ChainError::Cause::LengthRange: return request.minimumFrom + "/" + maximum;
        case ChainError::Cause::MessageTooLong: break;
    }
    return std::string("--") + sheet_option::Messages;
}

}  // namespace

int RunSheet(const PelorinState& state, const CliRequest& request) {
    Worksheet sheet = request.sheet;
    sheet.Settings = state.Settings;
    sheet.Display = state.Display;
    sheet.FirstMaze = state.MazeNumber;

    OutputFile out(request.file, OutputFile::Content::Binary);
    SheetWriteResult result;
    try {
        TerminalProgress bar(stderr, !request.quiet && TerminalProgress::StderrIsTerminal());
        // A failed write stops the book at once: the rest could not be written either.
        result = WriteSheetPdf(sheet, out.Device(), QStringLiteral("pelorin-cli"),
                               [&](std::int32_t done, std::int32_t total) {
                                   bar.Update(done, total);
                                   return !out.Failed();
                               });
    } catch (const ChainError& e) {
        std::string hint;
        if (e.cause() == ChainError::Cause::MessageTooLong && !sheet.Grow) hint = "; --grow enlarges such mazes";
        throw UsageError(OptionOf(e.cause(), request) + ": " + e.what() + hint);
    }
    if (result.status == SheetWriteResult::Status::Failed) out.Fail(result.error);
    out.Commit();  // names the first failed write
    return 0;
}

}  // namespace pelorin::cli
