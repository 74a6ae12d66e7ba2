#pragma once
// One product of the bank: its gems, picture, title and badge, the other rewards as
// icons, and the buy button with the store's price (the loading dots while the store
// has none). When the product's purchase is credited, its gems fly from the picture
// into the bank's gems pane and then the slot asks the bank to close.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace Model::GameData {
class ShopInApp;
}
namespace View::Components {
class IconsSet;
}

namespace View::Popups::Bank {

class BankSlot : public Platform::Component {
public:
    using OnBuy = std::function<void(BankSlot&)>;

    Platform::Ref<Platform::Text> titleText, badgeText, gemsText;
    Platform::Ref<Platform::GameObject> badge, loadingDots;
    Platform::Ref<Platform::Transform> rewardsPanel;
    Platform::Ref<View::Components::IconsSet> slotPackIcon;
    Platform::Ref<Core::Components::Basic::BtnText> buyBtn;

    // Fails with "shopInApp is null" for a product no bank slot sells.
    void Init(Core::App& app, const std::string& uiContext, const std::string& productId, OnBuy onBuy,
              std::function<void()> onClosePopup);
    void SetBtnEnabled(bool enabled);

    const std::string& productId() const { return product; }
    int32_t gems() const { return gemCount; }
    const Model::GameData::ShopInApp* shopInApp() const { return slot; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    void Fill();
    void RefreshPrice();
    void OnCredited();

    Core::App* app = nullptr;
    std::string uiContext, product;
    const Model::GameData::ShopInApp* slot = nullptr;
    int32_t gemCount = 0;
    OnBuy onBuy;
    std::function<void()> onClosePopup;
    bool bound = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::Bank
