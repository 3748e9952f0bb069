// Where render writes, in every format: a regular file is replaced whole (behind a symlink
// too, which stays a symlink), a FIFO and a character device are written directly, "-" is
// standard output; anything else is refused. A write that fails on a device or on standard
// output ends with status 1 and one line naming the cause, for every command.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CliRun.h"
#include "PictureDecode.h"

using namespace pelorin::test;

namespace {

enum class Kind { NewFile, RegularFile, LinkToFile, Fifo, LinkToDevNull, LinkToDevFull, Directory, StandardOutput };

struct Destination {
    const char* what;
    Kind kind;
    int exitCode;
    const char* named;  // what the one line on stderr names; null when there is none
};
void PrintTo(const Destination& d, std::ostream* os) { *os << d.what; }

const QSize kDefaultPicture(2 * 23 + 24 * 36, 2 * 23 + 18 * 36);
const QByteArray kOld("OLD\n");

mode_t TypeOf(const QString& path, bool followLinks) {
    struct stat st {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st)) != 0) return 0;
    return st.st_mode & S_IFMT;
}

// A character device for a symlink to point to: as root, a node of the system's own made in
// the test's directory (major 1: 3 is null, 7 is full), so that a tool that wrongly
// replaced what the link points to would replace only that node; otherwise the system's,
// which no other user can replace.
QString CharacterDevice(const QTemporaryDir& dir, bool full) {
    if (::geteuid() != 0) return full ? QStringLiteral("/dev/full") : QStringLiteral("/dev/null");
    const QString node = dir.filePath(full ? QStringLiteral("full-device") : QStringLiteral("null-device"));
    if (::mknod(QFile::encodeName(node).constData(), S_IFCHR | 0666, makedev(1, full ? 7 : 3)) != 0) return {};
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

class CliDestination : public ::testing::TestWithParam<std::tuple<Destination, const char*>> {};

TEST_P(CliDestination, IsWrittenAsItsKindAsks) {
    const auto& [dest, formatName] = GetParam();
    const QString format = QString::fromLatin1(formatName);
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("out.") + format);
    const QString target = dir.filePath(QStringLiteral("target.") + format);
    const QString copy = dir.filePath(QStringLiteral("read-from-fifo"));
    const QStringList render{"render", "--maze", "1"};
    QStringList entries{QFileInfo(name).fileName()};
    CliResult r;
    switch (dest.kind) {
        case Kind::NewFile: r = RunCli(render + QStringList{name}); break;
        case Kind::RegularFile:
            WriteFile(name, kOld);
            r = RunCli(render + QStringList{name});
            break;
        case Kind::LinkToFile:
            WriteFile(target, kOld);
            ASSERT_TRUE(QFile::link(QFileInfo(target).fileName(), name));
            entries.append(QFileInfo(target).fileName());
            r = RunCli(render + QStringList{name});
            break;
        case Kind::Fifo:
            ASSERT_EQ(::mkfifo(QFile::encodeName(name).constData(), 0600), 0);
            entries.append(QFileInfo(copy).fileName());
            r = RunCliInShell(
                QStringLiteral("timeout 60 cat \"$1\" > \"$2\" & \"$0\" render --maze 1 \"$1\"; s=$?; wait; exit $s"),
                {name, copy});
            break;
        case Kind::LinkToDevNull:
        case Kind::LinkToDevFull: {
            const QString device = CharacterDevice(dir, dest.kind == Kind::LinkToDevFull);
            ASSERT_FALSE(device.isEmpty());
            ASSERT_EQ(TypeOf(device, false), S_IFCHR);
            if (device.startsWith(dir.path())) entries.append(QFileInfo(device).fileName());
            ASSERT_TRUE(QFile::link(device, name));
            r = RunCli(render + QStringList{name});
            break;
        }
        case Kind::Directory:
            ASSERT_TRUE(QDir().mkdir(name));
            r = RunCli(render + QStringList{name});
            break;
        case Kind::StandardOutput:
            entries.clear();
            r = RunCli(render + QStringList{"--format", format, "-"});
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
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              entries);

    switch (dest.kind) {
        case Kind::NewFile:
        case Kind::RegularFile:
            EXPECT_EQ(TypeOf(name, false), S_IFREG);
            EXPECT_TRUE(DecodesWithSize(format, ReadFile(name), kDefaultPicture));
            break;
        case Kind::LinkToFile:
            EXPECT_EQ(TypeOf(name, false), S_IFLNK);
            EXPECT_TRUE(DecodesWithSize(format, ReadFile(target), kDefaultPicture));
            break;
        case Kind::Fifo:
            EXPECT_EQ(TypeOf(name, false), S_IFIFO);
            EXPECT_TRUE(DecodesWithSize(format, ReadFile(copy), kDefaultPicture));
            break;
        case Kind::LinkToDevNull:
        case Kind::LinkToDevFull:
            EXPECT_EQ(TypeOf(name, false), S_IFLNK);
            EXPECT_EQ(TypeOf(name, true), S_IFCHR);
            break;
        case Kind::Directory:
            EXPECT_EQ(TypeOf(name, false), S_IFDIR);
            EXPECT_TRUE(QDir(name).isEmpty());
            break;
        case Kind::StandardOutput: EXPECT_TRUE(DecodesWithSize(format, r.out, kDefaultPicture)); break;
    }
}

const Destination kDestinations[] = {
    {"new file", Kind::NewFile, 0, nullptr},
    {"regular file", Kind::RegularFile, 0, nullptr},
    {"symlink to a regular file", Kind::LinkToFile, 0, nullptr},
    {"fifo", Kind::Fifo, 0, nullptr},
    {"symlink to dev null", Kind::LinkToDevNull, 0, nullptr},
    {"symlink to dev full", Kind::LinkToDevFull, 1, "No space left on device"},
    {"directory", Kind::Directory, 2, "directory"},
    {"standard output", Kind::StandardOutput, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(KindsAndFormats, CliDestination,
                         ::testing::Combine(::testing::ValuesIn(kDestinations), ::testing::Values("png", "svg", "pdf")),
                         [](const auto& info) {
                             std::string name = std::string(std::get<1>(info.param)) + "_";
                             for (const char* c = std::get<0>(info.param).what; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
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
