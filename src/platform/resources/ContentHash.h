#pragma once
// A 64-bit hash of a file's text, by which a prepared form made at build time names
// the source it was made from. Two lanes take 16 bytes each a step, folding them into
// the lane by one 64x64->128-bit multiply of the two words, each mixed with the lane;
// the length starts the first lane and the bytes left over are taken zero-padded. Hashing a large file so costs little next to reading it.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Platform {

namespace ContentHashDetail {

__extension__ typedef unsigned __int128 Wide;
constexpr uint64_t kFirst = 0xa0761d6478bd642full, kSecond = 0xe7037ed1a0b428dbull;

inline uint64_t Word(const char* at) {
    uint64_t word;
    std::memcpy(&word, at, 8);
    return word;
}

inline uint64_t Fold(uint64_t a, uint64_t b) {
    const Wide product = Wide(a) * b;
    return uint64_t(product) ^ uint64_t(product >> 64);
}

inline uint64_t Step(uint64_t lane, const char* at) { return Fold(Word(at) ^ lane, Word(at + 8) ^ (lane + kSecond)); }

}  // namespace ContentHashDetail

inline uint64_t ContentHash(std::string_view text) {
    using namespace ContentHashDetail;
    uint64_t first = kFirst ^ uint64_t(text.size()), second = kSecond;
    const char* at = text.data();
    size_t left = text.size();
    for (; left >= 32; at += 32, left -= 32) {
        first = Step(first, at);
        second = Step(second, at + 16);
    }
    if (left > 0) {
        char tail[32] = {};
        std::memcpy(tail, at, left);
        first = Step(first, tail);
        second = Step(second, tail + 16);
    }
    return Fold(first ^ kSecond, second ^ kFirst);
}

}  // namespace Platform
