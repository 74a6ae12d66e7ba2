#pragma once
// Records to JSON text and back, with the one form every stored and exchanged
// JSON text of the game has: compact (no indentation, no line breaks) and without
// null members. Members are named as the fields; members missing from a text
// keep the field's default, members the record does not have are ignored.
//
// A record gets its conversions with HOTEL_JSON_DECLARE in its header and
// HOTEL_JSON_RECORD(Type, field, ...) in its .cpp; an empty std::optional field
// is a null member and so is left out of the text.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace nlohmann {

template <typename T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) {
            j = *value;
        } else {
            j = nullptr;
        }
    }
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
        } else {
            value = j.get<T>();
        }
    }
};

}  // namespace nlohmann

namespace Core::Utils {

class JsonHelper {
public:
    template <typename T>
    static std::string ToJson(const T& record) {
        nlohmann::json json = record;
        return ToJsonText(std::move(json));
    }

    template <typename T>
    static T FromJson(std::string_view text) {
        return Parse(text).get<T>();
    }

    // Compact text of the value, with the null members of its objects (at any
    // depth) left out.
    static std::string ToJsonText(nlohmann::json json);
    // Parse errors are nlohmann::json::parse_error.
    static nlohmann::json Parse(std::string_view text);

    // Reads one member into the field when it is there; a missing member keeps
    // the field as it is, and so does a null one unless the field is optional.
    template <typename T>
    static void Read(const nlohmann::json& json, const char* name, T& field) {
        auto it = json.find(name);
        if (it == json.end()) return;
        if constexpr (IsOptional<T>::value) {
            it->get_to(field);
        } else {
            if (!it->is_null()) it->get_to(field);
        }
    }

    // InvalidCastError unless the value is an object.
    static void ExpectObject(const nlohmann::json& json, const char* typeName);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace Core::Utils

#define HOTEL_JSON_WRITE_MEMBER_(member) json[#member] = record.member;
#define HOTEL_JSON_READ_MEMBER_(member) ::Core::Utils::JsonHelper::Read(json, #member, record.member);

// Defines the conversions declared by HOTEL_JSON_DECLARE, member by member, each
// member read with READ_MEMBER.
#define HOTEL_JSON_RECORD_READ_WITH(READ_MEMBER, Type, ...)                             \
    void to_json(nlohmann::json& json, const Type& record) {                            \
        json = nlohmann::json::object();                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(HOTEL_JSON_WRITE_MEMBER_, __VA_ARGS__)) \
    }                                                                                   \
    void from_json(const nlohmann::json& json, Type& record) {                          \
        ::Core::Utils::JsonHelper::ExpectObject(json, #Type);                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(READ_MEMBER, __VA_ARGS__))              \
    }

// Defines the conversions declared by HOTEL_JSON_DECLARE, member by member.
#define HOTEL_JSON_RECORD(Type, ...) HOTEL_JSON_RECORD_READ_WITH(HOTEL_JSON_READ_MEMBER_, Type, __VA_ARGS__)
