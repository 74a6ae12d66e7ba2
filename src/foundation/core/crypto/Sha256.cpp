/*
 * Computes SHA-256 over a text held whole in memory, and HMAC on top of it. Sha256 runs Block over
 * the full 64-byte blocks and then over a padded tail, with the eight-word state carried from one
 * call to the next. HmacSha256Hex calls Sha256 on raw bytes, and Hex is applied only to the final
 * digest.
 */
#include "foundation/core/crypto/Sha256.h"

#include <array>
#include <algorithm>
#include <cstdint>

namespace Core::Utils::Crypto {
namespace {

constexpr std::array<uint32_t, 64> k{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// n must be 1 to 31: at 0 the left shift would be by 32, which is undefined.
uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

void Block(std::array<uint32_t, 8>& h, const uint8_t* p) {
    std::array<uint32_t, 64> w{};
    // The words are read highest byte first, as SHA-256 demands, whatever the machine's own order.
    for (int i = 0; i < 16; ++i)
        w[i] = uint32_t(p[4 * i]) << 24 | uint32_t(p[4 * i + 1]) << 16 | uint32_t(p[4 * i + 2]) << 8 | p[4 * i + 3];
    // Each further word depends on those 2, 7, 15 and 16 places back, so they must be filled in
    // rising order.
    for (int i = 16; i < 64; ++i) {
        const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
    for (int i = 0; i < 64; ++i) {
        const uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
        const uint32_t ch = (e & f) ^ (~e & g);
        const uint32_t t1 = hh + s1 + ch + k[i] + w[i];
        const uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
        const uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        const uint32_t t2 = s0 + maj;
        // The variables move down one place from the last to the first, so each is copied before
        // it is overwritten.
        hh = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    // The rounds' result is added to the old state rather than replacing it, which chains the
    // blocks together.
    h[0] += a, h[1] += b, h[2] += c, h[3] += d, h[4] += e, h[5] += f, h[6] += g, h[7] += hh;
}

std::array<uint8_t, 32> Sha256(std::string_view data) {
    std::array<uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                              0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    size_t full = data.size() / 64;
    for (size_t i = 0; i < full; ++i) Block(h, bytes + 64 * i);
    std::array<uint8_t, 128> tail{};
    const size_t rest = data.size() % 64;
    for (size_t i = 0; i < rest; ++i) tail[i] = bytes[64 * full + i];
    tail[rest] = 0x80;
    // The 0x80 byte and the eight length bytes must fit after the rest: 55 + 1 + 8 is just 64,
    // while a rest of 56 needs a second block.
    const size_t tailLength = rest < 56 ? 64 : 128;
    const uint64_t bits = uint64_t(data.size()) * 8;
    // The length in bits fills the last eight bytes, highest first: for "abc" it is 24, so
    // tail[63] is 0x18.
    for (int i = 0; i < 8; ++i) tail[tailLength - 1 - i] = uint8_t(bits >> (8 * i));
    for (size_t i = 0; i < tailLength; i += 64) Block(h, tail.data() + i);
    std::array<uint8_t, 32> digest{};
    // Highest byte first within each word: digest[5] is h[1] >> 16.
    for (size_t i = 0; i < 32; ++i) digest[i] = uint8_t(h[i / 4] >> (24 - 8 * (i % 4)));
    return digest;
}

std::string Hex(const std::array<uint8_t, 32>& digest) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : digest) {
        hex += digits[byte >> 4];
        hex += digits[byte & 15];
    }
    return hex;
}

}  // namespace

std::string Sha256Hex(std::string_view data) { return Hex(Sha256(data)); }

std::string HmacSha256Hex(std::string_view key, std::string_view message) {
    // A key shorter than 64 bytes stays padded with zeros; one of 65 or more is replaced by its
    // 32-byte digest, padded likewise.
    std::array<uint8_t, 64> block{};
    if (key.size() > block.size()) {
        const auto digest = Sha256(key);
        std::copy(digest.begin(), digest.end(), block.begin());
    } else {
        std::copy(key.begin(), key.end(), block.begin());
    }
    std::string inner(64, '\0'), outer(64, '\0');
    for (size_t i = 0; i < 64; ++i) {
        inner[i] = char(block[i] ^ 0x36);
        outer[i] = char(block[i] ^ 0x5c);
    }
    const auto innerDigest = Sha256(inner + std::string(message));
    // The outer hash takes the 32 raw digest bytes, not their hex text; appending the hex would
    // give a different signature.
    outer.append(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size());
    return Hex(Sha256(outer));
}

}  // namespace Core::Utils::Crypto
