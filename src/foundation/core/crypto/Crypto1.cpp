#include "foundation/core/crypto/Crypto1.h"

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
    const size_t keyLength = key.size();
    size_t k = 0;
    for (size_t i = 0; i < data.size(); ++i) {
        out[i] = data[i] ^ static_cast<uint8_t>(key[k]);
        if (++k == keyLength) k = 0;
    }
}

}  // namespace Core::Utils::Crypto
