// The command lines of the window program and the headless tool, run as processes: both
// report the version project() gives, the window program leaves Qt's own options to Qt and
// answers --help, --help-all and --version without a display, and anything it does not
// know ends it with status 2 and one line on stderr, before any window.
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
};

namespace {

const QString kWindow = QStringLiteral(PELORIN);
const QString kTool = QStringLiteral(PELORIN_CLI);

}  // namespace

void CommandLineTest::answers_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");      // a pattern for the whole of stdout
    QTest::addColumn<QString>("errPart");  // what the one line on stderr names; empty: no stderr
    QTest::addColumn<bool>("display");     // false: run where no display is named or reachable

    const QString version = QRegularExpression::escape(QStringLiteral(EXPECTED_VERSION));
    QTest::newRow("window --version") << kWindow << QStringList{"--version"} << 0
                                      << QStringLiteral("Pelorin %1\n").arg(version) << QString() << true;
    QTest::newRow("window -v") << kWindow << QStringList{"-v"} << 0 << QStringLiteral("Pelorin %1\n").arg(version)
                               << QString() << true;
    QTest::newRow("window --help") << kWindow << QStringList{"--help"} << 0
                                   << QStringLiteral("Usage: .*-v, --version.*") << QString() << true;
    // Qt takes its own options out of the arguments before the program reads them.
    QTest::newRow("window Qt options first")
        << kWindow << QStringList{"-platform", "offscreen", "-qwindowgeometry", "320x200+10+10", "--version"} << 0
        << QStringLiteral("Pelorin %1\n").arg(version) << QString() << true;
    // Off X11, Qt leaves its X11 options to the program, which lets them through.
    QTest::newRow("window X11 options off X11")
        << kWindow << QStringList{"-geometry", "320x200+10+10", "-title", "Maze", "-display", ":0", "--version"} << 0
        << QStringLiteral("Pelorin %1\n").arg(version) << QString() << true;
    QTest::newRow("window unknown option")
        << kWindow << QStringList{"--no-such-option"} << 2 << QString() << QStringLiteral("no-such-option") << true;
    QTest::newRow("window unknown short option")
        << kWindow << QStringList{"-z"} << 2 << QString() << QStringLiteral("'z'") << true;
    QTest::newRow("window argument") << kWindow << QStringList{"maze.txt"} << 2 << QString()
                                     << QStringLiteral("maze.txt") << true;
    // The window program answers --help and --version without a window, so without a display.
    QTest::newRow("window --version without a display")
        << kWindow << QStringList{"--version"} << 0 << QStringLiteral("Pelorin %1\n").arg(version) << QString()
        << false;
    QTest::newRow("window --help without a display")
        << kWindow << QStringList{"--help"} << 0 << QStringLiteral("Usage: .*-v, --version.*") << QString() << false;
    QTest::newRow("window --help-all without a display")
        << kWindow << QStringList{"--help-all"} << 0 << QStringLiteral("Usage: .*-v, --version.*--platform .*")
        << QString() << false;
    // A word taken as the value of one of Qt's options asks for nothing: no invisible window opens.
    QTest::newRow("window --version as a value without a display")
        << kWindow << QStringList{"-title", "--version"} << 2 << QString() << QStringLiteral("--version") << false;
    QTest::newRow("tool --version") << kTool << QStringList{"--version"} << 0
                                    << QStringLiteral("pelorin-cli %1\n").arg(version) << QString() << true;
}

void CommandLineTest::answers() {
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errPart);
    QFETCH(bool, display);

    QProcess process;
    if (!display) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        process.setProcessEnvironment(environment);
    }
    process.start(program, arguments);
    QVERIFY2(process.waitForFinished(60000), "the program did not end");
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), exitCode);
    const QRegularExpression whole(QRegularExpression::anchoredPattern(out),
                                   QRegularExpression::DotMatchesEverythingOption);
    QVERIFY2(whole.match(stdOut).hasMatch(), qPrintable(stdOut));
    if (errPart.isEmpty()) {
        QCOMPARE(stdErr, QString());
    } else {
        QCOMPARE(stdErr.count(QLatin1Char('\n')), 1);
        QVERIFY2(stdErr.endsWith(QLatin1Char('\n')) && stdErr.contains(errPart), qPrintable(stdErr));
    }
}

QTEST_MAIN(CommandLineTest)
#include "tst_command_line.moc"
