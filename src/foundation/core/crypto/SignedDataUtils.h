#pragma once
// Opens a signed envelope received from the game server.

#include <optional>
#include <string>
#include <type_traits>

#include "foundation/core/crypto/SignedDataDto.h"
#include "foundation/core/json/JsonHelper.h"

namespace Core::Utils::Crypto {

class SignedDataUtils {
public:
    // The record in the envelope; none when there is no envelope or its
    // signature does not match.
    template <typename T>
    static std::optional<T> GetIfDefinedAndValid(const SignedDataDto<T>* dto) {
        if (!dto || !dto->IsValid()) return std::nullopt;
        // A string record travels as itself, not as JSON (see SignedDataDto::ConvertToString).
        if constexpr (std::is_same_v<T, std::string>) {
            return dto->data;
        } else {
            return JsonHelper::FromJson<T>(dto->data);
        }
    }

    template <typename T>
    static std::optional<T> GetIfDefinedAndValid(const std::optional<SignedDataDto<T>>& dto) {
        return GetIfDefinedAndValid<T>(dto ? &*dto : nullptr);
    }
};

}  // namespace Core::Utils::Crypto
