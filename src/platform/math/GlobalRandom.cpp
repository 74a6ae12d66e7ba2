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

}  // namespace Platform
