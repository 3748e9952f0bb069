#pragma once
#include <memory>
#include <string>

#include <QFile>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include "CheckedWriteDevice.h"

namespace pelorin::cli {

// The path that names standard output.
inline constexpr QLatin1String kStandardOutputPath("-");

// Where one command's output goes, whatever its format. "-" is standard output. A FIFO or
// a character device, also behind a symlink, is written directly. A regular file, or a
// name not there yet, is written through a temporary file in the directory it lives in
// (a symlink's target's), which replaces it only on Commit; until then, and after any
// failure, the old file stays as it was and no temporary is left. Anything else (a
// directory, a socket, a block device, a loop of symlinks) is refused. Binary output is
// refused on a terminal, which it would only garble: as common tools do, it goes to a
// terminal only when redirected.
class OutputFile {
public:
    enum class Content { Text, Binary };

    // Opens the destination; throws UsageError when it is refused or cannot be opened.
    explicit OutputFile(const QString& path, Content content = Content::Text);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write. Every write is checked: one that fails, also in part, fails this
    // device from then on and is reported by Commit.
    QIODevice& Device() { return *device_; }
    // Whether a write failed already: the rest need not be made.
    bool Failed() const { return !device_->Error().isEmpty(); }

    // Completes the output: writes out the rest and, for a regular file, replaces it.
    // Throws Failure naming the first write error or the error of completing it.
    void Commit();
    // Gives the output up for `cause`: a file to be replaced stays as it was. Throws Failure.
    [[noreturn]] void Fail(const QString& cause);
    // Gives the output up, once written, for what was found wrong with it: a file to be
    // replaced stays as it was. Throws Failure with `message` and, where the output is a
    // file left as it was, says so.
    [[noreturn]] void Reject(const std::string& message);

private:
    void OpenDirectly(const QByteArray& encodedPath);
    void OpenReplacement(const QString& path);

    std::string target_;                      // "'maze.png'" or "to standard output", after "cannot write "
    std::unique_ptr<QSaveFile> replacement_;  // a regular file
    std::unique_ptr<QFile> direct_;           // a FIFO, a character device, standard output
    std::unique_ptr<CheckedWriteDevice> device_;
};

// Writes all of `bytes` to standard output; throws Failure when it does not take them.
void WriteToStandardOutput(const QByteArray& bytes);

// Keeps a standard stream the tool was started without (0, 1 or 2 closed) taken by
// /dev/null opened for reading, so that no file the tool opens takes its number: writes to
// a closed standard output then fail as they should instead of landing in that file.
void HoldClosedStandardStreams();

}  // namespace pelorin::cli
