#pragma once
// The token bar of the booster information popup: the tokens collected towards the
// next booster ("3/10").

#include <cstdint>
#include <string>

#include "common/PlayerItemId.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class Slider;
class Text;
}  // namespace Platform
namespace Core {
class App;
}

namespace View::Components {

class BoosterInfoPane : public Platform::Component {
public:
    Platform::Ref<Platform::Slider> progressSlider;
    Platform::Ref<Platform::Text> progressTxt;
    Platform::Ref<Platform::Text> valueTxt;
    Platform::Ref<Platform::Text> descriptionTxt;

    void Init(Core::App& app, Model::Players::PlayerItemId boosterTokenId, int32_t maxValue, std::string description);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Show(int32_t value);

    Model::Players::PlayerItemId token = Model::Players::PlayerItemId::speedBoosterToken;
    int32_t maxValue = 1;
};

}  // namespace View::Components
