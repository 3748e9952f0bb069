#include "CopyingDevice.h"

namespace pelorin::cli {

CopyingDevice::CopyingDevice(QIODevice& first, QIODevice& second) : first_(first), second_(second) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CopyingDevice::readData(char*, qint64) { return -1; }

qint64 CopyingDevice::writeData(const char* data, qint64 size) {
    second_.write(data, size);
    return first_.write(data, size);
}

}  // namespace pelorin::cli
