#pragma once
// The engine's one random source for what is not part of a level's plan (a guest's
// look, the way a leaving guest takes). Seeded from the system at start; tools and
// tests that want the same pictures again seed it with InitState.

#include <cstdint>

namespace Platform {

class GlobalRandom {
public:
    static void InitState(uint32_t seed);
    // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number in [0, 1).
    static float Value();
    // A number from minInclusive to maxInclusive, both ends possible.
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace Platform
