/*
 * Typed reads of a scene file value: each accessor goes through one checked lookup, so asking for
 * the wrong kind ends in an exception whose text comes from KindName.
 */
#include "platform/scene/SceneFileValue.h"

#include <stdexcept>

namespace Platform {

namespace {

template <typename T>
const T& Get(const auto& data, SceneFileValue::Kind wanted) {
    if (auto* value = std::get_if<T>(&data)) return *value;
    // The variant's index doubles as the Kind, so the enum must list its kinds in the order of the
    // variant's types. AsNumber on a text gives "expected a number, found a text".
    throw std::invalid_argument(std::string("expected ") + SceneFileValue::KindName(wanted) + ", found " +
                                SceneFileValue::KindName(SceneFileValue::Kind(data.index())));
}

}  // namespace

bool SceneFileValue::AsBool() const { return Get<bool>(data, Kind::boolean); }
double SceneFileValue::AsNumber() const { return Get<double>(data, Kind::number); }
const std::string& SceneFileValue::AsText() const { return Get<std::string>(data, Kind::text); }
const SceneFileValue::List& SceneFileValue::AsList() const { return Get<List>(data, Kind::list); }
const SceneFileValue::Record& SceneFileValue::AsRecord() const { return Get<Record>(data, Kind::record); }
const std::string& SceneFileValue::ReferencePath() const { return Get<Reference>(data, Kind::reference).path; }

const SceneFileValue* SceneFileValue::Find(std::string_view name) const {
    // Throws when the value is no record, null included; of two members with the same name the
    // first wins.
    for (auto& [key, value] : AsRecord())
        if (key == name) return &value;
    return nullptr;
}

const char* SceneFileValue::KindName(Kind kind) {
    switch (kind) {
        case Kind::null: return "null";
        case Kind::boolean: return "a truth value";
        case Kind::number: return "a number";
        case Kind::text: return "a text";
        case Kind::list: return "a list";
        case Kind::record: return "a record";
        case Kind::reference: return "a reference";
    }
    return "?";
}

}  // namespace Platform
