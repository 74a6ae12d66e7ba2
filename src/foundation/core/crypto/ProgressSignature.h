#pragma once
// The signature of a record exchanged with the game server: "1" and 16 lower-case
// hexadecimal digits of a 64-bit number made from the MurmurHash3 of the text's
// UTF-8 bytes. The seed and the mixing multiplier are the KeySettings shared
// with the server.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Core::Utils::Crypto {

class ProgressSignature {
public:
    static std::string Sign(std::string_view data);
    // The 16 digits.
    static std::string Hash(std::span<const uint8_t> bytes);
    static uint32_t Hash1(std::span<const uint8_t> bytes);
    static std::string Hash2(uint32_t hash1);
};

}  // namespace Core::Utils::Crypto
