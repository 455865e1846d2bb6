// Random numbers that are the same on every machine for one seed.
#pragma once

#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
    }

    /// Uniform among 0 to count - 1.
    int below(std::size_t count) { return static_cast<int>(next() * static_cast<double>(count)); }

private:
    std::uint64_t state_;
};

}  // namespace platform
