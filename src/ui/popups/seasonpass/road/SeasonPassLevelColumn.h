#pragma once
// One level of the season's road: its number, its free reward below and its gold
// reward above. The column of level index i pays out once the player's level exceeds i
// and is labelled i + 1; the screen decides what a tap on a reward does.

#include <cstdint>
#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/seasonpass/road/SeasonPassRoadSource.h"

namespace Platform {
class Animator;
class ComponentRegistry;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class BtnText;
}

namespace View::Popups::SeasonPass::RewardRoad {

class SeasonPassReward;

class SeasonPassLevelColumn : public Platform::Component {
public:
    static constexpr const char* nextLevelParam = "nextLevel";
    static constexpr const char* newLevelReachedParam = "newLevelReached";

    using OnCollect = std::function<void(SeasonPassLevelColumn& column, bool isGold)>;

    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<SeasonPassReward> freeReward, goldReward;
    Platform::Ref<Core::Components::Basic::BtnText> levelBtn;

    // Lays the column out from `shown` (the state the screen showed last).
    void Init(Core::App& app, SeasonPassRoadSource source, int32_t levelIdx, OnCollect onCollect,
              const Model::Players::SubStates::PlayerHappeningSeasonPassState& shown);
    void UpdateState(const Model::Players::SubStates::PlayerHappeningSeasonPassState& state, bool withAnim);
    void SetNextLevelAnimation(bool isNextLevel);
    void PlayLevelReachedAnimation();
    void ShowTooltip(bool isGold, const std::string& title);

    int32_t levelIdx() const { return index; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;

private:
    Platform::Animator* LiveAnimator() const;
    void OnLevelClick();

    Core::App* app = nullptr;
    SeasonPassRoadSource source;
    int32_t index = 0;
    bool inited = false;
    bool shownOnce = false;
    Platform::SubscriptionBag subscriptions;
};

}  // namespace View::Popups::SeasonPass::RewardRoad
