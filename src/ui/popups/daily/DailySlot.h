#pragma once
// One day of the daily bonus popup: its gift of coins and gems, and how it stands
// against the day in play (collected before it, in play, still to come; in play and
// broken while the streak is lost).

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class CoinImage;
}

namespace View::Popups::Daily {

class DailySlot : public Platform::Component {
public:
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::Text> dayTxt, rewardActiveTxt, rewardInactiveTxt;
    Platform::Ref<Core::Components::Basic::Btn> mainBtn;
    Platform::Ref<Platform::GameObject> activeDay, checkIcon, dailyIcon;
    Platform::Ref<View::Components::CoinImage> coinImages;

    int32_t dayNum = 0;
    int32_t coinReward = 0;
    int32_t gemReward = 0;
    bool isActiveDay = false;
    std::function<void()> onClick;

    void Init(Core::App& app, int32_t dayNum, int32_t activeDayNum, bool lastFailed);
    void ReInit(int32_t activeDayNum, bool lastFailed);
    // The check shows, and the day's coins and gems fly to the panes of the tag, both
    // at once, counting up from the balances before the gift.
    Platform::Task<void> RewardAnim(const std::string& paneTag);
    void RecoverAnim();
    void CloneDailyIconTo(Platform::Transform& parent) const;
    // The gems, then the current hotel's coins, each with its icon, when above 0.
    std::string GetRewardText() const;

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
};

}  // namespace View::Popups::Daily
