#pragma once
#include <chrono>
#include <cstdint>
#include <cstdio>

namespace pelorin::cli {

// A progress bar on one line of a terminal: pages done, of how many, and the time left
// as the pages so far predict it. Drawn at most ten times a second (and at the end);
// silent when disabled, e.g. when stderr is no terminal.
class TerminalProgress {
public:
    TerminalProgress(std::FILE* out, bool enabled);
    ~TerminalProgress();  // clears the bar

    void Update(std::int32_t done, std::int32_t total);

    // Whether stderr is a terminal.
    static bool StderrIsTerminal();

private:
    void Clear();

    std::FILE* out_;
    bool enabled_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace pelorin::cli
