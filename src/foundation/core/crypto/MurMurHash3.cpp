/*
 * Mixes the input four bytes at a time into a 32-bit state that starts as the seed, then the
 * leftover bytes and the length, and scrambles the result.
 */
#include "foundation/core/crypto/MurMurHash3.h"

namespace Core::Utils::Crypto {
namespace {

constexpr uint32_t c1 = 0xcc9e2d51;
constexpr uint32_t c2 = 0x1b873593;

constexpr uint32_t RotateLeft(uint32_t x, int r) { return (x << r) | (x >> (32 - r)); }

constexpr uint32_t MixKey(uint32_t k) {
    k *= c1;
    k = RotateLeft(k, 15);
    return k * c2;
}

}  // namespace

uint32_t MurMurHash3::Hash(std::span<const uint8_t> data, uint32_t seed) {
    uint32_t h = seed;
    const size_t blocks = data.size() / 4;
    for (size_t i = 0; i < blocks; ++i) {
        const uint8_t* p = data.data() + i * 4;
        // Built byte by byte, lowest first, so neither alignment nor the machine's byte order
        // matters.
        const uint32_t k = uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
        h ^= MixKey(k);
        h = RotateLeft(h, 13);
        h = h * 5 + 0xe6546b64;
    }
    const uint8_t* tail = data.data() + blocks * 4;
    uint32_t k = 0;
    // Six bytes make one block and leave two, entering at case 2; with none left, h is not
    // touched.
    switch (data.size() & 3) {
        case 3: k ^= uint32_t{tail[2]} << 16; [[fallthrough]];
        case 2: k ^= uint32_t{tail[1]} << 8; [[fallthrough]];
        case 1:
            k ^= tail[0];
            h ^= MixKey(k);
    }
    // MixKey(0) is 0, so only the length tells one zero byte from empty input.
    h ^= static_cast<uint32_t>(data.size());
    h ^= h >> 16;
    h *= 0x85ebca6b;
    h ^= h >> 13;
    h *= 0xc2b2ae35;
    h ^= h >> 16;
    return h;
}

}  // namespace Core::Utils::Crypto
