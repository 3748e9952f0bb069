#pragma once
#include <QIODevice>

namespace pelorin::cli {

// A write-only device that writes every byte to two devices, each of which keeps its own
// errors (two checked writers of OutputFile): a write is taken as the first device takes it.
class CopyingDevice : public QIODevice {
public:
    CopyingDevice(QIODevice& first, QIODevice& second);
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& first_;
    QIODevice& second_;
};

}  // namespace pelorin::cli
