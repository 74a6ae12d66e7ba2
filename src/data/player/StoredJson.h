#pragma once
// Conversions of the records of the player file. They follow the shared JSON
// rules (foundation/core/JsonHelper.h) and, on reading, name the member whose
// JSON type does not fit its field, with the path from the record that was read:
// "tracking.timeInGame".
//
// A record gets them with HOTEL_JSON_DECLARE in its header and
// HOTEL_STORED_JSON_RECORD(Type, member, ...) in its .cpp.

#include "foundation/core/json/JsonHelper.h"

namespace Model::Players {

// A member of a stored record whose JSON value does not fit its field.
using StoredMemberError = Core::Utils::JsonMemberError;

class StoredJson {
public:
    // Reads one member as JsonHelper::Read does; a failure names the member.
    template <typename T>
    static void Read(const nlohmann::json& json, const char* name, T& field) {
        Core::Utils::JsonHelper::Read(json, name, field);
    }
};

}  // namespace Model::Players

#define HOTEL_STORED_JSON_READ_MEMBER_(member) ::Model::Players::StoredJson::Read(json, #member, record.member);

// Defines the conversions declared by HOTEL_JSON_DECLARE, member by member; a
// member of the wrong type is an error that names it.
#define HOTEL_STORED_JSON_RECORD(Type, ...) \
    HOTEL_JSON_RECORD_READ_WITH(HOTEL_STORED_JSON_READ_MEMBER_, Type, __VA_ARGS__)
