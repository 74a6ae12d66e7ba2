/*
 * Rebuilds a picture tree object by object: Copy makes one object, gives it the source's placement
 * and renderers, then calls itself for the children with the new object as their parent.
 */
#include "scene/views/SpriteTreeCopy.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel {

namespace {

void CopyRenderer(const Platform::SpriteRenderer& from, Platform::GameObject& to) {
    auto* renderer = to.AddComponent<Platform::SpriteRenderer>();
    renderer->sprite = from.sprite;
    renderer->SetOwnSprite(from.GetOwnSprite());
    renderer->color = from.color;
    renderer->flipX = from.flipX;
    renderer->flipY = from.flipY;
    renderer->sortingLayer = from.sortingLayer;
    renderer->sortingOrder = from.sortingOrder;
    if (const Platform::Material* material = from.material()) renderer->SetMaterial(*material);
    renderer->SetEnabled(from.enabled());
}

}  // namespace

Platform::GameObject& SpriteTreeCopy::Copy(const Platform::GameObject& source, Platform::Transform& parent,
                                           const Platform::GameObject* bare) {
    Platform::GameObject& copy = *Platform::GameObject::Create(source.name(), &parent);
    // Inactive while it is built, so no component wakes before its fields are set.
    copy.SetActive(false);
    const Platform::Transform& from = source.transform();
    copy.transform().SetLocalPosition(from.localPosition());
    copy.transform().SetLocalRotation(from.localRotation());
    copy.transform().SetLocalScale(from.localScale());
    for (const Platform::SpriteRenderer* renderer : source.GetComponents<Platform::SpriteRenderer>())
        CopyRenderer(*renderer, copy);
    // Compared by address, so only that one object loses its children; its own renderers are
    // already copied.
    if (&source != bare) {
        for (const Platform::Transform* child : from.children()) {
            if (!child->gameObject().IsPendingDestroy()) Copy(child->gameObject(), copy.transform(), bare);
        }
    }
    // Comes last: descendants get their flags while this object is still inactive, so none of them
    // becomes active in the scene before the tree below it is complete.
    copy.SetActive(source.activeSelf());
    return copy;
}

}  // namespace World::Hotel
