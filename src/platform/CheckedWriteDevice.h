#pragma once
#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

namespace pelorin {

// A write-only device in front of an unbuffered file that keeps the first write error. A
// file that takes only part of a block is offered the rest until it takes all or fails,
// so that a full disk or a size limit is reported by its own name, not lost in a short
// count a writer ignores. After a failure every write fails. Small writes are gathered
// into blocks, so that writers of many small pieces cost few system calls. Every file a
// picture or the tool writes goes through one.
class CheckedWriteDevice : public QIODevice {
public:
    explicit CheckedWriteDevice(QFileDevice& file);

    // Writes out what was gathered; false once anything failed.
    bool Flush();
    // The cause of the first failure, from the system (errorString() says it too); empty
    // while nothing failed.
    const QString& Error() const { return error_; }

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool WriteThrough(const char* data, qint64 size);

    QFileDevice& file_;
    QByteArray pending_;
    QString error_;
};

}  // namespace pelorin
