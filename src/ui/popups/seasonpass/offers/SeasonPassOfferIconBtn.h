#pragma once
// The hotel view's button of the season's offer: its label is the time left of the
// offer window, every second; a tap opens the offer popup. The season pass
// controller decides when it shows.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

class SeasonPassOfferIconBtn : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/SeasonPass/SeasonPassOfferIconBtn";

    Platform::Ref<Core::Components::Basic::BtnText> mainBtn;

    // Binds the tap once; later calls only take the controller.
    void Init(Core::AppModule::Happenings::SeasonPass::SeasonPassCtl& controller);
    // The label is left as it is without a pass or its offer.
    void TimerTick();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Update() override;

private:
    Core::AppModule::Happenings::SeasonPass::SeasonPassCtl* ctl = nullptr;
    bool bound = false;
    float untilTick = 0;
};

}  // namespace View::Popups::SeasonPass
