#pragma once
// The enciphered stored form: one tag byte naming the cipher (1, the only one),
// then the bytes enciphered with Crypto1 and the cipher key of KeySettings.
// Reading lets a plain JSON object through.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/json/JsonHelper.h"

namespace Core::Utils::Crypto {

class EncryptHelper {
public:
    static constexpr uint8_t cipherTag = 1;

    static std::vector<uint8_t> Encrypt(std::span<const uint8_t> data);
    static std::vector<uint8_t> Encrypt(std::string_view text);

    // The deciphered bytes after the tag; a tag other than 1 is a GameError
    // "Unknown ctype: " + the tag (-1 for an empty part).
    // ArgumentOutOfRangeError when the part is not inside the array.
    static std::vector<uint8_t> DecryptOrFail(std::span<const uint8_t> encryptedBytes, size_t index, size_t count);
    static std::vector<uint8_t> DecryptOrFail(std::span<const uint8_t> encryptedBytes);

    // The bytes unchanged when they are empty or begin with "{"; otherwise deciphered.
    static std::vector<uint8_t> DecryptJson(std::span<const uint8_t> maybeEncryptedJson);

    // The record as plain JSON (null members written), enciphered.
    template <typename T>
    static std::vector<uint8_t> Serialize(const T& record) {
        nlohmann::json json = record;
        return Encrypt(json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }

    // The record read back; text that is no JSON is a JsonTextError that names
    // only the place (never the deciphered text).
    template <typename T>
    static T Deserialize(std::span<const uint8_t> maybeEncryptedJson) {
        auto bytes = DecryptJson(maybeEncryptedJson);
        return JsonHelper::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
            .template get<T>();
    }
};

}  // namespace Core::Utils::Crypto
