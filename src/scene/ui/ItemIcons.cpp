#include "scene/ui/ItemIcons.h"

#include <vector>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/ui/SceneUiSorting.h"

namespace View::SceneUI {

std::string ItemIcons::SpriteKey(Model::Director::ItemId itemId) {
    return "sceneui/items/" + Model::Director::ToString(itemId);
}

Platform::GameObject& ItemIcons::CloneSpritesTo(Platform::Transform& parent, Model::Director::ItemId itemId) {
    Platform::GameObject& item = *Platform::GameObject::Create("Item", &parent);
    Platform::GameObject& picture = *Platform::GameObject::Create("ItemSprite", &item.transform());
    picture.transform().SetLocalPosition({0, 0, -0.01f});
    auto* renderer = picture.AddComponent<Platform::SpriteRenderer>();
    renderer->sprite = SpriteKey(itemId);
    renderer->sortingLayer = sceneUiLayer;
    return item;
}

void ItemIcons::Clear(Platform::Transform& container) {
    // Hidden at once: the destruction itself waits for the end of the frame.
    for (Platform::Transform* child : std::vector<Platform::Transform*>(container.children())) {
        child->gameObject().SetActive(false);
        Platform::GameObject::Destroy(&child->gameObject());
    }
}

}  // namespace View::SceneUI
