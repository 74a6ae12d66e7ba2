/*
 * Poses one skeleton instance over shared, constant data. Local bone values and slot contents
 * start from the setup pose, animations change them, and UpdateWorldTransform then turns the local
 * values into the world transforms that SlotQuad and WorldRotation read. Changing a local value
 * therefore shows only after the next world update. Bones and slots sit at the same indices as in
 * the data, and they point into it, so the shared pointer held here must outlive them.
 */
#include "platform/animation/Skeleton.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace Platform {

namespace {
constexpr float degToRad = std::numbers::pi_v<float> / 180.f;
}

// The angle of the bone's x axis in skeleton space, from -180 to 180: a = 0, c = 1 gives 90. A
// negative x scale turns it by half a turn.
float Bone::WorldRotation() const { return std::atan2(c, a) / degToRad; }

// The per-slot lists are sized before the setup pose is applied, because that step indexes them.
// All flags start false, so the first setup pose compares every slot.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data, std::string_view skinName) : skeletonData(std::move(data)) {
    if (!skeletonData) throw SkeletonDataError("a skeleton needs its data");
    // The slots take their attachments from the skin they start in, found once.
    currentSkin = skinName.empty() ? skeletonData->DefaultSkin() : &SkinNamed(skinName);
    boneList.reserve(skeletonData->bones.size());
    for (auto& b : skeletonData->bones) boneList.push_back(Bone{&b});
    slotList.reserve(skeletonData->slots.size());
    for (auto& s : skeletonData->slots) slotList.push_back(Slot{&s, s.color});
    attachmentNames.resize(slotList.size());
    showsSetupAttachment.assign(slotList.size(), false);
    SetToSetupPose();
    UpdateWorldTransform();
}

const SkinData& Skeleton::SkinNamed(std::string_view skinName) const {
    const SkinData* s = skeletonData->FindSkin(skinName);
    if (!s) throw SkeletonDataError(fmt::format("skeleton \"{}\" has no skin \"{}\"", skeletonData->name, skinName));
    return *s;
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = skeletonData->FindBone(name);
    return i < 0 ? nullptr : &boneList[size_t(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = skeletonData->FindSlot(name);
    return i < 0 ? nullptr : &slotList[size_t(i)];
}

// The lookup throws before the assignment, so an unknown name leaves the current skin in place.
void Skeleton::SetSkin(std::string_view skinName) {
    currentSkin = &SkinNamed(skinName);
    // Each slot keeps its attachment's name, and so whether it is the setup one.
    for (size_t i = 0; i < slotList.size(); ++i) ResolveAttachment(i);
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view attachmentName) const {
    if (currentSkin)
        if (auto* a = currentSkin->Find(slot, attachmentName)) return a;
    if (auto* d = skeletonData->DefaultSkin()) return d->Find(slot, attachmentName);
    return nullptr;
}

void Skeleton::SetAttachment(int slot, const std::optional<std::string>& attachmentName) {
    attachmentNames[size_t(slot)] = attachmentName;
    ResolveAttachment(size_t(slot));
    showsSetupAttachment[size_t(slot)] = false;  // compared again at the next setup pose
}

void Skeleton::ResolveAttachment(size_t slot) {
    const auto& name = attachmentNames[slot];
    // No name means an empty slot. The pointer is cached here, so whatever changes the name or the
    // skin must resolve again.
    slotList[slot].attachment = name ? GetAttachment(int(slot), *name) : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

// Resets local values only; the world transforms keep the old pose until UpdateWorldTransform
// runs.
void Skeleton::SetBonesToSetupPose() {
    for (auto& b : boneList) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slotList.size(); ++i) {
        auto& s = slotList[i];
        s.color = s.data->color;
        // Most slots already show their setup attachment: those no animation keyed since
        // the last setup pose need no comparing. A slot's attachment is always the one
        // its name finds in the current skin (SetAttachment, SetSkin), so the same name
        // needs neither a copy nor a lookup.
        if (showsSetupAttachment[i]) continue;
        const auto& shown = attachmentNames[i];
        const std::string& setup = s.data->attachment;
        // An empty setup name stands for no attachment, so it matches a slot without a name.
        // Otherwise the slot must have a name equal to the setup one.
        if (!(setup.empty() ? !shown : shown && *shown == setup))
            SetAttachment(int(i), setup.empty() ? std::nullopt : std::optional<std::string>(setup));
        // Must follow SetAttachment, which clears this flag.
        showsSetupAttachment[i] = true;
    }
}

// The parent's world matrix times the local one, so a child inherits its parent's rotation and
// scale. With a parent at (10, 0) turned by 90 degrees (a = 0, b = -1, c = 1, d = 0), a child at
// local (5, 0) lands at (10, 5).
void Skeleton::PlaceBone(Bone& b, const Bone* parent) {
    float r = b.rotation * degToRad;
    float cosR = std::cos(r), sinR = std::sin(r);
    // local = translate * rotate * scale
    float la = cosR * b.scaleX, lb = -sinR * b.scaleY, lc = sinR * b.scaleX, ld = cosR * b.scaleY;
    if (!parent) {
        b.a = la, b.b = lb, b.c = lc, b.d = ld;
        b.worldX = b.x, b.worldY = b.y;
    } else {
        const Bone& p = *parent;
        b.a = p.a * la + p.b * lc;
        b.b = p.a * lb + p.b * ld;
        b.c = p.c * la + p.d * lc;
        b.d = p.c * lb + p.d * ld;
        b.worldX = p.a * b.x + p.b * b.y + p.worldX;
        b.worldY = p.c * b.x + p.d * b.y + p.worldY;
    }
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough only when each parent stands before its children in the list; a child
    // placed earlier would use its parent's previous transform. A negative parent index marks a
    // root.
    for (auto& b : boneList) PlaceBone(b, b.data->parent < 0 ? nullptr : &boneList[size_t(b.data->parent)]);
}

// Uses the bone's world transform as it stands, so the world update must come first.
std::optional<std::array<Vector2, 4>> Skeleton::SlotQuad(int slot) const {
    const Slot& s = slotList[size_t(slot)];
    if (!s.attachment) return std::nullopt;
    const RegionAttachment& a = *s.attachment;
    const Bone& bone = boneList[size_t(s.data->bone)];
    float r = a.rotation * degToRad;
    float cosR = std::cos(r), sinR = std::sin(r);
    float hw = a.width / 2, hh = a.height / 2;
    const Vector2 corners[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    std::array<Vector2, 4> out;
    for (int i = 0; i < 4; ++i) {
        // The corner is turned about the region's centre, then moved by the attachment's offset.
        // For a 4 by 2 region turned by 90 degrees, corner (-2, -1) becomes (1, -2) before the
        // offset.
        Vector2 local{a.x + corners[i].x * cosR - corners[i].y * sinR, a.y + corners[i].x * sinR + corners[i].y * cosR};
        out[size_t(i)] = bone.LocalToSkeleton(local);
    }
    return out;
}

}  // namespace Platform
