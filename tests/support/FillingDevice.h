#pragma once
#include <algorithm>

#include <QByteArray>
#include <QIODevice>

namespace pelorin::test {

// A device that takes `room` bytes and then fails, as a full disk does.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 room) : room_(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 len) override {
        const qint64 n = std::min(len, room_ - qint64(taken.size()));
        if (n < len) setErrorString(QStringLiteral("device full"));
        if (n <= 0) return -1;
        taken.append(data, n);
        return n;
    }

private:
    qint64 room_;
};

}  // namespace pelorin::test
