#pragma once
// The seeded random source of level planning: Knuth's subtractive generator. The
// same seed always gives the same sequence, on every platform.

#include <array>
#include <cstdint>

namespace Core::Utils {

class Random {
public:
    explicit Random(int32_t seed);

    // An integer in [0, maxValue); maxValue must not be negative (0 gives 0).
    int32_t Next(int32_t maxValue);
    // An integer in [minValue, maxValue); equal bounds give minValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // A number in [0, 1).
    double NextDouble();

    // Each of the calls above takes exactly one sample.

private:
    int32_t InternalSample();

    std::array<int32_t, 56> table{};
    int p = 0;
    int q = 0;
};

}  // namespace Core::Utils
