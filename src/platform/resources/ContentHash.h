#pragma once
// A 64-bit hash of a file's text (FNV-1a), by which a prepared form made at build time
// names the source it was made from.

#include <cstdint>
#include <string_view>

namespace Platform {

inline uint64_t ContentHash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= uint8_t(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

}  // namespace Platform
