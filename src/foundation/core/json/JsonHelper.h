#pragma once
// Records to JSON text and back, with the one form every stored and exchanged
// JSON text of the game has: compact (no indentation, no line breaks) and without
// null members. Members are named as the fields; members missing from a text
// keep the field's default, members the record does not have are ignored.
//
// A record gets its conversions with HOTEL_JSON_DECLARE in its header and
// HOTEL_JSON_RECORD(Type, field, ...) in its .cpp; an empty std::optional field
// is a null member and so is left out of the text.
//
// Reading is strict about JSON types: a truth value only from true or false, an
// integer only from a JSON integer inside the field's range (no 4.9, no true, no
// 3000000000 in a 32-bit field), a floating-point field from any number inside
// its range, a list from an array. A member that does not fit is a
// JsonMemberError naming it.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/log/Errors.h"
#include "platform/json/Json.h"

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

// A member whose JSON value does not fit its field: "Wrong JSON type of member
// tracking.timeInGame: expected an integer, found a string".
class JsonMemberError : public InvalidCastError {
public:
    JsonMemberError(std::string memberPath, std::string reason);

    // Member names from the outermost record read, joined by full stops.
    const std::string& memberPath() const { return memberPath_; }
    const std::string& reason() const { return reason_; }

private:
    std::string memberPath_;
    std::string reason_;
};

// JSON text that cannot be read. Its message gives only the place (and the bound
// a text went past): the JSON library's own messages quote the text read last,
// which may be a key or an id.
class JsonTextError : public ArgumentError {
public:
    explicit JsonTextError(size_t byte);
    JsonTextError(size_t byte, const std::string& message);
    size_t byte;
};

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
    // The JSON value of the text, read through the bounded reader of outside JSON
    // (platform/json/BoundedJson.h); text that is no JSON (a syntax error, a number
    // beyond the range of a double) or is past the reader's bounds is a JsonTextError.
    static nlohmann::json Parse(std::string_view text);

    // Reads one member into the field when it is there; a missing member keeps
    // the field as it is, and so does a null one unless the field is optional.
    template <typename T>
    static void Read(const nlohmann::json& json, const char* name, T& field) {
        auto it = json.find(name);
        if (it == json.end()) return;
        if (!IsOptional<T>::value && it->is_null()) return;
        try {
            ReadValue(*it, field);
        } catch (const JsonMemberError& e) {
            throw JsonMemberError(std::string(name) + "." + e.memberPath(), e.reason());
        } catch (const nlohmann::json::exception& e) {
            throw JsonMemberError(name, ReasonOf(e));
        } catch (const InvalidCastError& e) {
            throw JsonMemberError(name, e.what());
        }
    }

    // The value into the field, with the strict types above; a value that does
    // not fit is an InvalidCastError (or a JsonMemberError from a nested record).
    template <typename T>
    static void ReadValue(const nlohmann::json& json, T& field) {
        if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                field.reset();
            } else {
                typename T::value_type value{};
                ReadValue(json, value);
                field = std::move(value);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) throw WrongType("true or false", json);
            field = json.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            field = static_cast<T>(ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else if constexpr (std::is_floating_point_v<T>) {
            field = static_cast<T>(ReadNumber(json, static_cast<double>(std::numeric_limits<T>::max())));
        } else if constexpr (IsVector<T>::value) {
            if (!json.is_array()) throw WrongType("an array", json);
            T items;
            items.reserve(json.size());
            for (auto& element : json) {
                typename T::value_type item{};
                ReadValue(element, item);
                items.push_back(std::move(item));
            }
            field = std::move(items);
        } else if constexpr (IsStringMap<T>::value) {
            if (!json.is_object()) throw WrongType("an object", json);
            T items;
            for (auto& [key, element] : json.items()) ReadValue(element, items[key]);
            field = std::move(items);
        } else {
            json.get_to(field);
        }
    }

    // InvalidCastError unless the value is an object.
    static void ExpectObject(const nlohmann::json& json, const char* typeName);

private:
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <typename T>
    struct IsStringMap : std::false_type {};
    template <typename T>
    struct IsStringMap<std::map<std::string, T>> : std::true_type {};

    // A JSON integer inside [min, max] (unsigned 64-bit values beyond max are refused too).
    static int64_t ReadIntegerSigned(const nlohmann::json& json, int64_t min, int64_t max);
    static uint64_t ReadIntegerUnsigned(const nlohmann::json& json, uint64_t max);
    template <typename T>
    static auto ReadInteger(const nlohmann::json& json, T min, T max) {
        if constexpr (std::is_signed_v<T>) {
            return ReadIntegerSigned(json, min, max);
        } else {
            return ReadIntegerUnsigned(json, max);
        }
    }
    // A JSON number whose magnitude is at most max.
    static double ReadNumber(const nlohmann::json& json, double max);
    static InvalidCastError WrongType(const char* expected, const nlohmann::json& json);
    // The library's message without its "[json.exception...]" prefix.
    static std::string ReasonOf(const nlohmann::json::exception& e);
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
