#pragma once
// The bank's golden-ticket slot, shown first while a season pass runs without one: the
// ticket, its price (the loading dots while the store has none), the running discount
// on a sticker, and the action button, which raises onClick (the bank then opens the
// pass's own window, where the ticket is bought).

#include <string>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}

namespace View::Popups::Bank {

class BankSeasonPassWrapperSlot : public Platform::Component {
public:
    Platform::Ref<Platform::Text> titleTxt, priceTxt, saleValueTxt;
    Platform::Ref<Platform::GameObject> saleSticker, loadingDots;
    Platform::Ref<Core::Components::Basic::BtnText> actionBtn;

    Platform::Signal<> onClick;

    void Init(Core::App& app, const std::string& uiContext);
    void SetBtnEnabled(bool enabled);
    const std::string& productId() const { return product; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    void RefreshPrice();

    Core::App* app = nullptr;
    std::string uiContext, product;
    bool bound = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Bank
