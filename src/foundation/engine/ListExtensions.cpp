/*
 * Supplies the one generator that unseeded shuffles share.
 */
#include "foundation/engine/ListExtensions.h"

#include "platform/time/Clock.h"

namespace Core::Utils::Engine {

Random& ListExtensions::SharedRandom() {
    // The mask keeps the low 31 bits, so the seed is never negative.
    static Random rng(static_cast<int32_t>(Platform::Clock::UtcNowMillis() & 0x7fffffff));
    return rng;
}

}  // namespace Core::Utils::Engine
