#pragma once
// The signed envelope {data, signature} of a record exchanged with the game
// server: the record's JSON text (or the text itself for a string record) and
// its ProgressSignature.

#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/crypto/ProgressSignature.h"
#include "foundation/core/json/JsonHelper.h"

namespace Core::Utils::Crypto {

template <typename T>
struct SignedDataDto {
    std::string data;
    std::string signature;

    SignedDataDto() = default;
    // Wraps and signs the record.
    explicit SignedDataDto(const T& record) : data(ConvertToString(record)), signature(ProgressSignature::Sign(data)) {}

    // Wraps and signs a text as it is (it does not read an envelope).
    static SignedDataDto FromString(std::string serializedJson) {
        SignedDataDto dto;
        dto.data = std::move(serializedJson);
        dto.signature = ProgressSignature::Sign(dto.data);
        return dto;
    }

    static std::string ConvertToString(const T& record) {
        if constexpr (std::is_convertible_v<const T&, std::string>) {
            return record;
        } else {
            return JsonHelper::ToJson(record);
        }
    }

    // Both members there and the signature that of the data, exactly.
    bool IsValid() const {
        return !data.empty() && !signature.empty() && ProgressSignature::Sign(data) == signature;
    }
};

template <typename T>
void to_json(nlohmann::json& json, const SignedDataDto<T>& dto) {
    json = nlohmann::json{{"data", dto.data}, {"signature", dto.signature}};
}

template <typename T>
void from_json(const nlohmann::json& json, SignedDataDto<T>& dto) {
    JsonHelper::ExpectObject(json, "SignedDataDto");
    JsonHelper::Read(json, "data", dto.data);
    JsonHelper::Read(json, "signature", dto.signature);
}

}  // namespace Core::Utils::Crypto
