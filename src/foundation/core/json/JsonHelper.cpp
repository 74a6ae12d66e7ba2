/*
 * Turns JSON values into compact text and text into values, and holds the strict checks behind the
 * header's templates. Parse reports its failures as JsonTextError. The number readers throw
 * InvalidCastError, which JsonHelper::Read catches to put the member's name in front.
 */
#include "foundation/core/json/JsonHelper.h"

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"

namespace Core::Utils {
namespace {

// Nulls in arrays stay, as dropping them would shift the other elements:
// {"a":null,"b":[null,{"c":null}]} becomes {"b":[null,{}]}.
void DropNullMembers(nlohmann::json& json) {
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end();) {
            if (it->is_null()) {
                // Erasing invalidates the iterator, so the loop goes on from the one returned.
                it = json.erase(it);
            } else {
                DropNullMembers(*it);
                ++it;
            }
        }
    } else if (json.is_array()) {
        for (auto& element : json) DropNullMembers(element);
    }
}

}  // namespace

// The base is built first, while both parameters still hold their text; only then are they moved
// into the members.
JsonMemberError::JsonMemberError(std::string memberPath, std::string reason)
    : InvalidCastError("Wrong JSON type of member " + memberPath + ": " + reason),
      memberPath_(std::move(memberPath)),
      reason_(std::move(reason)) {}

JsonTextError::JsonTextError(size_t byte)
    : ArgumentError("The text is not valid JSON (at byte " + std::to_string(byte) + ")"), byte(byte) {}

JsonTextError::JsonTextError(size_t byte, const std::string& message) : ArgumentError(message), byte(byte) {}

std::string JsonHelper::ToJsonText(nlohmann::json json) {
    DropNullMembers(json);
    // An indent of -1 puts everything on one line. With the replace handler, invalid UTF-8 becomes
    // the replacement character instead of throwing.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json JsonHelper::Parse(std::string_view text) {
    try {
        return ::Platform::ParseBoundedJson(text);
    } catch (const ::Platform::JsonBoundError& e) {
        throw JsonTextError(e.byte, e.what());
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error derives from the library's general exception, so it must be caught before it
        // or the byte position would be lost.
        throw JsonTextError(e.byte);
    } catch (const nlohmann::json::exception&) {
        // A number too large for a double (1e400): the library tells no place.
        throw JsonTextError(text.size());
    }
}

int64_t JsonHelper::ReadIntegerSigned(const nlohmann::json& json, int64_t min, int64_t max) {
    // The parser stores non-negative integers as unsigned. They are compared before the cast,
    // because 2^63 read as int64_t would turn negative and pass the range of a 64-bit field.
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(max)) throw InvalidCastError("the integer " + json.dump() + " is out of range");
        return static_cast<int64_t>(value);
    }
    if (!json.is_number_integer()) throw WrongType("an integer", json);
    const auto value = json.get<int64_t>();
    if (value < min || value > max) throw InvalidCastError("the integer " + json.dump() + " is out of range");
    return value;
}

uint64_t JsonHelper::ReadIntegerUnsigned(const nlohmann::json& json, uint64_t max) {
    if (!json.is_number_integer()) throw WrongType("an integer", json);
    // A parsed integer is signed only when negative, so -1 is out of range here, while 4.0 has
    // already failed as the wrong type.
    if (!json.is_number_unsigned() || json.get<uint64_t>() > max) {
        throw InvalidCastError("the integer " + json.dump() + " is out of range");
    }
    return json.get<uint64_t>();
}

double JsonHelper::ReadNumber(const nlohmann::json& json, double max) {
    if (!json.is_number()) throw WrongType("a number", json);
    const auto value = json.get<double>();
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(value >= -max && value <= max)) throw InvalidCastError("the number " + json.dump() + " is out of range");
    return value;
}

InvalidCastError JsonHelper::WrongType(const char* expected, const nlohmann::json& json) {
    // type_name() says "number" for integers and floats alike, which would make "expected an
    // integer, found a number" puzzling.
    const std::string found = json.is_number_float() ? "a floating-point number" : std::string("a ") + json.type_name();
    return InvalidCastError(std::string("expected ") + expected + ", found " + found);
}

std::string JsonHelper::ReasonOf(const nlohmann::json::exception& e) {
    std::string_view text = e.what();
    if (text.starts_with("[json.exception.")) {
        // For example, "[json.exception.type_error.302] type must be string" becomes "type must be
        // string"; without a closing bracket the text stays whole.
        const size_t close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

void JsonHelper::ExpectObject(const nlohmann::json& json, const char* typeName) {
    if (!json.is_object()) {
        throw InvalidCastError(std::string("Expected a JSON object for ") + typeName + ", found " + json.type_name());
    }
}

}  // namespace Core::Utils
