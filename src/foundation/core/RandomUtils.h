#pragma once
// Random selections drawn from a caller's seeded source.

#include <cstdint>

#include "foundation/core/Enumerator.h"
#include "foundation/core/Random.h"
#include "platform/math/Vector.h"

namespace Core::Utils {

class RandomUtils {
public:
    // Up to selectItems distinct indexes of [0, totalItems), lazily: each index is
    // drawn, with one random.Next, only when it is asked for. The source must
    // outlive the sequence.
    static Enumerator<int32_t> SelectRandomItems(Random& random, int32_t totalItems, int32_t selectItems);

    // A point drawn uniformly in the disc of that radius around the origin.
    static ::Platform::Vector2 GetPointInCircle(Random& random, float radius);
};

}  // namespace Core::Utils
