#pragma once
// The ghost of a guest's bag over the room it must be carried to: half transparent
// while the bag is on its way, opaque once delivered, gone at the guest's check-out.

#include <optional>

#include "common/ItemId.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class SpriteRenderer;
}

namespace Model::Game {
class Game;
}

namespace View::SceneUI {

class LuggageForRoomIcon : public Platform::Component {
public:
    static constexpr const char* templatePath = "SceneUI/LuggageForRoomIcon";

    // --- Set in the template
    Platform::Ref<Platform::Transform> itemContainer;
    std::optional<Platform::Material> itemMaterial;  // the ghost look
    float appearDuration = 0.15f;
    float hideDuration = 0.15f;
    float ghostOpacity = 0.5f;

    // --- Run time
    Platform::Sequence seq;
    Platform::Ref<Platform::SpriteRenderer> itemSprite;
    Platform::Ref<Model::Game::Game> game;
    std::optional<Model::Director::ItemId> itemId;

    // Creates the icon under the container (a room's) with the bag, appearing as a ghost.
    static LuggageForRoomIcon& Create(Model::Game::Game* level, Platform::Transform& container,
                                      Model::Director::ItemId item);

    void Init(Model::Game::Game* level, Model::Director::ItemId item);
    void AppearAnim();
    void DeliveredAnim();
    void HideAndDestroyAnim();

protected:
    void Awake() override;
};

}  // namespace View::SceneUI
