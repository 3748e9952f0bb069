// Where render and sheet write, through the one output module: a regular file is replaced
// whole (behind a symlink too, which stays a symlink), a FIFO and a character device are
// written directly, "-" is standard output; anything else, and a destination that cannot be
// opened, is refused with status 2. A write that fails on a device or on standard output ends
// with status 1 and one line naming the cause, for every command. Device nodes are the
// test's own, made in its folder (root only: skipped otherwise).
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CliRun.h"
#include "PictureDecode.h"
#include "TestNames.h"

using namespace pelorin::test;

namespace {

enum class Kind {
    NewFile,
    RegularFile,
    LinkToFile,
    Fifo,
    NullDeviceNode,
    LinkToNullDeviceNode,
    LinkToFullDeviceNode,
    StandardOutput
};

struct Destination {
    const char* what;
    Kind kind;
    int exitCode;
    const char* named;  // what the one line on stderr names; null when there is none
};
void PrintTo(const Destination& d, std::ostream* os) { *os << d.what; }

// What writes: render in a format, or sheet (a one-page book, without the line of its
// preflight, which reads the book back from its copy whatever the destination).
struct Writer {
    const char* name;
    QStringList command;    // before the FILE
    QStringList toOutput;   // before "-"
    const char* suffix;
    const char* decodedAs;  // the format the output decodes as
    QSize size;             // the picture's size, or the page's in points
};
void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

const QSize kDefaultPicture(2 * 23 + 24 * 36, 2 * 23 + 18 * 36);
const QByteArray kOld("OLD\n");

const Writer kWriters[] = {
    {"png", {"render", "--maze", "1"}, {"--format", "png"}, "png", "png", kDefaultPicture},
    {"svg", {"render", "--maze", "1"}, {"--format", "svg"}, "svg", "svg", kDefaultPicture},
    {"pdf", {"render", "--maze", "1"}, {"--format", "pdf"}, "pdf", "pdf", kDefaultPicture},
    {"sheet", {"sheet", "--maze", "1", "--quiet"}, {}, "pdf", "pdf", QSize(595, 842)},
};

std::string TestName(const char* what, const char* writer) {
    return std::string(writer) + "_" + TestNameOf(what);
}

mode_t TypeOf(const QString& path, bool followLinks) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) return 0;
    return st.st_mode & S_IFMT;
}

// A device node of the test's own in its folder: never one of the system's, so that a
// tool that wrongly replaced it would replace only the test's node. Empty without root.
QString DeviceNode(const QTemporaryDir& dir, const char* name, mode_t type, unsigned major, unsigned minor) {
    const QString node = dir.filePath(QString::fromLatin1(name));
    if (::geteuid() != 0 || ::mknod(QFile::encodeName(node).constData(), type | 0666, makedev(major, minor)) != 0)
        return {};
    return node;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A Unix socket bound at `path`, closed when it goes (the file stays); -1 on failure.
struct BoundSocket {
    int fd = -1;
    explicit BoundSocket(const QString& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (std::size_t(name.size()) >= sizeof address.sun_path) return;
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~BoundSocket() {
        if (fd >= 0) ::close(fd);
    }
};

QStringList Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

class CliDestination : public ::testing::TestWithParam<std::tuple<Destination, Writer>> {};

TEST_P(CliDestination, IsWrittenAsItsKindAsks) {
    const auto& [dest, writer] = GetParam();
    QTemporaryDir dir;
    const QString suffix = QString::fromLatin1(writer.suffix);
    const QString name = dir.filePath(QStringLiteral("out.") + suffix);
    const QString target = dir.filePath(QStringLiteral("target.") + suffix);
    const QString copy = dir.filePath(QStringLiteral("read-from-fifo"));
    QStringList entries{QFileInfo(name).fileName()};
    CliResult r;
    switch (dest.kind) {
        case Kind::NewFile: r = RunCli(writer.command + QStringList{name}); break;
        case Kind::RegularFile:
            WriteFile(name, kOld);
            r = RunCli(writer.command + QStringList{name});
            break;
        case Kind::LinkToFile:
            WriteFile(target, kOld);
            ASSERT_TRUE(QFile::link(QFileInfo(target).fileName(), name));
            entries.append(QFileInfo(target).fileName());
            r = RunCli(writer.command + QStringList{name});
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
            entries.append(QFileInfo(copy).fileName());
            r = RunCliInShell(QStringLiteral("f=$1 c=$2; shift 2; timeout 60 cat \"$f\" > \"$c\" & \"$0\" \"$@\"; "
                                             "s=$?; wait; exit $s"),
                              QStringList{name, copy} + writer.command + QStringList{name});
            break;
        case Kind::NullDeviceNode:
        case Kind::LinkToNullDeviceNode:
        case Kind::LinkToFullDeviceNode: {
            const bool full = dest.kind == Kind::LinkToFullDeviceNode;
            const bool linked = dest.kind != Kind::NullDeviceNode;
            const QString node =
                linked ? DeviceNode(dir, full ? "full-device" : "null-device", S_IFCHR, 1, full ? 7 : 3)
                       : DeviceNode(dir, "out.tmp", S_IFCHR, 1, 3);
            if (node.isEmpty()) GTEST_SKIP() << "making a device node needs root";
            if (linked) {
                entries.append(QFileInfo(node).fileName());
                ASSERT_TRUE(QFile::link(node, name));
            } else {
                ASSERT_TRUE(QFile::rename(node, name));
            }
            r = RunCli(writer.command + QStringList{name});
            break;
        }
        case Kind::StandardOutput:
            entries.clear();
            r = RunCli(writer.command + writer.toOutput + QStringList{"-"});
            break;
    }
    EXPECT_EQ(r.exitCode, dest.exitCode) << r.err.constData();
    if (dest.named) {
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
        EXPECT_TRUE(r.err.contains(dest.named)) << r.err.constData();
    } else {
        EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    }
    if (dest.kind != Kind::StandardOutput) {
        EXPECT_TRUE(r.out.isEmpty());
    }
    entries.sort();
    EXPECT_EQ(Entries(dir.path()), entries);

    const QString decodedAs = QString::fromLatin1(writer.decodedAs);
    switch (dest.kind) {
        case Kind::NewFile:
        case Kind::RegularFile:
            EXPECT_EQ(TypeOf(name, false), S_IFREG);
            EXPECT_TRUE(DecodesWithSize(decodedAs, ReadFile(name), writer.size));
            break;
        case Kind::LinkToFile:
            EXPECT_EQ(TypeOf(name, false), S_IFLNK);
            EXPECT_TRUE(DecodesWithSize(decodedAs, ReadFile(target), writer.size));
            break;
        case Kind::Fifo:
            EXPECT_EQ(TypeOf(name, false), S_IFIFO);
            EXPECT_TRUE(DecodesWithSize(decodedAs, ReadFile(copy), writer.size));
            break;
        case Kind::NullDeviceNode: EXPECT_EQ(TypeOf(name, false), S_IFCHR); break;
        case Kind::LinkToNullDeviceNode:
        case Kind::LinkToFullDeviceNode:
            EXPECT_EQ(TypeOf(name, false), S_IFLNK);
            EXPECT_EQ(TypeOf(name, true), S_IFCHR);
            break;
        case Kind::StandardOutput: EXPECT_TRUE(DecodesWithSize(decodedAs, r.out, writer.size)); break;
    }
}

const Destination kDestinations[] = {
    {"new file", Kind::NewFile, 0, nullptr},
    {"regular file", Kind::RegularFile, 0, nullptr},
    {"symlink to a regular file", Kind::LinkToFile, 0, nullptr},
    {"fifo", Kind::Fifo, 0, nullptr},
    {"null device node", Kind::NullDeviceNode, 0, nullptr},
    {"symlink to a null device node", Kind::LinkToNullDeviceNode, 0, nullptr},
    {"symlink to a full device node", Kind::LinkToFullDeviceNode, 1, "No space left on device"},
    {"standard output", Kind::StandardOutput, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(KindsAndWriters, CliDestination,
                         ::testing::Combine(::testing::ValuesIn(kDestinations), ::testing::ValuesIn(kWriters)),
                         [](const auto& info) {
                             return TestName(std::get<0>(info.param).what, std::get<1>(info.param).name);
                         });

// Destinations refused before anything is written: status 2, one line naming why, and the
// folder as it was.
enum class Refused { Directory, Socket, BlockDeviceNode, SymlinkLoop, MissingFolder, NameTooLong, PermissionDenied };

struct Refusal {
    const char* what;
    Refused kind;
    const char* named;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

class CliRefusedDestination : public ::testing::TestWithParam<std::tuple<Refusal, Writer>> {};

TEST_P(CliRefusedDestination, ExitsWithTwoAndWritesNothing) {
    const auto& [refusal, writer] = GetParam();
    QTemporaryDir dir;
    const QString suffix = QStringLiteral(".") + QString::fromLatin1(writer.suffix);
    QString name = dir.filePath(QStringLiteral("out") + suffix);
    QStringList prefix;  // runs the tool as another user
    std::optional<BoundSocket> socket;
    switch (refusal.kind) {
        case Refused::Directory: ASSERT_TRUE(QDir().mkdir(name)); break;
        case Refused::Socket:
            socket.emplace(name);
            ASSERT_GE(socket->fd, 0);
            break;
        case Refused::BlockDeviceNode:
            // A block device number reserved for local use, which names no device here.
            if (DeviceNode(dir, "out.tmp", S_IFBLK, 240, 0).isEmpty()) GTEST_SKIP() << "making a device node needs root";
            ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("out.tmp")), name));
            break;
        case Refused::SymlinkLoop:
            ASSERT_TRUE(QFile::link(QStringLiteral("b") + suffix, name));
            ASSERT_TRUE(QFile::link(QStringLiteral("out") + suffix, dir.filePath(QStringLiteral("b") + suffix)));
            break;
        case Refused::MissingFolder: name = dir.filePath(QStringLiteral("none/out") + suffix); break;
        case Refused::NameTooLong: name = dir.filePath(QString(300, QLatin1Char('n')) + suffix); break;
        case Refused::PermissionDenied:
            ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("locked"))));
            ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                              QFileDevice::ExeOther));
            ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
                                              QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
            name = dir.filePath(QStringLiteral("locked/out") + suffix);
            // Root may write anywhere: the tool runs as nobody then.
            if (::geteuid() == 0) prefix = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"};
            break;
    }
    const QStringList before = Entries(dir.path());
    const QStringList args = writer.command + QStringList{name};
    const CliResult r =
        prefix.isEmpty() ? RunCli(args) : RunProgram(prefix[0], prefix.mid(1) + QStringList{PELORIN_CLI} + args);
    EXPECT_EQ(r.exitCode, 2) << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains(refusal.named)) << r.err.constData();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(Entries(dir.path()), before);
    if (refusal.kind == Refused::Directory) {
        EXPECT_TRUE(QDir(name).isEmpty());
    }
    if (refusal.kind == Refused::PermissionDenied) {
        EXPECT_TRUE(Entries(dir.filePath(QStringLiteral("locked"))).isEmpty());
    }
    if (refusal.kind == Refused::BlockDeviceNode) {
        EXPECT_EQ(TypeOf(name, false), S_IFBLK);
    }
    if (refusal.kind == Refused::SymlinkLoop) {
        EXPECT_EQ(TypeOf(name, false), S_IFLNK);
    }
}

const Refusal kRefusals[] = {
    {"directory", Refused::Directory, "a directory"},
    {"socket", Refused::Socket, "a socket"},
    {"block device node", Refused::BlockDeviceNode, "a block device"},
    {"symlink loop", Refused::SymlinkLoop, "Too many levels of symbolic links"},
    {"missing folder", Refused::MissingFolder, "No such file or directory"},
    {"name too long", Refused::NameTooLong, "File name too long"},
    {"permission denied", Refused::PermissionDenied, "Permission denied"},
};

INSTANTIATE_TEST_SUITE_P(Kinds, CliRefusedDestination,
                         ::testing::Combine(::testing::ValuesIn(kRefusals),
                                            ::testing::Values(kWriters[0], kWriters[3])),
                         [](const auto& info) {
                             return TestName(std::get<0>(info.param).what, std::get<1>(info.param).name);
                         });

// Standard output that cannot take the output: full, or closed.
struct Sink {
    const char* what;
    const char* redirection;
    const char* cause;
};
void PrintTo(const Sink& s, std::ostream* os) { *os << s.what; }

class CliStandardOutputFailure : public ::testing::TestWithParam<std::tuple<Sink, QStringList>> {};

TEST_P(CliStandardOutputFailure, EndsWithStatusOneAndOneLine) {
    const auto& [sink, args] = GetParam();
    const CliResult r =
        RunCliInShell(QStringLiteral("exec \"$0\" \"$@\" ") + QString::fromLatin1(sink.redirection), args);
    EXPECT_EQ(r.exitCode, 1) << r.err.constData();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains("standard output")) << r.err.constData();
    EXPECT_TRUE(r.err.contains(sink.cause)) << r.err.constData();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, CliStandardOutputFailure,
    ::testing::Combine(::testing::Values(Sink{"full", "> /dev/full", "No space left on device"},
                                         Sink{"closed", ">&-", "Bad file descriptor"}),
                       ::testing::Values(QStringList{"info", "--maze", "1"}, QStringList{"dump", "--maze", "1"},
                                         QStringList{"dump", "--maze", "1", "--ops"},
                                         QStringList{"render", "--maze", "1", "--format", "png", "-"},
                                         QStringList{"render", "--maze", "1", "--format", "svg", "-"},
                                         QStringList{"render", "--maze", "1", "--format", "pdf", "-"},
                                         QStringList{"--version"}, QStringList{"--help"})),
    [](const auto& info) {
        std::string name = std::string(std::get<0>(info.param).what);
        for (const QString& a : std::get<1>(info.param))
            for (const QChar c : a) name += c.isLetterOrNumber() ? char(c.toLatin1()) : '_';
        return name;
    });

}  // namespace
