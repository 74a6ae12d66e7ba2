#pragma once
// The short confirmation after the golden ticket or an offer pack was bought.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic

namespace View::Popups::SeasonPass {

class SeasonPassPurchaseDoneScreen : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"SeasonPass/Common/SeasonPassPurchaseDoneScreen"};

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Core::Components::Basic::Btn> closeBtn;
    Platform::Ref<Core::Components::Basic::BtnText> okBtn;

    SeasonPassPurchaseDoneScreen& Init(Core::App& app);

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::SeasonPass
