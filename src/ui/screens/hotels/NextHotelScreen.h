#pragma once
// The next hotel screen: shown once the last chapter of a hotel is done. It announces
// the next hotel (or region), describes it from the hotel just finished, shows that
// hotel's rewards and has one way out, the go button: it raises onClaim once, then the
// screen closes.

#include <cstdint>
#include <vector>

#include "common/Reward.h"
#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/AnimatedPopup.h"
#include "ui/framework/templates/UseTemplate.h"

namespace Platform {
class ComponentRegistry;
class Image;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}
namespace View::Components {
class CoinImage;
}

namespace View::Screen::NextHotel {

// One reward slot: the coin of the reward's region, the gems picture, or the item's icon.
class NextHotelReward : public Platform::Component {
public:
    Platform::Ref<Platform::Image> icon;
    Platform::Ref<View::Components::CoinImage> coinsIcon;
    Platform::Ref<Platform::Image> gemsIcon;
    Platform::Ref<Platform::Text> valueTxt;

    // Items without an icon fail with the icon table's argument error.
    void Init(Core::App& app, const Model::Rewards::Reward& reward);

    static void Register(Platform::ComponentRegistry& registry);
};

class NextHotelScreen : public Core::UI::Pref::AnimatedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Screen/NextHotelScreen"};

    Platform::Ref<Platform::Text> titleTxt, descriptionTxt;
    Platform::Ref<Core::Components::Basic::BtnText> goBtn;
    std::vector<Platform::Ref<NextHotelReward>> nextHotelRewards;
    Platform::Signal<> onClaim;

    // curHotelId: the hotel just finished. Rewards past the slots are not shown.
    NextHotelScreen& Init(Core::App& app, std::vector<Model::Rewards::Reward> rewards, int32_t curHotelId,
                          bool isNextRegion);

    const std::vector<Model::Rewards::Reward>& rewards() const { return shownRewards; }

    static void Register(Platform::ComponentRegistry& registry);

private:
    void OnGo();

    Core::App* app = nullptr;
    std::vector<Model::Rewards::Reward> shownRewards;
    bool claimed = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Screen::NextHotel
