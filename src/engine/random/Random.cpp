#include "Random.h"

#include <chrono>

namespace pelorin {

void RandomSource::SeedFromTimeOfDay(int hour, int minute, int second, int milliseconds) {
    state_ = std::uint32_t(((hour * 60 + minute) * 60 + second) * 1000 + milliseconds);
}

void RandomSource::SeedFromClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();  // system_clock counts UTC (Unix time)
    const auto sinceMidnight = duration_cast<milliseconds>(now - floor<days>(now)).count();
    state_ = std::uint32_t(sinceMidnight);
}

RandomSource& ProgramRandom() {
    static RandomSource source;
    return source;
}

}  // namespace pelorin
