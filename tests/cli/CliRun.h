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

inline CliResult RunProgram(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    process.waitForFinished(120000);
    CliResult r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

inline CliResult RunCli(const QStringList& args) { return RunProgram(QStringLiteral(PELORIN_CLI), args); }

}  // namespace pelorin::test
