#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <string_view>

#include "AppTitle.h"
#include "DesktopIdentity.h"
#include "PelorinForm.h"
#include "PelorinOptions.h"
#include "PelorinVersion.h"
#include "Translations.h"

namespace {

constexpr int kUsageExitCode = 2;

// Without a desktop session (no XDG_RUNTIME_DIR) Qt says so while it starts; that notice is
// no answer to the command line, which gets stdout and stderr to itself.
QtMessageHandler qtMessageHandler = nullptr;
void QuietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))) return;
    qtMessageHandler(type, context, message);
}

// Reads what QApplication left of the arguments: it has taken Qt's own (-platform, -style,
// and on X11 -geometry, -display, ...) already. Prints the help or the version and exits when
// asked to; returns false after printing one line on stderr for anything else.
bool ReadCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Generates rectangular mazes for solving on screen or on paper.\n"
                       "Qt's own options, such as -platform NAME or -geometry WxH+X+Y, are taken as well\n"
                       "(see --help-all)."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    // Qt takes these X11 options itself only when X11 is its platform; elsewhere they are
    // left over, mean nothing and are let through.
    for (const char* x11 : {"geometry", "title", "icon", "display"}) {
        QCommandLineOption ignored(QString::fromLatin1(x11), QString(), QStringLiteral("VALUE"));
        ignored.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(ignored);
    }
    if (!parser.parse(QApplication::arguments())) {
        std::fprintf(stderr, "pelorin: %s\n", qUtf8Printable(parser.errorText()));
        return false;
    }
    if (parser.isSet(QStringLiteral("help"))) parser.showHelp(0);
    // Parsed already without an error: process() only prints the help with Qt's options.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(QApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pelorin: unexpected argument '%s'\n", qUtf8Printable(parser.positionalArguments()[0]));
        return false;
    }
    return true;
}

// Whether an argument before any "--" asks for the help or the version. Those are answered
// without a window, so Qt then starts on its offscreen platform: no display is needed for
// them, and none is looked for.
bool AsksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--") break;
        const std::size_t dashes = argument.find_first_not_of('-');
        if (dashes == 0 || dashes > 2 || dashes == std::string_view::npos) continue;
        for (const std::string_view name : {"h", "?", "help", "help-all", "v", "version"})
            if (argument.substr(dashes) == name) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    qtMessageHandler = qInstallMessageHandler(QuietStart);
    const bool helpOrVersion = AsksForHelpOrVersion(argc, argv);
    if (helpOrVersion) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ApplicationTitle));
    QApplication::setApplicationVersion(QStringLiteral(PELORIN_VERSION));
    SetDesktopIdentity();
    if (!ReadCommandLine()) return kUsageExitCode;
    if (helpOrVersion) {
        // The word was the value of one of Qt's options (-title --version): no window
        // opens on the offscreen platform, where nobody could see it.
        std::fprintf(stderr, "pelorin: --help or --version was taken as an option's value; give it on its own\n");
        return kUsageExitCode;
    }
    qInstallMessageHandler(qtMessageHandler);
    InstallTranslations(QLocale::system());  // the command line's answers above stay English

    TPelorinForm form;  // created first: the main window, whose closing ends the program
    PelorinForm = &form;
    TPelorinOpts options;  // created hidden and reused by every opening
    PelorinOpts = &options;

    form.showMaximized();
    return app.exec();
}
