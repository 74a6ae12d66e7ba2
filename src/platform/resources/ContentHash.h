#pragma once
// A 64-bit hash of a file's text, by which a prepared form made at build time names
// the source it was made from: FNV-1a's mixing over the text eight bytes at a time
// (then the bytes left over), so hashing a large file costs little next to reading it.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace Platform {

inline uint64_t ContentHash(std::string_view text) {
    constexpr uint64_t prime = 1099511628211ull;
    uint64_t hash = 14695981039346656037ull ^ uint64_t(text.size());
    size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, text.data() + at, 8);
        hash = (hash ^ word) * prime;
        hash ^= hash >> 29;
    }
    for (; at < text.size(); ++at) hash = (hash ^ uint8_t(text[at])) * prime;
    return hash;
}

}  // namespace Platform
