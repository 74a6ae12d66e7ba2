#pragma once
// A 2D cut-out skeleton as authored: bones (a tree with a setup placement each), slots
// (draw order, one attachment shown per slot), region attachments (a rectangle of the
// character's atlas page placed in its bone's space), skins (which attachment a slot's
// attachment name means) and named animations (keys on bones and slots).
//
// The authored form is JSON, all lengths in world units, angles in degrees:
//
//   {"name": "Zev", "atlasPage": "characters/zev", "atlasWidth": 256, "atlasHeight": 256,
//    "regions": [{"name": "head", "x": 0, "y": 0, "width": 64, "height": 64}],
//    "bones": [{"name": "root"}, {"name": "head", "parent": "root", "y": 1.2, "rotation": 0}],
//    "slots": [{"name": "head", "bone": "head", "attachment": "head", "color": [1, 1, 1, 1]}],
//    "skins": [{"name": "default", "attachments": {"head": {"head":
//                {"region": "head", "x": 0, "y": 0.3, "width": 0.6, "height": 0.6}}}}],
//    "animations": [{"name": "idle", "duration": 1,
//      "bones": {"head": {"rotate": [[0, 0], [0.5, 8], [1, 0]], "translate": [[0, 0, 0]], "scale": [[0, 1, 1]]}},
//      "slots": {"head": {"attachment": [[0.5, "blink"], [0.6, "head"]], "color": [[0, 1, 1, 1, 1]]}}}]}
//
// Region rectangles are pixels of the atlas page with y up from its bottom row (as
// textures and the sprite sheet count them); a region is
// drawn as the sprite "atlasPage/region" of the sprite sheet, or, with a texture
// override of the page's size, as that rectangle of the texture. Slots are
// listed in draw order (first drawn first). Bones come after their parents. Keys are
// sorted by time; between keys, values are interpolated linearly (attachment keys step).
// An animation's duration is its last key's time unless given.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

class SkeletonDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SkeletonRegion {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    Color color = Color::white();
};

struct RegionAttachment {
    std::string name;
    std::string region;
    float x = 0, y = 0, rotation = 0, width = 1, height = 1;
    Color color = Color::white();
};

// Orders (slot, attachment name) keys, and finds one by a name not held in a string.
struct AttachmentKeyLess {
    using is_transparent = void;
    template <class A, class B> bool operator()(const std::pair<int, A>& a, const std::pair<int, B>& b) const {
        return a.first != b.first ? a.first < b.first : std::string_view(a.second) < std::string_view(b.second);
    }
};

struct SkinData {
    std::string name;
    // By (slot, attachment name), in the order of AttachmentKeyLess, each key once.
    std::vector<std::pair<std::pair<int, std::string>, RegionAttachment>> attachments;

    const RegionAttachment* Find(int slot, std::string_view attachmentName) const;
};

struct BoneKey {
    float time = 0;
    float a = 0, b = 0;  // rotate: a; translate and scale: a = x, b = y
};
struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none hides the slot
};
struct ColorKey {
    float time = 0;
    Color color;
};

// A timeline's keys of one kind: a run of its animation's keys of that kind.
template <class Key> struct KeyRun {
    std::uint32_t first = 0, count = 0;
    bool empty() const { return count == 0; }
};

struct BoneTimeline {
    int bone = 0;
    KeyRun<BoneKey> rotate, translate, scale;
};
struct SlotTimeline {
    int slot = 0;
    KeyRun<AttachmentKey> attachment;
    KeyRun<ColorKey> color;
};

// The keys of all its timelines lie in one list of each kind, so that an animation is a
// few blocks whatever its number of timelines.
struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<BoneKey> boneKeys;
    std::vector<AttachmentKey> attachmentKeys;
    std::vector<ColorKey> colorKeys;

    std::span<const BoneKey> Keys(KeyRun<BoneKey> run) const { return KeysOf(boneKeys, run); }
    std::span<const AttachmentKey> Keys(KeyRun<AttachmentKey> run) const { return KeysOf(attachmentKeys, run); }
    std::span<const ColorKey> Keys(KeyRun<ColorKey> run) const { return KeysOf(colorKeys, run); }
    // Appends the keys as the next run of their kind.
    KeyRun<BoneKey> AddKeys(std::span<const BoneKey> keys) { return AddTo(boneKeys, keys); }
    KeyRun<AttachmentKey> AddKeys(std::span<const AttachmentKey> keys) { return AddTo(attachmentKeys, keys); }
    KeyRun<ColorKey> AddKeys(std::span<const ColorKey> keys) { return AddTo(colorKeys, keys); }

private:
    template <class Key> static std::span<const Key> KeysOf(const std::vector<Key>& keys, KeyRun<Key> run) {
        return std::span<const Key>(keys).subspan(run.first, run.count);
    }
    template <class Key> static KeyRun<Key> AddTo(std::vector<Key>& to, std::span<const Key> keys) {
        const KeyRun<Key> run{std::uint32_t(to.size()), std::uint32_t(keys.size())};
        to.insert(to.end(), keys.begin(), keys.end());
        return run;
    }
};

struct SkeletonData {
    std::string name;
    std::string atlasPage;
    int atlasWidth = 0, atlasHeight = 0;  // pixels of the page
    std::vector<SkeletonRegion> regions;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;  // the first is the default skin
    std::vector<SkeletonAnimationData> animations;

    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    const SkeletonRegion* FindRegion(std::string_view regionName) const;
    const SkinData* FindSkin(std::string_view skinName) const;
    const SkinData* DefaultSkin() const { return skins.empty() ? nullptr : &skins.front(); }
    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;

    // The sprite key of a region: "atlasPage/region".
    std::string RegionSpriteKey(std::string_view regionName) const;
    // The region's rectangle in 0..1 of the page, y up; none without a page size.
    std::optional<Rect> RegionUv(const SkeletonRegion& region) const;

    static SkeletonData Parse(std::string_view json, std::string_view sourceName = "skeleton");
    // Loaded by resource path (Platform::Resources), read once and kept; from the
    // build's prepared form when there is one made from the same JSON text
    // (SkeletonDataBinary), else parsed from the JSON.
    static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);
};

}  // namespace Platform
