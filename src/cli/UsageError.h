#pragma once
#include <stdexcept>
#include <string>

namespace pelorin::cli {

// Bad input: the one line the tool prints before it exits with status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

inline constexpr int kUsageExitCode = 2;

}  // namespace pelorin::cli
