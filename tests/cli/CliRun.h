#pragma once
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>

namespace pelorin::test {

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // "key: value" lines of info.
    QMap<QString, QString> Fields() const {
        QMap<QString, QString> fields;
        for (const QByteArray& line : out.split('\n')) {
            const int colon = line.indexOf(": ");
            if (colon > 0) fields[QString::fromUtf8(line.left(colon))] = QString::fromUtf8(line.mid(colon + 2));
        }
        return fields;
    }
    QJsonObject Json() const { return QJsonDocument::fromJson(out).object(); }
};

inline CliResult RunProgram(const QString& program, const QStringList& args,
                            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, args);
    process.waitForFinished(120000);
    CliResult r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

inline CliResult RunCli(const QStringList& args) { return RunProgram(QStringLiteral(PELORIN_CLI), args); }

// Runs a /bin/sh script in which "$0" is the tool and "$@" the arguments, such as
// `ulimit -f 20; exec "$0" "$@"`: for limits, redirections and arguments of raw bytes.
inline CliResult RunCliInShell(const QString& script, const QStringList& args = {}) {
    return RunProgram(QStringLiteral("/bin/sh"),
                      QStringList{QStringLiteral("-c"), script, QStringLiteral(PELORIN_CLI)} + args);
}

// A shell word that expands to exactly these bytes, valid UTF-8 or not (no trailing
// newline: the command substitution would drop it).
inline QString ShellBytes(const QByteArray& bytes) {
    QString octal;
    for (const char c : bytes)
        octal += QStringLiteral("\\%1").arg(unsigned(static_cast<unsigned char>(c)), 3, 8, QLatin1Char('0'));
    return QStringLiteral("\"$(printf '%1')\"").arg(octal);
}

}  // namespace pelorin::test
