#pragma once
// One booster button of the in-level HUD: the player's count, or a plus sign when the
// player has none.

#include <cstdint>

#include "common/PlayerItemId.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class Main;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class BoosterPane : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> rootClickable;
    Platform::Ref<Platform::Text> countTxt;
    Platform::Ref<Platform::GameObject> addIcon;
    Platform::Signal<> onClick;

    void Init(Core::Main& main, Model::Players::PlayerItemId boosterId);
    Model::Players::PlayerItemId boosterId() const { return booster; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void UpdateCount(int32_t n);

    Core::Main* main = nullptr;
    Model::Players::PlayerItemId booster = Model::Players::PlayerItemId::confetti;
};

}  // namespace View::Components
