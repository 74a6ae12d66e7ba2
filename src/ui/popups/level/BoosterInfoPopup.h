#pragma once
// How booster tokens become boosters ("Popups/BoosterInfoPopup"): for each pre-level
// booster the tokens collected out of 10 with a bar, following the token counts.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class GameObject;
class Text;
}  // namespace Platform

namespace View::Components {
class BoosterInfoPane;
}

namespace View::Popups {

class BoosterInfoPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/BoosterInfoPopup"};
    static constexpr int32_t tokensPerBooster = 10;

    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Platform::Text> titleTxt, tokensDescriptionTxt;
    Platform::Ref<View::Components::BoosterInfoPane> speedBoosterPane, timeBoosterPane, moneyBoosterPane;

    static BoosterInfoPopup& Create();
    void Init(Core::App& app);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
