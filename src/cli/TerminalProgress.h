#pragma once
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace pelorin::cli {

// The line of a progress bar: "[####----] 12/20 pages, 0:03 left", fitted to a terminal
// of `columns` (one column is left free, since writing into the last one wraps on some
// terminals): the bar takes what the text leaves, and goes when less than ten columns
// are left. The time left, as the pages so far predict it, is held back until at least
// five pages and two seconds have passed (earlier guesses only jump about), and goes once
// every page is done.
// `doing`, when given, comes before the count: "[####----] checked 12/20 pages"; the
// count is of pages unless other words are given ("graded 3/40 mazes").
std::string ProgressLine(std::int32_t done, std::int32_t total, std::chrono::duration<double> elapsed, int columns,
                         std::string_view doing = {}, std::string_view one = "page", std::string_view many = "pages");

// The width of the terminal on `fd`; COLUMNS when the terminal does not say, else 80.
int TerminalColumns(int fd);

// A progress bar on one line of a terminal, drawn at most ten times a second (and at the
// end), fitted to the terminal's width; when the width changes, the next page draws it
// again at the new one.
// Silent when disabled, e.g. when stderr is no terminal. While it is shown, an interrupt,
// a termination or a hangup clears its line before the signal ends the program as it
// would have (a signal that was ignored stays ignored).
class TerminalProgress {
public:
    TerminalProgress(std::FILE* out, bool enabled, std::string doing = {});
    ~TerminalProgress();  // clears the bar
    TerminalProgress(const TerminalProgress&) = delete;
    TerminalProgress& operator=(const TerminalProgress&) = delete;

    void Update(std::int32_t done, std::int32_t total);
    // From now on counts something else (and times it afresh): "graded", "maze", "mazes".
    void Count(std::string doing, std::string one, std::string many);

    // Whether stderr is a terminal.
    static bool StderrIsTerminal();

private:
    void Clear();

    std::FILE* out_;
    bool enabled_;
    std::string doing_;
    std::string one_ = "page";
    std::string many_ = "pages";
    bool shown_ = false;
    int columns_ = 80;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace pelorin::cli
