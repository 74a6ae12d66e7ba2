/*
 * Fills a table from the seed, then makes each sample by subtracting two of its entries and
 * writing the result back. The public draws all scale one such sample through NextDouble, so users
 * sharing an instance affect each other's results by the order of their calls.
 */
#include "foundation/core/Random.h"

#include <cstdlib>
#include <limits>

#include "foundation/core/log/Errors.h"

namespace Core::Utils {
namespace {

constexpr int32_t mbig = std::numeric_limits<int32_t>::max();
constexpr int32_t mseed = 161803398;

// 32-bit subtraction that wraps around, as the generator is defined (large
// seeds overflow while the table is filled).
int32_t WrappingSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

Random::Random(int32_t seed) {
    // The smallest integer has no positive counterpart, so it is replaced before std::abs; seeds 5
    // and -5 give the same sequence.
    int32_t sub = seed == std::numeric_limits<int32_t>::min() ? mbig : std::abs(seed);
    int32_t mj = WrappingSub(mseed, sub);
    table[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        int ii = (21 * i) % 55;
        table[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) mk += mbig;
        mj = table[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            table[i] = WrappingSub(table[i], table[1 + (i + 30) % 55]);
            if (table[i] < 0) table[i] += mbig;
        }
    }
    // Both positions advance before use, so the first sample reads slots 1 and 22; slot 0 is never
    // used.
    p = 0;
    q = 21;
}

int32_t Random::InternalSample() {
    if (++p >= 56) p = 1;
    if (++q >= 56) q = 1;
    int32_t v = WrappingSub(table[p], table[q]);
    // Keeps the sample below mbig, and so NextDouble below 1.
    if (v == mbig) v--;
    if (v < 0) v += mbig;
    table[p] = v;
    return v;
}

double Random::NextDouble() { return InternalSample() * (1.0 / mbig); }

int32_t Random::Next(int32_t maxValue) {
    if (maxValue < 0) throw ArgumentOutOfRangeError("maxValue must not be negative");
    return static_cast<int32_t>(NextDouble() * maxValue);
}

int32_t Random::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) throw ArgumentOutOfRangeError("minValue must not be greater than maxValue");
    // The 64-bit difference cannot overflow. For bounds -3 and 3, a draw of 0.25 gives offset 1
    // and result -2.
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    // Ranges wider than the largest integer scale the same one sample.
    return static_cast<int32_t>(minValue + static_cast<int64_t>(NextDouble() * static_cast<double>(range)));
}

}  // namespace Core::Utils
