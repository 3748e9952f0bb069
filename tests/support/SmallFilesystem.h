#pragma once
// A filesystem of a few kilobytes of its own, for writes that must meet a full disk
// (ENOSPC) for real: a tmpfs mounted on a temporary folder while the object lives. Only
// root can mount; elsewhere Path() is empty and the test reports itself skipped.
#include <sys/mount.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace pelorin::test {

class SmallFilesystem {
public:
    explicit SmallFilesystem(int kilobytes) {
        if (::geteuid() != 0 || !dir_.isValid()) return;
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0700";
        mounted_ = ::mount("pelorin-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~SmallFilesystem() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem&) = delete;
    SmallFilesystem& operator=(const SmallFilesystem&) = delete;

    // The mounted folder; empty when it could not be mounted.
    QString Path() const { return mounted_ ? dir_.path() : QString(); }
    QString FilePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

}  // namespace pelorin::test
