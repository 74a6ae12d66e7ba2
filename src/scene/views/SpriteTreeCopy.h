#pragma once
// A copy of a picture built of scene objects (an item at a tier, a set of such
// pictures): the objects with their names, active flags and local placements, and
// their sprite renderers. Other components are left out: a picture needs none.

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace World::Hotel {

struct SpriteTreeCopy {
    // The copy of the source and its descendants, a child of the parent at the
    // source's local placement; the copy of `bare` (when it is one of them) without
    // its children.
    static Platform::GameObject& Copy(const Platform::GameObject& source, Platform::Transform& parent,
                                      const Platform::GameObject* bare = nullptr);
};

}  // namespace World::Hotel
