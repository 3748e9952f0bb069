// pelorin-cli: the paint pass of Pelorin without a window (see --help).
#include <cstdio>

#include <QGuiApplication>

#include "CommandLine.h"
#include "DumpCommand.h"
#include "InfoCommand.h"
#include "MazeSetup.h"
#include "PelorinVersion.h"
#include "RenderCommand.h"
#include "SheetCommand.h"
#include "UsageError.h"

using namespace pelorin;
using namespace pelorin::cli;

namespace {

// Bad input gets one line on stderr; Qt's notice about a missing runtime directory of the
// desktop session is no business of a tool that never opens a window.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    const QByteArray text = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", text.constData());
}

}  // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application, but never a display: the same pictures everywhere.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietMessages);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("pelorin-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    try {
        const CliRequest request = ParseCommandLine(QGuiApplication::arguments());
        PelorinState state;
        SetUpState(state, request);
        switch (request.command) {
            case CliRequest::Command::Render: return RunRender(state, request.file);
            case CliRequest::Command::Info: return RunInfo(state);
            case CliRequest::Command::Dump: return RunDump(state, request.ops);
            case CliRequest::Command::Sheet: return RunSheet(state, request);
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "pelorin-cli: %s\n", e.what());
        return kUsageExitCode;
    }
    return 0;
}
