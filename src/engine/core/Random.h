// A seeded stream of chances. It is our own arithmetic throughout, so a seed gives the same game everywhere.
#pragma once

#include <cstdint>

class Random {
public:
    explicit Random(uint64_t seed = 0) : state_(seed) {}

    // SplitMix64.
    uint64_t Next() {
        uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    // In [min, max); min when the range is empty.
    int Int(int min, int max) {
        if (max <= min) return min;
        return static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(int64_t{max} - min)));
    }

    // In [min, max].
    float Float(float min, float max) {
        constexpr double Top = (1 << 24) - 1;
        return static_cast<float>(min + (double{max} - min) * (static_cast<double>(Next() >> 40) / Top));
    }

private:
    uint64_t state_;
};
