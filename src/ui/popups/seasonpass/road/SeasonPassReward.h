#pragma once
// One reward slot of the season's road: the rewards it pays, the look that shows them
// (a skin's preview, an avatar, an item with its count, or a gift box for any other
// number of rewards) and its state, applied to that look.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "platform/scene/Component.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardComponent.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardState.h"

namespace Platform {
class ComponentRegistry;
}
namespace Core {
class App;
}
namespace Core::Utils {
class Log;
}

namespace View::Popups::SeasonPass::RewardRoad {

class SeasonPassReward : public Platform::Component {
public:
    Platform::Ref<SeasonPassRewardComponent> skinReward, avatarReward, itemReward;

    // Throws std::logic_error when the template lacks the avatar or the item look.
    void Init(Core::App& app, std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClick);
    // Nothing when unchanged.
    void SetState(SeasonPassRewardState state, bool withAnim);
    void ShowTooltip(const std::string& title);

    SeasonPassRewardState currState() const { return state; }
    SeasonPassRewardComponent* activeReward() const { return active.Get(); }
    const std::vector<Model::Rewards::Reward>& rewards() const { return slotRewards; }
    bool IsGiftBox() const { return slotRewards.size() != 1; }

    static const std::shared_ptr<Core::Utils::Log>& log();
    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    void SetActiveReward(SeasonPassRewardComponent& look);
    void UpdateActiveRewardState(bool withAnims);
    void ShowSingle(const Model::Rewards::Reward& reward);
    void ShowGiftBox();
    void OnLookClick();
    std::string PathText() const;

    Core::App* app = nullptr;
    Platform::Ref<SeasonPassRewardComponent> active;
    SeasonPassRewardState state = SeasonPassRewardState::locked;
    std::vector<Model::Rewards::Reward> slotRewards;
    std::function<void()> onClick;
    bool inited = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::SeasonPass::RewardRoad
