#pragma once
// Wherever a level would start without a life ("Popups/NoLivesPopup"): one life for
// 10 gems (the shop opens inside when the gems are short) or for a watched advert. It
// counts down to the next life that comes by itself, second by second.

#include <cstdint>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Platform {
class Text;
}

namespace View::Popups {

class NoLivesPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/NoLivesPopup"};
    static constexpr int32_t lifeCostGems = 10;

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Platform::Text> nextLifeTxt;  // optional
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn, advBtn;
    Platform::Ref<Core::Components::Basic::Btn> popupCloseBtn;

    static NoLivesPopup& Create();
    void Init(Core::App& app);

    void BuyLife();
    // The life comes only for an advert watched to its reward; otherwise the popup stays.
    void WatchAd();

    static void Register(Platform::ComponentRegistry& registry);

private:
    void ShowNextLife();
    Platform::Task<void> CountDown();

    Core::App* app = nullptr;
    bool watching = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
