#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Failure.h"
#include "PrintableText.h"
#include "UsageError.h"

namespace pelorin::cli {

namespace {

std::string SystemError(int error) { return std::strerror(error); }

// What the refused kinds of file are called.
const char* KindName(mode_t mode) {
    switch (mode & S_IFMT) {
        case S_IFDIR: return "a directory";
        case S_IFBLK: return "a block device";
        case S_IFSOCK: return "a socket";
        default: return "not a file that can be written";
    }
}

bool IsWrittenDirectly(mode_t mode) { return S_ISFIFO(mode) || S_ISCHR(mode); }

}  // namespace

OutputFile::OutputFile(const QString& path, Content content) {
    if (path == kStandardOutputPath) {
        target_ = "to standard output";
        if (content == Content::Binary && ::isatty(STDOUT_FILENO) == 1)
            throw UsageError("FILE: standard output (-) is a terminal, which binary output would garble; "
                             "redirect it to a file or a program");
        direct_ = std::make_unique<QFile>();
        if (!direct_->open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw UsageError("cannot write to standard output: " + direct_->errorString().toStdString());
    } else {
        target_ = Quoted(path);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat st {};
        const bool exists = ::stat(encoded.constData(), &st) == 0;
        if (!exists && errno != ENOENT) throw UsageError("FILE: cannot write " + target_ + ": " + SystemError(errno));
        if (exists && IsWrittenDirectly(st.st_mode))
            OpenDirectly(encoded);
        else if (exists && !S_ISREG(st.st_mode))
            throw UsageError("FILE: " + target_ + " is " + KindName(st.st_mode) +
                             "; only a regular file, a FIFO, a character device or - can be written");
        else
            OpenReplacement(path);
    }
    QFileDevice& file = replacement_ ? static_cast<QFileDevice&>(*replacement_) : *direct_;
    device_ = std::make_unique<CheckedWriteDevice>(file);
}

OutputFile::~OutputFile() = default;  // an uncommitted QSaveFile removes its temporary

void OutputFile::OpenDirectly(const QByteArray& encodedPath) {
    // Neither created nor truncated: only what is there now is written to.
    const int fd = ::open(encodedPath.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) throw UsageError("FILE: cannot write " + target_ + ": " + SystemError(errno));
    struct stat opened {};
    direct_ = std::make_unique<QFile>();
    if (::fstat(fd, &opened) != 0 || !IsWrittenDirectly(opened.st_mode) ||
        !direct_->open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw UsageError("FILE: cannot write " + target_ + ": it changed while it was opened");
    }
}

void OutputFile::OpenReplacement(const QString& path) {
    replacement_ = std::make_unique<QSaveFile>(path);
    if (!replacement_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw UsageError("FILE: cannot write " + target_ + ": " + replacement_->errorString().toStdString());
}

void OutputFile::Commit() {
    if (!device_->Flush()) Fail(device_->Error());
    if (replacement_) {
        if (!replacement_->commit()) Fail(replacement_->errorString());
    } else {
        direct_->close();
        if (direct_->error() != QFileDevice::NoError) Fail(direct_->errorString());
    }
}

void OutputFile::Fail(const QString& cause) {
    if (replacement_) replacement_->cancelWriting();
    throw Failure("cannot write " + target_ + ": " + cause.toStdString());
}

void OutputFile::Reject(const std::string& message) {
    if (!replacement_) throw Failure(message);
    replacement_->cancelWriting();
    throw Failure(message + "; " + target_ + " is left as it was");
}

void WriteToStandardOutput(const QByteArray& bytes) {
    OutputFile out(kStandardOutputPath);
    out.Device().write(bytes);
    out.Commit();
}

void HoldClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
}

}  // namespace pelorin::cli
