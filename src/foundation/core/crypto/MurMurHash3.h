#pragma once
// MurmurHash3, x86 32-bit variant, as published.

#include <cstdint>
#include <span>

namespace Core::Utils::Crypto {

class MurMurHash3 {
public:
    static uint32_t Hash(std::span<const uint8_t> data, uint32_t seed);
};

}  // namespace Core::Utils::Crypto
