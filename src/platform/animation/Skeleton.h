#pragma once
// One posed instance of a SkeletonData: each bone's local placement (setup pose plus
// what animations applied) and world transform in skeleton space, each slot's colour
// and shown attachment, the skin, and the skeleton's colour (its alpha fades the whole
// figure).

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/SkeletonData.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace Platform {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local
    // World transform in skeleton space: a point (px, py) of the bone maps to
    // (a px + b py + worldX, c px + d py + worldY).
    float a = 1, b = 0, c = 0, d = 1, worldX = 0, worldY = 0;

    Vector2 LocalToSkeleton(Vector2 p) const { return {a * p.x + b * p.y + worldX, c * p.x + d * p.y + worldY}; }
    float WorldRotation() const;  // degrees
};

struct Slot {
    const SlotData* data = nullptr;
    Color color;
    const RegionAttachment* attachment = nullptr;  // none hides the slot
};

class Skeleton {
public:
    // In the setup pose, in the named skin (none: the default skin). Throws
    // SkeletonDataError for an unknown skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data, std::string_view skinName = {});

    const SkeletonData& data() const { return *skeletonData; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return skeletonData; }
    std::vector<Bone>& bones() { return boneList; }
    const std::vector<Bone>& bones() const { return boneList; }
    std::vector<Slot>& slots() { return slotList; }
    const std::vector<Slot>& slots() const { return slotList; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    Color color = Color::white();

    // Switches the skin; a slot shows the same attachment name from the new skin (or the
    // default skin). Throws SkeletonDataError for an unknown skin.
    void SetSkin(std::string_view skinName);
    const SkinData* skin() const { return currentSkin; }
    // The attachment of that name for the slot: from the skin, else the default skin.
    const RegionAttachment* GetAttachment(int slot, std::string_view attachmentName) const;
    void SetAttachment(int slot, const std::optional<std::string>& attachmentName);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();
    // One bone's world transform from its local pose and its parent's world transform
    // (none for a root), as UpdateWorldTransform works it out for every bone.
    static void PlaceBone(Bone& bone, const Bone* parent);

    // The four corners of a slot's region in skeleton space, counter-clockwise from
    // bottom-left; empty when the slot shows nothing.
    std::optional<std::array<Vector2, 4>> SlotQuad(int slot) const;

private:
    const SkinData& SkinNamed(std::string_view skinName) const;
    // The slot's attachment as its name finds it in the current skin.
    void ResolveAttachment(size_t slot);

    std::shared_ptr<const SkeletonData> skeletonData;
    std::vector<Bone> boneList;
    std::vector<Slot> slotList;
    std::vector<std::optional<std::string>> attachmentNames;  // by slot
    // By slot: its name was found to be the setup attachment's and has not been set since.
    std::vector<uint8_t> showsSetupAttachment;
    const SkinData* currentSkin = nullptr;
};

}  // namespace Platform
