/*
 * Writes a state table as flat binary and reads it back. Write and Read walk the same fields in
 * the same order, with no names or offsets in the bytes, so a change to one needs the same change
 * to the other and a new version number. Read answers with an empty optional when it refuses the
 * bytes, which lets AnimatorController::Load go on with the JSON text.
 */
#include "platform/animation/AnimatorControllerBinary.h"

#include "platform/files/PreparedBytes.h"

namespace Platform {

namespace {

using PreparedBytes::Put;
using PreparedBytes::PutText;
using PreparedBytes::Reader;

constexpr char magic[4] = {'H', 'A', 'C', 'B'};
// Raise this when the layout changes: Read refuses files with another number, and they are then
// passed over for the JSON.
constexpr uint32_t version = 1;

}  // namespace

// Only a closing ".json" is dropped; another ending stays, so "a.txt" gives "a.txt.controller".
std::string AnimatorControllerBinary::PreparedPath(std::string_view resourcePath) {
    if (resourcePath.ends_with(".json")) resourcePath.remove_suffix(5);
    return std::string(resourcePath) + ".controller";
}

std::string AnimatorControllerBinary::Write(const AnimatorController& controller, uint64_t sourceHash) {
    std::string out(magic, sizeof(magic));
    Put(out, version);
    Put(out, sourceHash);
    Put(out, uint32_t(controller.parameters.size()));
    for (const AnimatorParameter& p : controller.parameters) {
        PutText(out, p.name);
        // The enumerator's position is what is stored, here and for condition modes, so reordering
        // either enum changes the meaning of files already written.
        Put(out, uint8_t(p.type));
        Put(out, p.defaultValue);
    }
    Put(out, uint32_t(controller.states.size()));
    for (const AnimatorStateData& s : controller.states) {
        PutText(out, s.name);
        PutText(out, s.tag);
        Put(out, s.duration);
        Put(out, uint8_t(s.loop ? 1 : 0));
        Put(out, s.speed);
        PutText(out, s.animation);
        Put(out, uint32_t(s.behaviours.size()));
        for (const StateBehaviourSpec& b : s.behaviours) {
            PutText(out, b.type);
            Put(out, uint32_t(b.fields.size()));
            for (const auto& [key, value] : b.fields) {
                PutText(out, key);
                PutText(out, value);
            }
        }
    }
    Put(out, uint32_t(controller.transitions.size()));
    for (const AnimatorTransitionData& t : controller.transitions) {
        PutText(out, t.from);
        PutText(out, t.to);
        Put(out, uint8_t(t.exitTime ? 1 : 0));
        // Written even when there is no exit time, which keeps the record's shape the same; the
        // flag byte before it tells an absent time from a real 0.
        Put(out, t.exitTime.value_or(0.f));
        Put(out, uint32_t(t.conditions.size()));
        for (const AnimatorCondition& c : t.conditions) {
            PutText(out, c.parameter);
            Put(out, uint8_t(c.mode));
            Put(out, c.threshold);
        }
    }
    PutText(out, controller.defaultState);
    return out;
}

std::optional<AnimatorController> AnimatorControllerBinary::Read(std::string_view bytes, uint64_t sourceHash) {
    if (bytes.size() < sizeof(magic) || std::memcmp(bytes.data(), magic, sizeof(magic)) != 0) return std::nullopt;
    Reader r(bytes.substr(sizeof(magic)));
    // The operands run left to right, which takes the version and then the hash as Write put them.
    // r.ok is asked as well so that a header cut short is refused.
    if (r.Take<uint32_t>() != version || r.Take<uint64_t>() != sourceHash || !r.ok) return std::nullopt;
    AnimatorController c;
    // The number given to Count is the fewest bytes one element takes in Write's layout: here 4
    // for the name's length, 1 for the type and 4 for the default make 9. A state comes to 25 and
    // a transition to 17 in the same way. Keep them in step with Write.
    c.parameters.resize(r.Count(9));
    for (AnimatorParameter& p : c.parameters) {
        p.name = r.Text();
        const uint8_t type = r.Take<uint8_t>();
        // Checked before the cast against the last enumerator: 3 passes, 4 is refused. An
        // enumerator added after it has to be named here.
        if (type > uint8_t(AnimatorParameterType::number)) return std::nullopt;
        p.type = AnimatorParameterType(type);
        p.defaultValue = r.Take<float>();
    }
    c.states.resize(r.Count(25));
    for (AnimatorStateData& s : c.states) {
        s.name = r.Text();
        s.tag = r.Text();
        s.duration = r.Take<float>();
        s.loop = r.Take<uint8_t>() != 0;
        s.speed = r.Take<float>();
        s.animation = r.Text();
        s.behaviours.resize(r.Count(8));
        for (StateBehaviourSpec& b : s.behaviours) {
            b.type = r.Text();
            const size_t fields = r.Count(8);
            for (size_t i = 0; i < fields && r.ok; ++i) {
                // The key is read in a statement of its own. In one assignment the right side
                // would be evaluated first, and the value would be read in the key's place.
                std::string key = r.Text();
                b.fields[std::move(key)] = r.Text();
            }
        }
        if (!r.ok) return std::nullopt;
    }
    c.transitions.resize(r.Count(17));
    for (AnimatorTransitionData& t : c.transitions) {
        t.from = r.Text();
        t.to = r.Text();
        const bool hasExitTime = r.Take<uint8_t>() != 0;
        const float exitTime = r.Take<float>();
        if (hasExitTime) t.exitTime = exitTime;
        t.conditions.resize(r.Count(9));
        for (AnimatorCondition& k : t.conditions) {
            k.parameter = r.Text();
            const uint8_t mode = r.Take<uint8_t>();
            if (mode > uint8_t(AnimatorConditionMode::less)) return std::nullopt;
            k.mode = AnimatorConditionMode(mode);
            k.threshold = r.Take<float>();
        }
        if (!r.ok) return std::nullopt;
    }
    c.defaultState = r.Text();
    // Bytes left over are refused just as missing ones are.
    if (!r.ok || !r.AtEnd()) return std::nullopt;
    // A table whose names do not meet is refused as the JSON would be.
    try {
        c.Validate();
    } catch (const AnimatorControllerError&) {
        // No error leaves here; if the JSON has the same fault, Parse reports it with its source
        // name.
        return std::nullopt;
    }
    return c;
}

}  // namespace Platform
