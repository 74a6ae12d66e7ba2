/*
 * Turns clip text into curves that can be sampled at a time, and keeps one shared copy of the
 * result per resource path. Load looks in its cache first, then tries the prepared binary, and
 * falls back to Parse on the JSON text. Parse refuses curves with no keys or with keys out of time
 * order, and Sample relies on that order when it walks the keys. Find and Sample only read, so the
 * clips Load hands out as const can serve many players at once.
 */
#include "platform/animation/ObjectClips.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ObjectClipsBinary.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {
// Matches the exact, case-sensitive name against a small table. A new property needs a row here as
// well as an enumerator. The error leaves out the source name because Parse adds it on the way
// out.
ObjectClipProperty PropertyOf(const std::string& name) {
    static const std::pair<const char*, ObjectClipProperty> names[] = {
        {"x", ObjectClipProperty::x},           {"y", ObjectClipProperty::y},
        {"z", ObjectClipProperty::z},           {"rotation", ObjectClipProperty::rotation},
        {"scaleX", ObjectClipProperty::scaleX}, {"scaleY", ObjectClipProperty::scaleY},
        {"active", ObjectClipProperty::active}, {"anchoredX", ObjectClipProperty::anchoredX},
        {"anchoredY", ObjectClipProperty::anchoredY},
    };
    for (auto& [n, p] : names)
        if (name == n) return p;
    throw AnimatorControllerError(fmt::format("unknown clip property \"{}\"", name));
}
}  // namespace

// Holds the first value before the first key and the last value after the last. With keys (0, 0)
// and (0.5, 90), time 0.25 gives 0 + 90 * 0.25 / 0.5 = 45.
float ObjectClipCurve::Sample(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        auto [t0, v0] = keys[i];
        auto [t1, v1] = keys[i + 1];
        // The test is strict, so a time exactly on a later key moves on to the next pair. Where
        // two later keys share a time, the second one's value counts from that time on, which lets
        // a curve jump.
        if (time < t1) {
            // The flag is held, not blended: with keys (0, 0) and (0.2, 1) it stays 0 at time 0.1
            // and becomes 1 at 0.2.
            if (property == ObjectClipProperty::active) return v0;
            return t1 > t0 ? v0 + (v1 - v0) * (time - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

// The pointer leads into the clips vector, so it lasts only as long as this object and its vector
// stay unchanged. With duplicate names the first clip wins.
const ObjectClip* ObjectClips::Find(std::string_view name) const {
    for (auto& c : clips)
        if (c.name == name) return &c;
    return nullptr;
}

ObjectClips ObjectClips::Parse(std::string_view text, std::string_view sourceName) {
    ObjectClips out;
    try {
        auto doc = Platform::ParseBoundedJson(text, Platform::JsonBounds::Content());
        for (auto& c : doc.at("clips")) {
            ObjectClip clip;
            clip.name = c.at("name").get<std::string>();
            float last = 0;
            for (auto& k : c.at("curves")) {
                ObjectClipCurve curve;
                curve.path = k.value("path", std::string());
                curve.property = PropertyOf(k.at("property").get<std::string>());
                for (auto& key : k.at("keys")) curve.keys.emplace_back(key.at(0).get<float>(), key.at(1).get<float>());
                if (curve.keys.empty())
                    throw AnimatorControllerError(fmt::format("a curve of clip \"{}\" has no keys", clip.name));
                // Equal times pass this test, since only a key earlier than the one before it
                // counts as unsorted.
                if (!std::is_sorted(curve.keys.begin(), curve.keys.end(),
                                    [](auto& a, auto& b) { return a.first < b.first; }))
                    throw AnimatorControllerError(fmt::format("keys of clip \"{}\" are not sorted by time", clip.name));
                last = std::max(last, curve.keys.back().first);
                clip.curves.push_back(std::move(curve));
            }
            // Curves ending at 0.5 and 0.8 give a default duration of 0.8; a clip with an empty
            // curve list gets 0.
            clip.duration = c.value("duration", last);
            out.clips.push_back(std::move(clip));
        }
    } catch (const nlohmann::json::exception& e) {
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    } catch (const AnimatorControllerError& e) {
        // Errors raised inside the loop know the clip but not its source, so they are caught and
        // thrown again with the source name in front.
        throw AnimatorControllerError(fmt::format("{}: {}", sourceName, e.what()));
    }
    return out;
}

std::shared_ptr<const ObjectClips> ObjectClips::Load(std::string_view resourcePath) {
    // The transparent comparison lets a string_view be looked up without building a string. The
    // map keeps a reference to each entry, so loaded clips outlive their users.
    static std::map<std::string, std::shared_ptr<const ObjectClips>, std::less<>> loaded;
    if (auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto source = PreparedSource::Find(resourcePath);
    const auto notFound = [&] { return AnimatorControllerError(fmt::format("clips \"{}\" not found", resourcePath)); };
    if (!source) throw notFound();
    // The build's prepared form when it was made from this very text, else the JSON.
    std::optional<ObjectClips> prepared;
    if (const auto hash = source->Hash()) {
        if (auto bytes = Resources::Map(ObjectClipsBinary::PreparedPath(resourcePath)))
            prepared = ObjectClipsBinary::Read(bytes->text(), *hash);
    }
    if (!prepared) {
        const auto text = source->Text();
        if (!text) throw notFound();
        prepared = Parse(*text, resourcePath);
    }
    auto clips = std::make_shared<const ObjectClips>(std::move(*prepared));
    // Reached only on success: a load that throws leaves no entry, and the next call for that path
    // tries again.
    loaded.emplace(std::string(resourcePath), clips);
    return clips;
}

}  // namespace Platform
