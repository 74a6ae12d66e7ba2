#include "platform/math/GlobalRandom.h"

#include <random>

namespace Platform {

namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

void GlobalRandom::InitState(uint32_t seed) { Source().seed(seed); }

int GlobalRandom::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive + 1) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Source());
}

float GlobalRandom::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Source()); }

float GlobalRandom::Range(float minInclusive, float maxInclusive) {
    // A whole number of steps, so that the upper end is as likely as any other.
    constexpr uint32_t steps = 1u << 24;
    const uint32_t step = std::uniform_int_distribution<uint32_t>(0, steps)(Source());
    return minInclusive + (maxInclusive - minInclusive) * (float(step) / float(steps));
}

}  // namespace Platform
