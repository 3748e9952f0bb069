#pragma once
#include <atomic>
#include <functional>

// Runs `job` on a thread of its own and returns once it has ended, for work the caller
// waits for (a book to save or print). The interface thread meanwhile runs an event loop
// of its own, so that the windows stay live, and calls `show` every so often to show how
// far the job is. The job is to end soon after `stop` is set: by `show` (a Cancel), or
// here when that event loop is left before the job ended (the program is quitting). Once
// `show` has set it, the user's input waits until the job has ended. What the job throws
// is thrown here. The job may use what the caller holds: it has ended before this
// returns.
void RunOffTheInterfaceThread(const std::function<void()>& job, const std::function<void()>& show,
                              std::atomic<bool>& stop);
