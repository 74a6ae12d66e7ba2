#pragma once
// The repeating-key XOR cipher of the player file and the data bundle. The same
// operation enciphers and deciphers.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Core::Utils::Crypto {

class Crypto1 {
public:
    // Each byte XOR the key byte at (its index from 0) modulo the key length; the
    // key bytes are the key text's UTF-8 bytes. ArgumentError for an empty key.
    static std::vector<uint8_t> EncryptOrDecrypt(std::span<const uint8_t> data, std::string_view key);
    // The same, appended to the output.
    static void EncryptOrDecryptInto(std::span<const uint8_t> data, std::string_view key, std::vector<uint8_t>& output);
    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> source, std::string_view password) {
        return EncryptOrDecrypt(source, password);
    }
    static std::vector<uint8_t> Decrypt(std::span<const uint8_t> data, std::string_view password) {
        return EncryptOrDecrypt(data, password);
    }
};

}  // namespace Core::Utils::Crypto
