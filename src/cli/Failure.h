#pragma once
#include <stdexcept>
#include <string>

namespace pelorin::cli {

// A failure to write or to allocate memory: the one line the tool prints before it exits
// with status 1. Any file it was replacing is left as it was.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr int kFailureExitCode = 1;

}  // namespace pelorin::cli
