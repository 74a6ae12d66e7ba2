/*
 * Keeps a scene object's place in the hierarchy and works out its world placement from the local
 * one on demand. Reads go up through the parents and keep the matrices built on the way; setters
 * change the local values, then forget the kept results from there down. World setters turn their
 * value into a local one and go through the local setters. Changes to the tree give the objects
 * above a new version and wake components whose updates are held until then.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneRuntime.h"

namespace Platform {

// Watchers of a transform that goes are woken, so that their updates do not stay held for
// something that can no longer change.
Transform::~Transform() {
    if (heldWatchers != 0) WakeHeldWatchers();
    if (heldHierarchyWatchers != 0) WakeHeldHierarchyWatchers();
}

void Transform::WakeHeldWatchers() const { SceneRuntime::WakeHeld(HeldWatch::placement, this); }
void Transform::WakeHeldHierarchyWatchers() const { SceneRuntime::WakeHeld(HeldWatch::hierarchy, this); }

Vector3 Transform::Affine::Apply(Vector3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + t.x, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + t.y,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + t.z};
}

// The result applies this first and outer second. A child at x = 3 under a parent at x = 10 with
// scale 2 gets the offset x = 2 * 3 + 10 = 16.
Transform::Affine Transform::Affine::Then(const Affine& outer) const {
    Affine r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = outer.m[i][0] * m[0][j] + outer.m[i][1] * m[1][j] + outer.m[i][2] * m[2][j];
    r.t = outer.Apply(t);
    return r;
}

// Inverts the 3x3 part by cofactors over the determinant, then sends the negated offset through
// the result. For scale 2 and offset x = 10 that gives scale 0.5 and offset -5, so 16 maps back to
// 3.
Transform::Affine Transform::Affine::Inverse() const {
    const auto& a = m;
    float det = a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
                a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    Affine r{};
    if (det == 0) return r;  // a zero scale: nothing maps back
    float inv = 1.0f / det;
    r.m[0][0] = (a[1][1] * a[2][2] - a[1][2] * a[2][1]) * inv;
    r.m[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) * inv;
    r.m[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) * inv;
    r.m[1][0] = (a[1][2] * a[2][0] - a[1][0] * a[2][2]) * inv;
    r.m[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) * inv;
    r.m[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) * inv;
    r.m[2][0] = (a[1][0] * a[2][1] - a[1][1] * a[2][0]) * inv;
    r.m[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) * inv;
    r.m[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) * inv;
    Vector3 nt = {-(r.m[0][0] * t.x + r.m[0][1] * t.y + r.m[0][2] * t.z),
                  -(r.m[1][0] * t.x + r.m[1][1] * t.y + r.m[1][2] * t.z),
                  -(r.m[2][0] * t.x + r.m[2][1] * t.y + r.m[2][2] * t.z)};
    r.t = nt;
    return r;
}

namespace {
// Turned by no rotation, a value comes back as it is unless it is -0, infinite or NaN.
bool KeptUnturned(float s) { return std::isfinite(s) && (s != 0 || !std::signbit(s)); }
}  // namespace

Transform::Affine Transform::LocalToParent() const {
    Affine a{};
    Vector3 ex{localScl.x, 0, 0}, ey{0, localScl.y, 0}, ez{0, 0, localScl.z};
    // Most objects are not turned: their axes are their scales.
    if (!(localRot == Quaternion::identity()) || !KeptUnturned(localScl.x) || !KeptUnturned(localScl.y) ||
        !KeptUnturned(localScl.z)) {
        ex = localRot * ex;
        ey = localRot * ey;
        ez = localRot * ez;
    }
    a.m[0][0] = ex.x; a.m[1][0] = ex.y; a.m[2][0] = ex.z;
    a.m[0][1] = ey.x; a.m[1][1] = ey.y; a.m[2][1] = ey.z;
    a.m[0][2] = ez.x; a.m[1][2] = ez.y; a.m[2][2] = ez.z;
    // Read through the virtual getter, since a rect works its position out instead of using
    // localPos.
    a.t = localPosition();
    return a;
}

const Transform::Affine& Transform::LocalToWorld() const {
    if (!worldKnown) {
        // The call upwards fills the parents' matrices too. ForgetPlacements relies on this: a
        // matrix known here means those above are known as well.
        world = parentTransform ? LocalToParent().Then(parentTransform->LocalToWorld()) : LocalToParent();
        worldKnown = true;
    }
    return world;
}

const Transform::Affine& Transform::WorldToLocal() const {
    if (!inverseKnown) {
        worldInverse = LocalToWorld().Inverse();
        inverseKnown = true;
    }
    return worldInverse;
}

void Transform::NoteHierarchyChange() {
    const std::uint64_t version = ++hierarchyChanges;
    for (Transform* t = this; t; t = t->parentTransform) {
        t->subtreeVersion = version;
        if (t->heldHierarchyWatchers != 0) t->WakeHeldHierarchyWatchers();
    }
}

void Transform::ForgetPlacements() {
    // inverseKnown needs no test, as an inverse is built from a known world matrix.
    if (!worldKnown && !ownCacheKnown && !positionKnown) return;  // nothing kept here, so nothing below
    worldKnown = false;
    inverseKnown = false;
    positionKnown = false;
    ownCacheKnown = false;
    for (Transform* child : childList) child->ForgetPlacements();
}

void Transform::SetLocalPosition(Vector3 value) {
    if (value == localPos) return;
    localPos = value;
    PlacementChanged();
}

void Transform::SetLocalRotation(Quaternion value) {
    if (value == localRot) return;
    localRot = value;
    PlacementChanged();
}

void Transform::SetLocalScale(Vector3 value) {
    if (value == localScl) return;
    localScl = value;
    PlacementChanged();
}

Vector3 Transform::position() const {
    // A kept world placement moves the origin by the same sums (a rect's local position is
    // worked out afresh at each read).
    if (rectKind) return parentTransform ? parentTransform->LocalToWorld().Apply(localPosition()) : localPosition();
    if (worldKnown) return world.t;
    if (!positionKnown) {
        // Fills the parent's matrix but not this object's own, which a leaf that is just asked for
        // its position does not need.
        worldPosition = parentTransform ? parentTransform->LocalToWorld().Apply(localPos) : localPos;
        positionKnown = true;
    }
    return worldPosition;
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(parentTransform ? parentTransform->WorldToLocal().Apply(value) : value);
}

Quaternion Transform::rotation() const {
    Quaternion q = localRot;
    for (const Transform* p = parentTransform; p; p = p->parentTransform) q = p->localRot * q;
    return q;
}

void Transform::SetRotation(Quaternion value) {
    // Solves parent * local = value for local: under a parent turned 30 degrees about z, 90
    // degrees in the world is 60 here.
    SetLocalRotation(parentTransform ? parentTransform->rotation().Inverse() * value : value);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (const Transform* p = parentTransform; p; p = p->parentTransform)
        s = {s.x * p->localScl.x, s.y * p->localScl.y, s.z * p->localScl.z};
    return s;
}

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorld().Apply(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldToLocal().Apply(world); }

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    // A null parent for an object that is not yet among a scene's roots goes on, so that it gets
    // added to them.
    if (newParent == parentTransform && (newParent || gameObject().rootScene)) return;
    // IsChildOf counts the object itself, so it is refused as its own parent here too. Without
    // this test the walks up through the parents would not end.
    if (newParent && newParent->IsChildOf(*this)) {
        LogWrite(LogLevel::error, "Transform", "Cannot make an object a child of its own child", &gameObject());
        return;
    }
    // The world placement to keep, worked out only when it is kept.
    Vector3 worldPos, worldScale;
    Quaternion worldRot;
    if (worldPositionStays) {
        worldPos = position();
        worldRot = rotation();
        worldScale = lossyScale();
    }
    GameObject& self = gameObject();

    // Read before the links are cut, so that an object made a root stays in the scene it was in.
    Scene* scene = self.scene();
    NoteHierarchyChange();  // what hangs above it now loses it
    if (parentTransform) {
        auto& siblings = parentTransform->childList;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    } else {
        SceneRuntime::RemoveRoot(self);
    }
    parentTransform = newParent;
    // Needed although the setters below forget placements too: they return early when the local
    // value stays equal, and without worldPositionStays they do not run.
    PlacementChanged();
    if (newParent) {
        newParent->childList.push_back(this);
        NoteHierarchyChange();  // and what hangs above it then gains it
    } else {
        SceneRuntime::AddRoot(scene ? *scene : SceneRuntime::Active(), self);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // Local scale is world scale over parent scale, axis by axis: 6 under a parent of 2
        // becomes 3. Under a parent scale of 0 the world value itself is taken, as there is
        // nothing to divide by.
        auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                       divide(worldScale.z, parentScale.z)});
    }
    // The new parent may be active where the old one was not, or the reverse, which changes the
    // subtree's state. This comes last, when links and placement are settled.
    SceneRuntime::RefreshActive(self);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? childList[std::size_t(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parentTransform) {
        auto& s = parentTransform->childList;
        return int(std::find(s.begin(), s.end(), this) - s.begin());
    }
    const GameObject& self = gameObject();
    if (!self.rootScene) return 0;
    auto& roots = self.rootScene->RootObjects();
    return int(std::find(roots.begin(), roots.end(), &self) - roots.begin());
}

void Transform::SetSiblingIndex(int index) {
    // The item is taken out first, so index is its final place: moving A to 1 in A, B, C leaves B,
    // C and gives B, A, C. The clamp turns a negative index into the front and a too large one
    // into the end.
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        std::size_t at = std::size_t(std::clamp(index, 0, int(list.size())));
        list.insert(list.begin() + std::ptrdiff_t(at), item);
    };
    NoteHierarchyChange();
    if (parentTransform) {
        move(parentTransform->childList, this);
    } else if (GameObject& self = gameObject(); self.rootScene) {
        move(self.rootScene->roots, &self);
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

// Goes down one name at a time and takes the first child of that name, without trying later ones
// that share it. "Arm/Hand" looks for Arm, then for Hand below it; an empty path gives this object
// itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->childList)
            if (child->gameObject().name() == name) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        // With no slash left the path becomes empty, which ends the loop; npos + 1 would wrap to 0
        // and look for the same name again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

}  // namespace Platform
