#include "foundation/core/crypto/Crypto1.h"

#include <cstring>

#include "foundation/core/log/Errors.h"

namespace Core::Utils::Crypto {

std::vector<uint8_t> Crypto1::EncryptOrDecrypt(std::span<const uint8_t> data, std::string_view key) {
    std::vector<uint8_t> result;
    EncryptOrDecryptInto(data, key, result);
    return result;
}

void Crypto1::EncryptOrDecryptInto(std::span<const uint8_t> data, std::string_view key, std::vector<uint8_t>& output) {
    if (key.empty()) throw ArgumentError("The cipher key is empty");
    const size_t start = output.size();
    output.resize(start + data.size());
    uint8_t* out = output.data() + start;
    // The key repeated to at least 64 bytes: a whole stretch of that length XORs with
    // it in a loop the compiler widens, rather than byte by byte with a wrapping index.
    uint8_t pattern[64 + 255];
    const size_t keyLength = key.size();
    size_t patternLength = 0;
    if (keyLength <= 255) {
        while (patternLength < 64) {
            std::memcpy(pattern + patternLength, key.data(), keyLength);
            patternLength += keyLength;
        }
    }
    size_t i = 0;
    if (patternLength > 0) {
        for (; data.size() - i >= patternLength; i += patternLength) {
            for (size_t j = 0; j < patternLength; ++j) out[i + j] = data[i + j] ^ pattern[j];
        }
    }
    for (size_t k = 0; i < data.size(); ++i) {
        out[i] = data[i] ^ static_cast<uint8_t>(key[k]);
        if (++k == keyLength) k = 0;
    }
}

}  // namespace Core::Utils::Crypto
