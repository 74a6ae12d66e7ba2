/*
 * Builds an animator's state table from JSON text or from a scene file's value, checks it, and
 * keeps the tables loaded by path for the rest of the run. Parse and FromSceneValue bring their
 * input to one JSON document and hand it to FromJson, which fills the table and validates it
 * before returning it. Load tries the prepared binary form first and falls back to Parse, then
 * shares the result through a map of its own. A malformed table ends in an
 * AnimatorControllerError, with the source name put in front where the inner check does not know
 * it.
 */
#include "platform/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorControllerBinary.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneFileValue.h"

namespace Platform {

namespace {

using nlohmann::json;

// Matches the whole word in exact case, so "Bool" is refused. "float" gives the enumerator called
// number; `source` serves only the message.
AnimatorParameterType ParameterType(const std::string& text, std::string_view source) {
    if (text == "trigger") return AnimatorParameterType::trigger;
    if (text == "bool") return AnimatorParameterType::boolean;
    if (text == "int") return AnimatorParameterType::integer;
    if (text == "float") return AnimatorParameterType::number;
    throw AnimatorControllerError(fmt::format("{}: unknown parameter type \"{}\"", source, text));
}

// Whether the mode fits the parameter's type is left to Validate, which can look the parameter up
// once the table is whole.
AnimatorConditionMode ConditionMode(const std::string& text, std::string_view source) {
    if (text == "if") return AnimatorConditionMode::ifTrue;
    if (text == "ifNot") return AnimatorConditionMode::ifNot;
    if (text == "equals") return AnimatorConditionMode::equals;
    if (text == "notEqual") return AnimatorConditionMode::notEqual;
    if (text == "greater") return AnimatorConditionMode::greater;
    if (text == "less") return AnimatorConditionMode::less;
    throw AnimatorControllerError(fmt::format("{}: unknown condition mode \"{}\"", source, text));
}

// Behaviour fields are kept as text. A string is taken as it is, since dump() would put quotes
// around it; other values become their JSON text: true gives "true", 0.5 gives "0.5".
std::string FieldText(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

// A scene file's value as the JSON it was read from (whole numbers as integers).
json ToJson(const SceneFileValue& value) {
    switch (value.GetKind()) {
        case SceneFileValue::Kind::null: return nullptr;
        case SceneFileValue::Kind::boolean: return value.AsBool();
        case SceneFileValue::Kind::number: {
            double n = value.AsNumber();
            // Below 9e15 (just under 2^53) a double holds whole numbers exactly and the cast
            // cannot overflow. It matters for text fields: 3.0 becomes the integer 3, which
            // FieldText writes as "3" and not "3.0". 0.5 and larger magnitudes stay doubles.
            if (std::trunc(n) == n && std::abs(n) < 9e15) return static_cast<std::int64_t>(n);
            return n;
        }
        case SceneFileValue::Kind::text: return value.AsText();
        case SceneFileValue::Kind::list: {
            json list = json::array();
            for (auto& item : value.AsList()) list.push_back(ToJson(item));
            return list;
        }
        case SceneFileValue::Kind::record: {
            json record = json::object();
            for (auto& [key, item] : value.AsRecord()) record[key] = ToJson(item);
            return record;
        }
        case SceneFileValue::Kind::reference: break;
    }
    // Reached for a reference at any depth of the value. The source name is not known here;
    // FromSceneValue adds it.
    throw AnimatorControllerError("a state table holds no references to objects");
}

// Declared ahead because Parse and FromSceneValue call it before its definition further down.
AnimatorController FromJson(const json& doc, std::string_view sourceName);

}  // namespace

// Linear search in table order; of two states with the same name the first is found.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return int(i);
    return -1;
}

// Stops at the first fault and changes nothing. An empty defaultState passes, as it stands for the
// first state, which is why a table without states is refused before anything else.
void AnimatorController::Validate() const {
    if (states.empty()) throw AnimatorControllerError("animator controller has no states");
    if (!defaultState.empty() && FindState(defaultState) < 0)
        throw AnimatorControllerError(fmt::format("default state \"{}\" does not exist", defaultState));
    auto findParameter = [&](const std::string& name) -> const AnimatorParameter* {
        for (auto& p : parameters)
            if (p.name == name) return &p;
        return nullptr;
    };
    for (auto& t : transitions) {
        // "any" is accepted only as a source. As a target it is an ordinary name and needs a state
        // called so.
        if (t.from != "any" && FindState(t.from) < 0)
            throw AnimatorControllerError(fmt::format("transition from unknown state \"{}\"", t.from));
        if (FindState(t.to) < 0)
            throw AnimatorControllerError(fmt::format("transition to unknown state \"{}\"", t.to));
        // Without a condition or an exit time nothing would say when to take the transition. An
        // exit time of 0 counts as one, since only its presence is asked.
        if (t.conditions.empty() && !t.exitTime)
            throw AnimatorControllerError(
                fmt::format("transition \"{}\" -> \"{}\" has neither conditions nor an exit time", t.from, t.to));
        for (auto& c : t.conditions) {
            auto* p = findParameter(c.parameter);
            if (!p) throw AnimatorControllerError(fmt::format("condition on unknown parameter \"{}\"", c.parameter));
            bool truthMode = c.mode == AnimatorConditionMode::ifTrue || c.mode == AnimatorConditionMode::ifNot;
            bool truthType = p->type == AnimatorParameterType::trigger || p->type == AnimatorParameterType::boolean;
            // Both must be about truth or both about numbers. "greater" on a bool gives false
            // against true and is refused; "greater" on an int gives false against false and
            // passes.
            if (truthMode != truthType)
                throw AnimatorControllerError(
                    fmt::format("condition mode does not fit the type of parameter \"{}\"", c.parameter));
        }
    }
}

AnimatorController AnimatorController::Parse(std::string_view text, std::string_view sourceName) {
    json doc;
    try {
        doc = Platform::ParseBoundedJson<json>(text, Platform::JsonBounds::Content());
    } catch (const json::exception& e) {
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    }
    return FromJson(doc, sourceName);
}

AnimatorController AnimatorController::FromSceneValue(const SceneFileValue& value, std::string_view sourceName) {
    // Refused before the conversion, so FromJson gets a JSON object from this path.
    if (value.GetKind() != SceneFileValue::Kind::record)
        throw AnimatorControllerError(fmt::format("{}: a state table is a record", sourceName));
    json doc;
    try {
        doc = ToJson(value);
    } catch (const AnimatorControllerError& e) {
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    }
    return FromJson(doc, sourceName);
}

namespace {

AnimatorController FromJson(const json& doc, std::string_view sourceName) {
    AnimatorController c;
    try {
        // Lists that may be absent are read with an empty array as fallback, so the loop simply
        // runs zero times. A document that is no object makes value() throw, which the catch below
        // turns into an AnimatorControllerError.
        for (auto& p : doc.value("parameters", json::array())) {
            AnimatorParameter parameter;
            parameter.name = p.at("name").get<std::string>();
            parameter.type = ParameterType(p.value("type", std::string("trigger")), sourceName);
            // Parameters of all types share one float: true is stored as 1, false as 0, the number
            // 3 as 3. Without "default" the member's own 0 stays.
            if (auto d = p.find("default"); d != p.end())
                parameter.defaultValue = d->is_boolean() ? (d->get<bool>() ? 1.f : 0.f) : d->get<float>();
            c.parameters.push_back(std::move(parameter));
        }
        // The one list that must be there: at() throws when it is missing. An empty list gets
        // through here and is refused by Validate.
        for (auto& s : doc.at("states")) {
            AnimatorStateData state;
            state.name = s.at("name").get<std::string>();
            state.tag = s.value("tag", std::string());
            state.duration = s.value("duration", 1.f);
            state.loop = s.value("loop", false);
            state.speed = s.value("speed", 1.f);
            state.animation = s.value("animation", std::string());
            for (auto& b : s.value("behaviours", json::array())) {
                StateBehaviourSpec spec;
                spec.type = b.at("type").get<std::string>();
                // What is not the type becomes a text field: {"type": "StateMachineExitTrigger",
                // "tag": "closed"} gives that type and the single field tag = "closed".
                for (auto& [key, value] : b.items())
                    if (key != "type") spec.fields[key] = FieldText(value);
                state.behaviours.push_back(std::move(spec));
            }
            c.states.push_back(std::move(state));
        }
        for (auto& t : doc.value("transitions", json::array())) {
            AnimatorTransitionData transition;
            transition.from = t.at("from").get<std::string>();
            transition.to = t.at("to").get<std::string>();
            // Left unset when absent, so that an authored 0 can be told from no exit time at all.
            if (auto e = t.find("exitTime"); e != t.end()) transition.exitTime = e->get<float>();
            for (auto& k : t.value("conditions", json::array())) {
                AnimatorCondition condition;
                condition.parameter = k.at("parameter").get<std::string>();
                // A missing mode means "if", which fits triggers and bools only; a condition on an
                // int or float has to name its mode or Validate refuses it.
                condition.mode = ConditionMode(k.value("mode", std::string("if")), sourceName);
                condition.threshold = k.value("threshold", 0.f);
                transition.conditions.push_back(std::move(condition));
            }
            c.transitions.push_back(std::move(transition));
        }
        c.defaultState = doc.value("defaultState", std::string());
    } catch (const json::exception& e) {
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    }
    // Validate's messages lack the source name, so it is added here. The try above catches only
    // JSON errors: those from ParameterType and ConditionMode already carry the name and pass
    // through without getting it twice.
    try {
        c.Validate();
    } catch (const AnimatorControllerError& e) {
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    }
    return c;
}

}  // namespace

// The map is keyed by the path as given, so "A" and "A.json" are two entries. std::less<> lets the
// string_view be looked up without making a string. Callers with the same path share one table,
// which is const for that reason.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> loaded;
    if (auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto source = PreparedSource::Find(resourcePath);
    const auto notFound = [&] {
        return AnimatorControllerError(fmt::format("animator controller \"{}\" not found", resourcePath));
    };
    if (!source) throw notFound();
    // The build's prepared form when it was made from this very text, else the JSON.
    std::optional<AnimatorController> prepared;
    // A source without a hash cannot be matched to a prepared file, so that step is skipped. Read
    // gives nothing for a file made from other text, and the JSON is used instead.
    if (const auto hash = source->Hash()) {
        if (auto bytes = Resources::Map(AnimatorControllerBinary::PreparedPath(resourcePath)))
            prepared = AnimatorControllerBinary::Read(bytes->text(), *hash);
    }
    if (!prepared) {
        // The text is fetched only when the prepared form did not serve.
        const auto text = source->Text();
        if (!text) throw notFound();
        prepared = Parse(*text, resourcePath);
    }
    auto controller = std::make_shared<const AnimatorController>(std::move(*prepared));
    // Reached only on success: a load that threw leaves no entry, and the next call tries again.
    loaded.emplace(std::string(resourcePath), controller);
    return controller;
}

}  // namespace Platform
