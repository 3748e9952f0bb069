#include "TerminalProgress.h"

#include <string>

#include <unistd.h>

namespace pelorin::cli {

namespace {

constexpr int kBarWidth = 30;
constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string Clock(std::int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

TerminalProgress::TerminalProgress(std::FILE* out, bool enabled)
    : out_(out), enabled_(enabled), start_(std::chrono::steady_clock::now()) {}

TerminalProgress::~TerminalProgress() { Clear(); }

bool TerminalProgress::StderrIsTerminal() { return isatty(STDERR_FILENO) == 1; }

void TerminalProgress::Update(std::int32_t done, std::int32_t total) {
    if (!enabled_ || total <= 0) return;
    const auto now = std::chrono::steady_clock::now();
    if (shown_ && done < total && now - lastDrawn_ < kRedrawInterval) return;
    lastDrawn_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    const auto left = std::int64_t(done > 0 ? elapsed * (total - done) / done + 0.5 : 0);
    const int filled = int(std::int64_t(kBarWidth) * done / total);
    const std::string bar = std::string(std::size_t(filled), '#') + std::string(std::size_t(kBarWidth - filled), '-');
    std::fprintf(out_, "\r[%s] %d/%d pages, %s left", bar.c_str(), int(done), int(total), Clock(left).c_str());
    std::fflush(out_);
    shown_ = true;
}

void TerminalProgress::Clear() {
    if (!shown_) return;
    std::fprintf(out_, "\r\033[K");
    std::fflush(out_);
    shown_ = false;
}

}  // namespace pelorin::cli
