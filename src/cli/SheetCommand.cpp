#include "SheetCommand.h"

#include <cstdio>

#include "MazeChain.h"
#include "SheetOutput.h"
#include "SheetSettings.h"
#include "TerminalProgress.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

// The option a chain error is about.
const char* OptionOf(ChainError::Cause cause) {
    switch (cause) {
        case ChainError::Cause::MinimumLength: return MinSolutionLength.option;
        case ChainError::Cause::MaximumLength: return MaxSolutionLength.option;
        case ChainError::Cause::LengthRange: return "min-solution-length/--max-solution-length";
        case ChainError::Cause::MessageTooLong: return sheet_option::Messages;
    }
    return sheet_option::Messages;
}

}  // namespace

int RunSheet(const PelorinState& state, const CliRequest& request) {
    Worksheet sheet = request.sheet;
    sheet.Settings = state.Settings;
    sheet.Display = state.Display;
    sheet.FirstMaze = state.MazeNumber;

    SheetWriteResult result;
    try {
        TerminalProgress bar(stderr, !request.quiet && TerminalProgress::StderrIsTerminal());
        result = WriteSheetPdf(sheet, request.file, QStringLiteral("pelorin-cli"),
                               [&bar](std::int32_t done, std::int32_t total) {
                                   bar.Update(done, total);
                                   return true;
                               });
    } catch (const ChainError& e) {
        std::string hint;
        if (e.cause() == ChainError::Cause::MessageTooLong && !sheet.Grow) hint = "; --grow enlarges such mazes";
        throw UsageError(std::string("--") + OptionOf(e.cause()) + ": " + e.what() + hint);
    }
    if (result.status != SheetWriteResult::Status::Written) {
        std::fprintf(stderr, "pelorin-cli: FILE: cannot write '%s': %s\n", request.file.toUtf8().constData(),
                     result.error.toUtf8().constData());
        return 1;
    }
    return 0;
}

}  // namespace pelorin::cli
