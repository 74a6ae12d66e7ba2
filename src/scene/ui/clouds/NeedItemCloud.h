#pragma once
// The thought cloud of a character that lacks an item: the item's picture in a cloud.

#include "common/ItemId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Clouds {

class NeedItemCloud : public Platform::Component {
public:
    static constexpr const char* templatePath = "SceneUI/Clouds/NeedItemCloud";

    // --- Set in the template
    Platform::Ref<Platform::Transform> itemContainer;

    // --- Run time
    Model::Director::ItemId itemId{};  // the item shown

    // Creates the cloud under the container and plays it with the item at its tier in
    // the level (a guest's bag a little smaller).
    static NeedItemCloud& Show(Platform::Transform& container, const Model::Game::Game* game,
                               Model::Director::ItemId item);
    void AnimateAndDestroy(const Model::Game::Game* game, Model::Director::ItemId item);
};

}  // namespace View::SceneUI::Clouds
