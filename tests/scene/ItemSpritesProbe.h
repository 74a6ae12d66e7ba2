#pragma once
// What an item sprite set shows: the paths below its container ("esCoffee/2",
// "bcMulledWineCake/2/1") of the pictures active there, joined by ",".

#include <string>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/views/HotelItemSprites.h"

inline std::string ShownPictures(const View::Components::HotelItemSprites& set) {
    const Platform::Transform& items = set.container ? *set.container : set.transform();
    std::string shown;
    auto walk = [&](auto&& self, const Platform::Transform& at, const std::string& path) -> void {
        if (!at.gameObject().activeSelf()) return;
        if (at.gameObject().GetComponent<Platform::SpriteRenderer>())
            shown += (shown.empty() ? "" : ",") + path;
        for (const Platform::Transform* child : at.children())
            self(self, *child, path.empty() ? child->gameObject().name() : path + "/" + child->gameObject().name());
    };
    for (const Platform::Transform* item : items.children()) walk(walk, *item, item->gameObject().name());
    return shown;
}
