#pragma once
// Sells one booster for gems ("Popups/BuyBoosterPopup"): from the start popup
// (context "StartLevelPopup") and from a running level when the player taps a booster
// he has none of (context "Game", which uses it at once on onBoosterBought). Without
// the gems it opens the shop inside itself; without store payments and gems the
// purchase button is hidden.

#include <optional>
#include <string>

#include "common/PlayerItemId.h"
#include "data/tables/BoosterInfo.h"
#include "platform/reactive/Signal.h"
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
class GameObject;
class Text;
}  // namespace Platform

namespace View::Popups {

class BuyBoosterPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/BuyBoosterPopup"};

    struct BoosterData {
        std::string title, description;  // text keys
        int32_t cost = 0;                // gems
        Platform::GameObject* boosterIcon = nullptr;
        Model::GameData::BoosterInfo info;
    };

    Platform::Ref<Platform::GameObject> rocketIcon, genieIcon, speedBoosterIcon, timeBoosterIcon, moneyBoosterIcon;
    Platform::Ref<Core::Components::Basic::BtnText> purchaseBtn;
    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Core::Components::Basic::Btn> popupCloseBtn;

    Platform::Signal<> onBoosterBought;

    static BuyBoosterPopup& Create();
    // An item that is not one of the five boosters logs
    // "BuyBoosterPopup does not support {0} item type." and closes the popup.
    void Init(Core::App& app, Model::Players::PlayerItemId boosterId, std::string uiContext);
    void Buy();

    const std::optional<BoosterData>& boosterData() const { return currentBoosterData; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
    Model::Players::PlayerItemId boosterId{};
    std::string uiContext;
    std::optional<BoosterData> currentBoosterData;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups
