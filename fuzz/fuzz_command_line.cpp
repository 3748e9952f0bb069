// The command line of pelorin-cli on any arguments (the input's bytes split at NUL bytes):
// every argument decodes to text that gives back its exact bytes and is valid exactly
// when UTF-8 says so; the parser either accepts a request whose every value lies in its
// range, or refuses with one line that shows no control character.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include <QCoreApplication>
#include <QStringDecoder>

#include "ArgumentText.h"
#include "CommandLine.h"
#include "FuzzCheck.h"
#include "MazeSettings.h"
#include "UsageError.h"
#include "letters.h"

using namespace pelorin;
using namespace pelorin::cli;
using pelorin::fuzz::Require;

namespace {

constexpr std::size_t kMaxArguments = 64;

bool QtSaysUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    return !decoder.hasError();
}

// One line of valid UTF-8 without control characters or line separators.
bool IsOnePrintableLine(std::string_view line) {
    if (line.empty() || !QtSaysUtf8(line)) return false;
    for (const QChar c : QString::fromUtf8(line.data(), qsizetype(line.size())))
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    return true;
}

void CheckAccepted(const CliRequest& request) {
    using Command = CliRequest::Command;
    if (request.command == Command::Help || request.command == Command::Version) {
        Require(!request.answer.isEmpty(), "help and version have an answer");
        return;
    }
    for (const SettingEntry& entry : SettingTable()) {
        const std::int32_t value = request.settings.*entry.field;
        Require(value >= entry.minimum && value <= entry.maximum, "a setting in its range:", entry.option);
    }
    Require(FindAlgorithm(request.settings.Algorithm) != nullptr, "a known algorithm");
    Require(request.view.Zoom >= 1 && request.view.Zoom <= 100, "the zoom in its range");
    Require(request.display.Message.size() <= MaxMessageLength, "the message within its length");
    Require(!request.display.ShowMsg || !IsBlankText(request.display.Message), "a shown message is not blank");
    Require(!request.maze || request.maze->kind != MazeNumberEntry::Kind::Invalid, "a valid maze number");
    Require(!request.ops || request.command == Command::Dump, "--ops with dump only");
    if (request.command == Command::Render)
        Require(!request.file.isEmpty() && IsValidUtf8(request.file), "render has a file named in UTF-8");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);  // the help names the program from it
    QCoreApplication::setApplicationName(QStringLiteral("pelorin-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral("0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments{QStringLiteral("pelorin-cli")};
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty() && std::size_t(arguments.size()) <= kMaxArguments) {
        const std::string_view raw = rest.substr(0, rest.find('\0'));
        rest.remove_prefix(std::min(rest.size(), raw.size() + 1));
        const QString argument = DecodeArgument(raw);
        const QByteArray back = ArgumentBytes(argument);
        Require(std::string_view(back.constData(), std::size_t(back.size())) == raw, "an argument keeps its bytes");
        Require(IsValidUtf8(argument) == QtSaysUtf8(raw), "valid exactly when UTF-8 says so:", std::string(raw));
        arguments.append(argument);
    }
    try {
        CheckAccepted(ParseCommandLine(arguments));
    } catch (const UsageError& e) {
        Require(IsOnePrintableLine(e.what()), "a refusal is one printable line:", e.what());
    }
    return 0;
}
