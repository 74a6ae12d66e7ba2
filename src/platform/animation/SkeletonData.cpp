/*
 * Turns a skeleton's JSON text into SkeletonData, finds its parts by name and keeps loaded
 * skeletons by resource path. Parse fills regions, bones, slots, skins and animations in that
 * order, because names in a later section are resolved against the lists already filled; bones and
 * slots are then held as indices. A JSON error or a broken reference leaves Parse as a
 * SkeletonDataError that starts with the source name. Load sits on top: it prefers the prepared
 * binary whose hash matches the source, and otherwise hands the text to Parse.
 */
#include "platform/animation/SkeletonData.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/animation/SkeletonDataBinary.h"
#include "platform/json/BoundedJson.h"
#include "platform/resources/PreparedSource.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {

using nlohmann::json;

Color ReadColor(const json& v) {
    auto c = v.get<std::vector<float>>();
    // The size is checked before the indexing below, which has no bounds check of its own. With
    // three numbers alpha becomes 1, so [1, 0.5, 0] reads as opaque.
    if (c.size() != 4 && c.size() != 3) throw SkeletonDataError("a colour has 3 or 4 numbers");
    return {c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.f};
}

// `values` is how many numbers follow the time: 1 for rotate, 2 for translate and scale. A rotate
// key [0.5, 8] becomes time 0.5, a = 8, b = 0.
std::vector<BoneKey> ReadBoneKeys(const json& keys, int values) {
    std::vector<BoneKey> out;
    for (auto& k : keys) {
        auto n = k.get<std::vector<float>>();
        if (int(n.size()) != 1 + values) throw SkeletonDataError(fmt::format("a bone key has {} numbers", 1 + values));
        out.push_back({n[0], n[1], values > 1 ? n[2] : 0.f});
    }
    return out;
}

// Equal neighbouring times pass, so two keys may share a moment; only a step back in time is
// refused. Lists of no key or one key pass without a comparison.
template <class Key> void CheckSorted(const std::vector<Key>& keys, const std::string& where) {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) throw SkeletonDataError(fmt::format("keys of {} are not sorted by time", where));
}

// Takes the last key for the latest one, which holds only after CheckSorted has accepted the list.
// No keys count as time 0.
template <class Key> float LastTime(const std::vector<Key>& keys) { return keys.empty() ? 0.f : keys.back().time; }

}  // namespace

const RegionAttachment* SkinData::Find(int slot, std::string_view attachmentName) const {
    // Holds a view of the name, so a lookup builds no string; AttachmentKeyLess compares it with
    // the stored strings.
    const std::pair<int, std::string_view> key{slot, attachmentName};
    const auto it = std::lower_bound(attachments.begin(), attachments.end(), key,
                                     [](const auto& entry, const auto& k) { return AttachmentKeyLess{}(entry.first, k); });
    // lower_bound gives the first entry not less than the key, which may be a different one. With
    // entries (0, "head") and (2, "head"), a search for (1, "head") stops at the second; the key
    // is less than it, so the result is null. The pointer leads into `attachments` and lasts only
    // while that vector is unchanged.
    return it == attachments.end() || AttachmentKeyLess{}(key, it->first) ? nullptr : &it->second;
}

// Scans from the front, so the first of two bones with one name wins. Parse also calls this while
// `bones` is still growing, and then it sees only the bones read so far.
int SkeletonData::FindBone(std::string_view n) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == n) return int(i);
    return -1;
}
int SkeletonData::FindSlot(std::string_view n) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == n) return int(i);
    return -1;
}
// The pointer leads into `regions`, so it does not survive a change to that vector; FindSkin and
// FindAnimation work the same way on theirs.
const SkeletonRegion* SkeletonData::FindRegion(std::string_view n) const {
    for (auto& r : regions)
        if (r.name == n) return &r;
    return nullptr;
}
const SkinData* SkeletonData::FindSkin(std::string_view n) const {
    for (auto& s : skins)
        if (s.name == n) return &s;
    return nullptr;
}
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view n) const {
    for (auto& a : animations)
        if (a.name == n) return &a;
    return nullptr;
}

std::string SkeletonData::RegionSpriteKey(std::string_view regionName) const {
    // Without a page the bare region name is the key, with no slash in front.
    return atlasPage.empty() ? std::string(regionName) : fmt::format("{}/{}", atlasPage, regionName);
}

std::optional<Rect> SkeletonData::RegionUv(const SkeletonRegion& r) const {
    // Keeps the divisions below away from a zero page size, which is also what Parse leaves when
    // the JSON gives none.
    if (atlasWidth <= 0 || atlasHeight <= 0) return std::nullopt;
    float w = float(atlasWidth), h = float(atlasHeight);
    // A 64 by 64 region at (64, 0) of a 256 by 256 page gives x 0.25, y 0, width 0.25 and height
    // 0.25.
    return Rect{float(r.x) / w, float(r.y) / h, float(r.width) / w, float(r.height) / h};
}

SkeletonData SkeletonData::Parse(std::string_view text, std::string_view sourceName) {
    SkeletonData d;
    try {
        json doc = Platform::ParseBoundedJson<json>(text, Platform::JsonBounds::Content());
        d.name = doc.value("name", std::string(sourceName));
        d.atlasPage = doc.value("atlasPage", std::string());
        d.atlasWidth = doc.value("atlasWidth", 0);
        d.atlasHeight = doc.value("atlasHeight", 0);
        for (auto& r : doc.value("regions", json::array()))
            d.regions.push_back({r.at("name").get<std::string>(), r.value("x", 0), r.value("y", 0),
                                 r.at("width").get<int>(), r.at("height").get<int>()});
        for (auto& b : doc.at("bones")) {
            BoneData bone;
            bone.name = b.at("name").get<std::string>();
            if (auto p = b.find("parent"); p != b.end()) {
                // The bone itself is not in the list yet, so naming itself or a later bone gives
                // -1 and fails. Each parent index is therefore smaller than its child's, which
                // rules out cycles.
                bone.parent = d.FindBone(p->get<std::string>());
                if (bone.parent < 0)
                    throw SkeletonDataError(fmt::format("bone \"{}\" names the parent \"{}\", which does not come before it",
                                                        bone.name, p->get<std::string>()));
            }
            bone.x = b.value("x", 0.f);
            bone.y = b.value("y", 0.f);
            bone.rotation = b.value("rotation", 0.f);
            bone.scaleX = b.value("scaleX", 1.f);
            bone.scaleY = b.value("scaleY", 1.f);
            d.bones.push_back(std::move(bone));
        }
        // A missing "bones" already threw in at(); this catches an empty list.
        if (d.bones.empty()) throw SkeletonDataError("a skeleton needs at least one bone");
        for (auto& s : doc.value("slots", json::array())) {
            SlotData slot;
            slot.name = s.at("name").get<std::string>();
            slot.bone = d.FindBone(s.at("bone").get<std::string>());
            if (slot.bone < 0) throw SkeletonDataError(fmt::format("slot \"{}\" names an unknown bone", slot.name));
            slot.attachment = s.value("attachment", std::string());
            if (auto c = s.find("color"); c != s.end()) slot.color = ReadColor(*c);
            d.slots.push_back(std::move(slot));
        }
        for (auto& k : doc.value("skins", json::array())) {
            SkinData skin;
            skin.name = k.at("name").get<std::string>();
            // Kept in a named variable because items() only refers to the object it walks; called
            // on the temporary from value(), it would outlive that object during the loop.
            const json attachments = k.value("attachments", json::object());
            // Puts the attachments in the order SkinData::Find searches by. The JSON object is
            // walked by slot name, not by slot index: with "torso" as slot 0 and "head" as slot 1,
            // "head" comes first there, and the map puts slot 0 back in front.
            std::map<std::pair<int, std::string>, RegionAttachment, AttachmentKeyLess> byKey;
            for (auto& [slotName, byName] : attachments.items()) {
                int slot = d.FindSlot(slotName);
                if (slot < 0) throw SkeletonDataError(fmt::format("skin \"{}\" names an unknown slot \"{}\"", skin.name, slotName));
                for (auto& [attachmentName, a] : byName.items()) {
                    RegionAttachment attachment;
                    attachment.name = attachmentName;
                    // Without a "region" the attachment's own name serves as the region name, and
                    // it must exist among the regions just the same.
                    attachment.region = a.value("region", attachmentName);
                    if (!d.FindRegion(attachment.region))
                        throw SkeletonDataError(fmt::format("attachment \"{}\" names an unknown region \"{}\"",
                                                            attachmentName, attachment.region));
                    attachment.x = a.value("x", 0.f);
                    attachment.y = a.value("y", 0.f);
                    attachment.rotation = a.value("rotation", 0.f);
                    attachment.width = a.value("width", 1.f);
                    attachment.height = a.value("height", 1.f);
                    if (auto c = a.find("color"); c != a.end()) attachment.color = ReadColor(*c);
                    byKey[{slot, attachmentName}] = std::move(attachment);
                }
            }
            // The attachments are moved out of the map, while the keys are copied, since a map's
            // keys are const.
            skin.attachments.assign(std::make_move_iterator(byKey.begin()), std::make_move_iterator(byKey.end()));
            d.skins.push_back(std::move(skin));
        }
        for (auto& a : doc.value("animations", json::array())) {
            SkeletonAnimationData animation;
            animation.name = a.at("name").get<std::string>();
            // The latest key time over the bone and slot timelines of this animation, used when no
            // duration is given.
            float last = 0;
            const json boneKeys = a.value("bones", json::object());
            const json slotKeys = a.value("slots", json::object());
            for (auto& [boneName, keys] : boneKeys.items()) {
                BoneTimeline t;
                t.bone = d.FindBone(boneName);
                if (t.bone < 0)
                    throw SkeletonDataError(fmt::format("animation \"{}\" names an unknown bone \"{}\"", animation.name, boneName));
                const auto rotate = ReadBoneKeys(keys.value("rotate", json::array()), 1);
                const auto translate = ReadBoneKeys(keys.value("translate", json::array()), 2);
                const auto scale = ReadBoneKeys(keys.value("scale", json::array()), 2);
                std::string where = animation.name + "/" + boneName;
                CheckSorted(rotate, where);
                CheckSorted(translate, where);
                CheckSorted(scale, where);
                last = std::max({last, LastTime(rotate), LastTime(translate), LastTime(scale)});
                // The three calls put a bone's runs one behind the other in boneKeys. For the
                // first bone, 3 rotate, 1 translate and 1 scale key give runs starting at 0, 3 and
                // 4.
                t.rotate = animation.AddKeys(rotate);
                t.translate = animation.AddKeys(translate);
                t.scale = animation.AddKeys(scale);
                animation.bones.push_back(std::move(t));
            }
            for (auto& [slotName, keys] : slotKeys.items()) {
                SlotTimeline t;
                t.slot = d.FindSlot(slotName);
                if (t.slot < 0)
                    throw SkeletonDataError(fmt::format("animation \"{}\" names an unknown slot \"{}\"", animation.name, slotName));
                std::vector<AttachmentKey> attachment;
                std::vector<ColorKey> color;
                for (auto& k : keys.value("attachment", json::array())) {
                    AttachmentKey key{k.at(0).get<float>(), std::nullopt};
                    // A null name leaves the key without one, which hides the slot. A key with no
                    // second element is an error, as at(1) throws.
                    if (!k.at(1).is_null()) key.name = k.at(1).get<std::string>();
                    attachment.push_back(std::move(key));
                }
                for (auto& k : keys.value("color", json::array())) {
                    auto n = k.get<std::vector<float>>();
                    // Time and four colour numbers; unlike in ReadColor, alpha cannot be left out
                    // here.
                    if (n.size() != 5) throw SkeletonDataError("a colour key has 5 numbers");
                    color.push_back({n[0], {n[1], n[2], n[3], n[4]}});
                }
                std::string where = animation.name + "/" + slotName;
                CheckSorted(attachment, where);
                CheckSorted(color, where);
                last = std::max({last, LastTime(attachment), LastTime(color)});
                t.attachment = animation.AddKeys(attachment);
                t.color = animation.AddKeys(color);
                animation.slots.push_back(std::move(t));
            }
            // A given duration wins even when it is shorter than the last key's time. With neither
            // a duration nor keys it is 0.
            animation.duration = a.value("duration", last);
            d.animations.push_back(std::move(animation));
        }
    } catch (const json::exception& e) {
        throw SkeletonDataError(fmt::format("{}: {}", sourceName, e.what()));
    } catch (const SkeletonDataError& e) {
        // An exception thrown in the handler above does not enter this one, so the source name is
        // put in front just once.
        throw SkeletonDataError(fmt::format("{}: {}", sourceName, e.what()));
    }
    return d;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
    // Entries are not removed, so a skeleton stays in memory and later changes to its file are not
    // picked up. The transparent std::less<> lets find() take the string_view directly.
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    if (auto found = loaded.find(resourcePath); found != loaded.end()) return found->second;
    auto source = PreparedSource::Find(resourcePath);
    const auto notFound = [&] { return SkeletonDataError(fmt::format("skeleton \"{}\" not found", resourcePath)); };
    if (!source) throw notFound();
    // The build's prepared form when it was made from this very text, else the JSON.
    std::optional<SkeletonData> prepared;
    if (const auto hash = source->Hash()) {
        // The mapped bytes need to last only through Read, as the strings and keys of its result
        // are copies.
        if (auto bytes = Resources::Map(SkeletonDataBinary::PreparedPath(resourcePath)))
            prepared = SkeletonDataBinary::Read(bytes->text(), *hash);
    }
    // Reached when the source has no hash, no prepared file is mapped or Read turned it down. The
    // JSON text is asked for only here.
    if (!prepared) {
        const auto text = source->Text();
        if (!text) throw notFound();
        prepared = Parse(*text, resourcePath);
    }
    auto data = std::make_shared<const SkeletonData>(std::move(*prepared));
    // Stored only after success: a call that throws leaves no entry, and the next one tries again.
    loaded.emplace(std::string(resourcePath), data);
    return data;
}

}  // namespace Platform
