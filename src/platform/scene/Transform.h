#pragma once
// Placement of a scene object: position, rotation and scale relative to its parent,
// the parent itself and the ordered children. The world placement is kept until the
// object's own placement, a parent's or the parent itself changes (a setter given the
// value already held changes nothing), so an unchanged hierarchy is not multiplied out
// again at every read.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Quaternion.h"

namespace Platform {

class Transform : public Component {
public:
    ~Transform() override;

    // Local placement (relative to the parent).
    virtual Vector3 localPosition() const { return localPos; }
    virtual void SetLocalPosition(Vector3 value);
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value);
    // The local rotation about z, in degrees.
    float localRotationZ() const { return localRot.ZDegrees(); }
    void SetLocalRotationZ(float degrees) {
        // No turn, as most objects of a scene file have, is the identity without a sine
        // and cosine (+0 only: -0 turns into a quaternion of negative zeros).
        if (std::bit_cast<std::uint32_t>(degrees) == 0) SetLocalRotation(Quaternion::identity());
        else SetLocalRotation(Quaternion::AngleAxis(degrees, {0, 0, 1}));
    }

    // World placement (through every parent).
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Quaternion rotation() const;
    void SetRotation(Quaternion value);
    // The product of the scales up the hierarchy (exact without rotated parents).
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Hierarchy. Reparenting keeps the world placement unless asked otherwise; a null
    // parent makes the object a root of its scene.
    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return childList; }
    int childCount() const { return int(childList.size()); }
    // Room for that many children, for a builder that knows how many it hangs here.
    void ReserveChildren(std::size_t count) { childList.reserve(count); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform& root();
    bool IsChildOf(const Transform& other) const;  // also true for other itself
    // A descendant by a path of names joined by "/"; null when there is none.
    Transform* Find(std::string_view path) const;
    // Changes whenever an object at or below this one is reparented (from here or to
    // here), reordered among its siblings, renamed or taken out of the scene: what Find
    // found from here stays found, and alive, while it is the same.
    std::uint64_t hierarchyVersion() const { return subtreeVersion; }

    // A rect transform (RectTransform) is one from its making on.
    bool isRect() const { return rectKind; }

    // Counts the changes of the local placement (a rect's rectangle too) and of the
    // object's own active flag: what was read of them holds while the count is the same.
    std::uint64_t changeCount() const { return changes; }

protected:
    Transform() = default;
    explicit Transform(bool rect) : rectKind(rect) {}

    // Forgets the kept placements of this object and of everything below it; a setter
    // of a derived placement calls it after a change.
    void PlacementChanged() {
        NoteChange();
        ForgetPlacements();
    }
    // The derived transform's own kept value (a rect transform's rectangle) follows
    // the same changes: known until PlacementChanged here or above.
    bool ownKnown() const { return ownCacheKnown; }
    void SetOwnKnown() const { ownCacheKnown = true; }

private:
    friend class GameObject;
    friend struct SceneRuntime;

    // Maps local points of this transform to its parent's space.
    struct Affine {
        float m[3][3];
        Vector3 t;
        Vector3 Apply(Vector3 p) const;
        Affine Then(const Affine& outer) const;  // outer after this
        Affine Inverse() const;
    };
    Affine LocalToParent() const;
    const Affine& LocalToWorld() const;
    // Maps world points to this transform's local space.
    const Affine& WorldToLocal() const;

    // Gives this object and each one above it a version no object has had before.
    void NoteHierarchyChange();
    static inline std::uint64_t hierarchyChanges = 0;
    void ForgetPlacements();
    void NoteChange() {
        ++changes;
        if (heldWatchers != 0) WakeHeldWatchers();
    }
    void WakeHeldWatchers() const;
    void WakeHeldHierarchyWatchers() const;

    Vector3 localPos;
    Quaternion localRot;
    Vector3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;
    std::uint64_t subtreeVersion = 0;
    std::uint64_t changes = 0;
    // Kept placements. When one is not known here, it is not known below either, so a
    // change stops walking down at an object that has nothing kept.
    mutable Affine world{};
    mutable Affine worldInverse{};  // known only while world is
    mutable Vector3 worldPosition;  // the origin alone, for objects read but not hung from
    mutable bool worldKnown = false;
    mutable bool inverseKnown = false;
    mutable bool positionKnown = false;
    mutable bool ownCacheKnown = false;
    bool rectKind = false;
    // Components whose held updates resume when this changes (Component::ResumeOnChange),
    // and when the hierarchy at or below it does (Component::ResumeOnHierarchyChange).
    mutable std::uint32_t heldWatchers = 0;
    mutable std::uint32_t heldHierarchyWatchers = 0;
};

}  // namespace Platform
