#include "TerminalProgress.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "Wording.h"

namespace pelorin::cli {

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);
constexpr int kMinBarWidth = 10;
constexpr std::int32_t kPagesBeforeEstimate = 5;
constexpr std::chrono::duration<double> kTimeBeforeEstimate = std::chrono::seconds(2);
constexpr char kClearLine[] = "\r\033[K";

// What the signal handlers share with the bar: they may only read plain flags.
volatile std::sig_atomic_t lineShown = 0;
volatile std::sig_atomic_t resized = 0;
int terminalFd = -1;

constexpr std::array<int, 3> kEndingSignals{SIGINT, SIGTERM, SIGHUP};
struct sigaction previousEnding[kEndingSignals.size()];
struct sigaction previousResize;

// Clears the bar's line and lets the signal end the program as it would have: the
// handler is reset as it is entered (SA_RESETHAND) and the signal, raised again, comes
// once it returns. Only async-signal-safe calls.
extern "C" void ClearLineAndEnd(int signal) {
    if (lineShown) {
        const ssize_t ignored = ::write(terminalFd, kClearLine, sizeof kClearLine - 1);
        static_cast<void>(ignored);
    }
    ::raise(signal);
}

extern "C" void NoteResize(int) { resized = 1; }

void InstallHandlers() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        struct sigaction action {};
        ::sigaction(kEndingSignals[i], nullptr, &previousEnding[i]);
        if (previousEnding[i].sa_handler == SIG_IGN) continue;  // as the caller wished
        action.sa_handler = ClearLineAndEnd;
        action.sa_flags = SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(kEndingSignals[i], &action, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = NoteResize;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGWINCH, &action, &previousResize);
}

void RestoreHandlers() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) ::sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
    ::sigaction(SIGWINCH, &previousResize, nullptr);
}

std::string Clock(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

std::string ProgressLine(std::int32_t done, std::int32_t total, std::chrono::duration<double> elapsed, int columns,
                         std::string_view doing, std::string_view one, std::string_view many) {
    std::string text(doing);
    if (!text.empty()) text += ' ';
    text += std::to_string(done) + "/" + Counted(total, one, many);
    if (done >= kPagesBeforeEstimate && done < total && elapsed >= kTimeBeforeEstimate) {
        const auto left = std::int64_t(elapsed.count() * (total - done) / done + 0.5);
        text += ", " + Clock(left) + " left";
    }
    const int room = std::max(columns - 1, 0);
    const int barWidth = room - int(text.size()) - 3;  // "[" and "] " around the bar
    if (barWidth < kMinBarWidth) return text.substr(0, std::size_t(room));
    const int filled = int(std::int64_t(barWidth) * done / total);
    // Appended piece by piece: "[" + s + ... trips GCC 12's false -Wrestrict at -O3.
    std::string line(1, '[');
    line.append(std::size_t(filled), '#');
    line.append(std::size_t(barWidth - filled), '-');
    line += "] ";
    return line + text;
}

int TerminalColumns(int fd) {
    struct winsize size {};
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    if (const char* columns = std::getenv("COLUMNS")) {
        char* end = nullptr;
        const long value = std::strtol(columns, &end, 10);
        if (end != columns && *end == '\0' && value > 0 && value <= 100000) return int(value);
    }
    return 80;
}

TerminalProgress::TerminalProgress(std::FILE* out, bool enabled, std::string doing)
    : out_(out), enabled_(enabled), doing_(std::move(doing)), start_(std::chrono::steady_clock::now()) {
    if (!enabled_) return;
    terminalFd = ::fileno(out_);
    columns_ = TerminalColumns(terminalFd);
    resized = 0;
    InstallHandlers();
}

TerminalProgress::~TerminalProgress() {
    Clear();
    if (enabled_) RestoreHandlers();
}

bool TerminalProgress::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void TerminalProgress::Update(std::int32_t done, std::int32_t total) {
    if (!enabled_ || total <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    const bool newWidth = resized != 0;
    if (newWidth) {
        resized = 0;
        columns_ = TerminalColumns(terminalFd);
    }
    if (shown_ && !newWidth && done < total && now - lastDrawn_ < kRedrawInterval) return;
    lastDrawn_ = now;
    const std::string line = ProgressLine(done, total, now - start_, columns_, doing_, one_, many_);
    std::fprintf(out_, "\r%s\033[K", line.c_str());
    std::fflush(out_);
    shown_ = true;
    lineShown = 1;
}

void TerminalProgress::Count(std::string doing, std::string one, std::string many) {
    doing_ = std::move(doing);
    one_ = std::move(one);
    many_ = std::move(many);
    start_ = std::chrono::steady_clock::now();
}

void TerminalProgress::Clear() {
    if (!shown_) return;
    lineShown = 0;
    std::fputs(kClearLine, out_);
    std::fflush(out_);
    shown_ = false;
}

}  // namespace pelorin::cli
