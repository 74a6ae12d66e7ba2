#pragma once
// The season pass screen: the season's title and time left, the token bar towards the
// next level, and the road of rewards (the zero column, one column per level with its
// free and gold reward, the chain and the golden safe), with the buttons to buy the
// next level for gems and the golden ticket. It lays itself out from the state the
// player saw last and then animates to the live state, level by level; every change
// runs as a command.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/TutorialIds.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "platform/async/Task.h"
#include "platform/math/Color.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/popups/seasonpass/road/LifeEvents.h"
#include "ui/popups/seasonpass/road/SeasonPassRoadSource.h"

namespace Platform {
class Animator;
class CanvasGroup;
class ComponentRegistry;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Slider;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
class BtnText;
}  // namespace Core::Components::Basic
namespace Model::Happenings {
class HappeningMeta;
}
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtl;
}

namespace View::Popups::SeasonPass {

namespace RewardRoad {
class SeasonPassChainComponent;
class SeasonPassGoldenSafe;
class SeasonPassLevelColumn;
class SeasonPassReward;
class SeasonPassRewardComponent;
}  // namespace RewardRoad

class SeasonPassPopupFactory;

class SeasonPassScreen : public Core::UI::Pref::BasePopup {
public:
    using State = Model::Players::SubStates::PlayerHappeningSeasonPassState;
    using Ctl = Core::AppModule::Happenings::SeasonPass::SeasonPassCtl;

    static constexpr float distanceBetweenLevels = -277.6f;
    static constexpr float zeroLevelContentX = -462.4f;
    static constexpr float fadeDuration = 0.5f;
    static constexpr float stepSeconds = 0.7f;
    static constexpr Platform::Color bgTargetColor{1, 1, 1, 1};
    static constexpr const char* newLevelReachedParam = "newLevelReached";
    static constexpr const char* trailsParam = "trails";
    static constexpr const char* chainOpenParam = "chainOpen";

    Platform::Ref<Platform::Image> bg;
    Platform::Ref<Platform::CanvasGroup> selfGroup, contentSelfGroup;
    Platform::Ref<Platform::RectTransform> content;
    Platform::Ref<Core::Components::Basic::Btn> hideBtn, infoBtn;
    Platform::Ref<Core::Components::Basic::BtnText> buyGoldenTicketBtn;
    Platform::Ref<Platform::GameObject> goldTicketCheck;
    Platform::Ref<Platform::Text> goldenRoadTxt, freeRoadTxt, titleTxt, timerTxt, maxLvlTxt, goldenTicketTxt;
    Platform::Ref<Platform::RectTransform> levelsParent;
    Platform::Ref<RewardRoad::SeasonPassRewardComponent> hardcodedGoldReward;
    Platform::Ref<RewardRoad::SeasonPassReward> hardcodedFreeReward;
    Platform::Ref<RewardRoad::SeasonPassGoldenSafe> goldenSafe;
    Platform::Ref<RewardRoad::SeasonPassChainComponent> chain;
    Platform::Ref<Platform::Text> nextLvlTxt, tokensTxt;
    Platform::Ref<Platform::Slider> tokensProgressBar;
    Platform::Ref<Platform::GameObject> levelIcon, safeIcon;
    Platform::Ref<Core::Components::Basic::Btn> tokenInfoScreenBtn, doubleWinTag;
    Platform::Ref<Core::Components::Basic::BtnText> buyTokensBtn;
    Platform::Ref<Platform::Slider> roadProgressBar;
    Platform::Ref<Platform::Animator> topProgressBarAnimator, trailsAnimator, chainAnimator;
    Platform::Ref<Platform::RectTransform> scrollContent;
    Platform::Ref<Platform::ScrollRect> scrollRect;
    Platform::Ref<Core::Components::Basic::BtnText> fpsBtn;

    // The lessons' actions on this screen.
    // The lesson's taps: the golden ticket's button, the first free reward.
    static constexpr auto goldenTicketAction = Core::AppModule::Tutorial::TutorialActionId::openSeasonPassGoldenTicket;
    static constexpr auto firstRewardAction = Core::AppModule::Tutorial::TutorialActionId::collectFirstSeasonPassReward;

    // The controller must hold a running pass.
    SeasonPassScreen& Init(Core::App& app, Ctl& ctl, std::shared_ptr<SeasonPassPopupFactory> factory);

    // Moves the bars, the columns and the chain from the last seen state to the live one,
    // then records the live state as seen.
    Platform::Task<void> AnimateVisualProgressToRealState();
    Platform::Task<void> UpdateTopProgressBarWithAnim();
    Platform::Task<void> UpdateRoadProgressBarAnim();

    void CollectReward(RewardRoad::SeasonPassLevelColumn& column, bool isGold);
    void CollectZeroLevelReward();
    // The elements the pass's lesson points at.
    void MarkLessonElements();
    void CollectGoldenSafe();
    void TryBuyNextLevel();
    void BuyGoldenTicket();
    void OpenTutorial();
    void OpenTokenInfo();
    void OpenDoubleWin();

    void UpdateTexts();
    void UpdateButtons();
    void UpdateTimer();
    void UpdateDoubleWinTag();
    void InitLastStateVisualProgress();

    // The road bar at a level: the fill ends in the middle of the level's segment, or
    // fills the road once a ticket-holder has reached the golden safe.
    static float RoadProgressValue(int32_t level, bool safeReachedWithTicket, int32_t levels);
    static float ContentX(int32_t level) { return zeroLevelContentX + static_cast<float>(level + 1) * distanceBetweenLevels; }

    const State& lastState() const { return last; }
    const State* realState() const;
    const std::vector<Platform::Ref<RewardRoad::SeasonPassLevelColumn>>& levelColumns() const { return columns; }
    bool closeScheduled() const { return closing; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void SetInitialState() override;
    void OnEnable() override;

private:
    void InitLevels();
    void InitGoldenSafe();
    void UpdateTopProgressBar();
    void UpdateContentPosition();
    void UpdateBuyLevelBtn(int32_t level);
    void UpdateRoadProgressBar();
    void UpdateHardcodedRewards(bool withAnim);
    void UpdateChain(const State& shownState);
    void TryScheduleClose();
    Platform::Task<void> CloseWhenRunning();
    void SetHorizontalScroll(bool on);
    void BlockContent(bool block);
    // Blocks the content while TASK, opened from the screen, runs; once it finishes, gives
    // the content back and runs AFTER (while the screen is there).
    void BlockContentUntilFinished(const Core::UI::UITaskPtr& task, std::function<void(SeasonPassScreen&)> after);
    void ShowGift(std::vector<Model::Rewards::Reward> rewards, std::function<void()> onClaim);
    void ShowTextTooltip(Platform::RectTransform& at, const std::string& text);
    void StartProgressAnimation();
    int64_t Now() const;
    int32_t Levels() const;
    bool IsTopLevel(const State& state) const;
    int32_t GoalOf(int32_t level) const;
    int32_t SafeGoal() const;
    void ShowTopBarLevel(int32_t level, bool topLevel);
    Platform::Task<void> RunEverySecond();
    // The admin frame counter: frames per second over each second, on fpsBtn.
    Platform::Task<void> UpdateFps();

    Core::App* app = nullptr;
    Ctl* ctl = nullptr;
    float lastFps = 0;
    std::shared_ptr<SeasonPassPopupFactory> factory;
    std::shared_ptr<const Model::Happenings::HappeningMeta> meta;
    State last;
    RewardRoad::SeasonPassRoadSource source;
    std::vector<Platform::Ref<RewardRoad::SeasonPassLevelColumn>> columns;
    bool inited = false;
    bool closing = false;
    bool shownOnce = false;
    Platform::SubscriptionBag subscriptions;
    LifeEvents events;
};

}  // namespace View::Popups::SeasonPass
