#pragma once
// The hotel view's side button of the running wardrobe offer: its label is the offer's
// time left, every second; a tap opens the promo (the offer's controller decides).

#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/buttons/BtnText.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core {
class App;
}

namespace View::Screen::Wardrobe {

class WardrobePromoIconBtn : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;

    // onClick: the offer controller's icon tap.
    void Init(Core::App& app, std::function<void()> onClick);
    void TimerTick();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;

private:
    Core::App* app = nullptr;
    float untilTick = 0;
};

}  // namespace View::Screen::Wardrobe
