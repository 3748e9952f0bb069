#include "CheckedWriteDevice.h"

namespace pelorin {

namespace {

constexpr qint64 kBlockSize = 1 << 16;

}  // namespace

CheckedWriteDevice::CheckedWriteDevice(QFileDevice& file) : file_(file) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CheckedWriteDevice::Flush() {
    if (!error_.isEmpty()) return false;
    const bool written = WriteThrough(pending_.constData(), pending_.size());
    pending_.clear();
    return written;
}

qint64 CheckedWriteDevice::readData(char*, qint64) { return -1; }

qint64 CheckedWriteDevice::writeData(const char* data, qint64 size) {
    if (!error_.isEmpty()) return -1;
    if (pending_.size() + size < kBlockSize) {
        pending_.append(data, size);
        return size;
    }
    if (!Flush() || !WriteThrough(data, size)) return -1;
    return size;
}

bool CheckedWriteDevice::WriteThrough(const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = file_.write(data, size);
        if (written <= 0) {
            error_ = file_.errorString();
            if (error_.isEmpty()) error_ = QStringLiteral("the file took no more data");
            setErrorString(error_);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

}  // namespace pelorin
