#pragma once
// The test store's purchase window: the product (by the name the bank gives it) and
// its price, and the player's
// answer - buy, pay later (the payment stays pending), decline the payment, or
// cancel (the cross, or the window closed any other way). Each answer closes the
// window and is given once.

#include <functional>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/purchasing/TestStore.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Button;
class Text;
}  // namespace Platform

namespace View::Popups {

class TestStorePopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/TestStorePopup"};
    using Choice = Core::AppModule::Purchasing::TestStoreChoice;

    Platform::Ref<Platform::Text> productText, priceText;
    Platform::Ref<Platform::Button> buyBtn, pendingBtn, declineBtn, cancelBtn;

    static TestStorePopup& Create();
    // What the bank calls the product: a pack's title, a gem slot's gems ("10 gems");
    // the store id for any other product.
    static std::string ProductName(const std::string& productId);
    void Init(const Core::AppModule::Purchasing::TestStoreOffer& offer, std::function<void(Choice)> onChoice);

    // The test store's chooser: this window for every purchase.
    static Core::AppModule::Purchasing::TestStore::Chooser Chooser();

    static void Register(Platform::ComponentRegistry& registry);

private:
    void Answer(Choice choice);
    std::function<void(Choice)> callback;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
