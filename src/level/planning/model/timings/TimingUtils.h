#pragma once
// Ticks needed to move: the ceiling of distance / speed x ticks per second, in
// single precision, so every build rounds the same way.

#include <cfloat>
#include <cmath>
#include <cstdint>

namespace Model::Director {

static_assert(FLT_EVAL_METHOD == 0, "move times must be computed in single precision");

struct TimingUtils {
    static int32_t MoveTime(int32_t ticksPerSecond, float moveSpeed, float distance) {
        const float seconds = distance / moveSpeed;
        const float ticks = seconds * static_cast<float>(ticksPerSecond);
        return static_cast<int32_t>(std::ceil(ticks));
    }
};

}  // namespace Model::Director
