/*
 * Puts a tag byte before data enciphered with the current key, and on reading checks the range and
 * the tag before deciphering what follows.
 */
#include "foundation/core/crypto/EncryptHelper.h"

#include "foundation/core/crypto/Crypto1.h"
#include "foundation/core/crypto/KeySettings.h"
#include "foundation/core/log/Errors.h"

namespace Core::Utils::Crypto {

std::vector<uint8_t> EncryptHelper::Encrypt(std::span<const uint8_t> data) {
    std::vector<uint8_t> result;
    result.reserve(data.size() + 1);
    result.push_back(cipherTag);
    // The tag stays plain and uses up no key byte: the first data byte meets the first key byte.
    Crypto1::EncryptOrDecryptInto(data, KeySettings::Current().alienMessage, result);
    return result;
}

std::vector<uint8_t> EncryptHelper::Encrypt(std::string_view text) {
    return Encrypt(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::vector<uint8_t> EncryptHelper::DecryptOrFail(std::span<const uint8_t> encryptedBytes, size_t index,
                                                  size_t count) {
    // Subtracting, once index is known to be inside, avoids index + count, which could wrap around
    // for a huge count.
    if (index > encryptedBytes.size() || count > encryptedBytes.size() - index) {
        throw ArgumentOutOfRangeError("The enciphered part [" + std::to_string(index) + ", " +
                                      std::to_string(index + count) + ") is outside the " +
                                      std::to_string(encryptedBytes.size()) + " bytes");
    }
    // An empty part gets -1, which no byte can equal, so it fails below before count - 1 could
    // wrap.
    const int tag = count == 0 ? -1 : encryptedBytes[index];
    if (tag != cipherTag) throw GameError("Unknown ctype: " + std::to_string(tag));
    return Crypto1::Decrypt(encryptedBytes.subspan(index + 1, count - 1), KeySettings::Current().alienMessage);
}

std::vector<uint8_t> EncryptHelper::DecryptOrFail(std::span<const uint8_t> encryptedBytes) {
    return DecryptOrFail(encryptedBytes, 0, encryptedBytes.size());
}

std::vector<uint8_t> EncryptHelper::DecryptJson(std::span<const uint8_t> maybeEncryptedJson) {
    // The two forms cannot be confused: the tag is 1, while "{" is 123.
    if (maybeEncryptedJson.empty() || maybeEncryptedJson[0] == '{') {
        return {maybeEncryptedJson.begin(), maybeEncryptedJson.end()};
    }
    return DecryptOrFail(maybeEncryptedJson);
}

}  // namespace Core::Utils::Crypto
