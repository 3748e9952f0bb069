#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pelorin::fuzz {

// A property every input must keep; a broken one ends the run as a finding.
inline void Require(bool holds, const char* property, const std::string& detail = {}) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s %s\n", property, detail.c_str());
    std::abort();
}

// Reads a fuzz input from the front as numbers in ranges, flags and text; zeros once it
// runs out, so that every input means something.
class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint32_t Bits32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
        return value;
    }
    // Any value from min to max.
    std::int32_t InRange(std::int32_t min, std::int32_t max) {
        const std::uint64_t span = std::uint64_t(std::int64_t(max) - min) + 1;
        return std::int32_t(std::int64_t(min) + std::int64_t(Bits32() % span));
    }
    bool Flag() { return (Byte() & 1) != 0; }
    // A length byte, then up to that many bytes, at most maxLength.
    std::string Text(std::size_t maxLength) {
        std::string text;
        for (std::size_t n = Byte() % (maxLength + 1); n > 0 && size_ > 0; --n) text += char(Byte());
        return text;
    }

private:
    std::uint8_t Byte() {
        if (size_ == 0) return 0;
        --size_;
        return *data_++;
    }
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace pelorin::fuzz
