// pelorin-cli: the paint pass of Pelorin without a window (see --help).
#include <csignal>
#include <cstdio>
#include <new>

#include <QGuiApplication>

#include "ArgumentText.h"
#include "CommandLine.h"
#include "DumpCommand.h"
#include "Failure.h"
#include "InfoCommand.h"
#include "MazeSetup.h"
#include "OutputFile.h"
#include "PelorinVersion.h"
#include "RenderCommand.h"
#include "SheetCommand.h"
#include "UsageError.h"

using namespace pelorin;
using namespace pelorin::cli;

namespace {

// The tool's answer to anything that goes wrong is its own one line on stderr; Qt's
// notices (libpng's complaint about a failed write, a missing runtime directory of the
// desktop session) would only add lines to it. Only a fatal message, after which Qt ends
// the program, is shown.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) return;
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
}

int Run(int argc, char** argv) {
    // Fonts need a GUI application, but never a display: the same pictures everywhere,
    // whatever the environment names. Qt gets none of the arguments (they are all the
    // tool's, checked exactly as given), so none of its own options can change that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char programName[] = "pelorin-cli";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : programName, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QGuiApplication::setApplicationName(QStringLiteral("pelorin-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));

    const CliRequest request = ParseCommandLine(DecodeArguments(argc, argv));
    if (request.command == CliRequest::Command::Help || request.command == CliRequest::Command::Version) {
        WriteToStandardOutput(request.answer.toUtf8());
        return 0;
    }
    PelorinState state;
    SetUpState(state, request);
    switch (request.command) {
        case CliRequest::Command::Render: return RunRender(state, request.file, request.format);
        case CliRequest::Command::Dump: return RunDump(state, request.ops, request.grid, request.statistics);
        case CliRequest::Command::Sheet: return RunSheet(state, request);
        default: return RunInfo(state, request.statistics);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file size limit then fails with EFBIG, which the tool reports as
    // any failed write, instead of ending it by a signal without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    HoldClosedStandardStreams();
    qInstallMessageHandler(KeepQtQuiet);
    try {
        return Run(argc, argv);
    } catch (const UsageError& e) {
        std::fprintf(stderr, "pelorin-cli: %s\n", e.what());
        return kUsageExitCode;
    } catch (const Failure& e) {
        std::fprintf(stderr, "pelorin-cli: %s\n", e.what());
        return kFailureExitCode;
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "pelorin-cli: not enough memory\n");
        return kFailureExitCode;
    }
}
